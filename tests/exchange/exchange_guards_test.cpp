// The server's own checks of an exchange sale, whatever a client sends: its lines are what
// a current plan gives, and its approval, by 审核 or in cash, spends no more points than
// the member has, also when many clients approve at once; and what an approved sale
// leaves the member owing.
#include "exchange/plan_fixture.h"
#include "sales_delivery/delivery_procedures_fixture.h"
#include "support/concurrent_clients.h"

#include <QMutex>
#include <optional>

using tl::db::call;
using tl::db::Connection;

namespace tl::test {

namespace {

const QString kExchange = QStringLiteral("h_huan");
const QString kOffPlan =
    QStringLiteral("T01红茶不是当前有效的换购方案所列的货品，或单价、金额、积分与方案不符，请按换购方案重新录入。");

}  // namespace

class ExchangeGuards : public DeliveryProcedures {
protected:
    void SetUp() override {
        DeliveryProcedures::SetUp();
        if (IsSkipped()) return;
        posted({{tea, 100, 500}});
    }

    // The member's points, as an approved top-up gives them.
    void topUp(double points) {
        conn->exec("insert into h_chong (dh, rq, kid, fen, bit_en) values ('HC-T', '2024-03-01 00:00:00', ?, ?, 1)",
                   {customer, points});
    }
    // A line of `quantity` of `hid` at `price` and `points` a unit, taking `taken` points
    // (points × quantity when not given).
    NamedValues exchangeLine(const QString& dh, qint64 hid, double quantity, double price, double points,
                             std::optional<double> taken = {}) const {
        return deliveryArgs(dh, {hid, quantity, quantity * price}, {points, taken.value_or(points * quantity)});
    }
    // A new sale on `c` with that line saved, in one transaction.
    QString saved(Connection& c, qint64 hid, double quantity, double price = 50, double points = 10) {
        QString dh;
        tl::db::in_transaction(c, [&] {
            dh = call(c, kExchange + "_zhu_dh", numberArgs()).output("dh").toString();
            exchangeLine(dh, hid, quantity, price, points).call(c, kExchange + "_save");
        });
        return dh;
    }
    void cashSettle(const QString& dh, double amount) {
        call(*conn, kExchange + "_zhu_xk",
             {dh, "2024-03-10 10:00:00", "202403", 1, 0, customer, department, employee,
              conn->scalar("select min(autoid) from zl_zhanghu"), conn->scalar("select min(autoid) from zl_fangshi"), 0,
              amount, amount, 0});
    }
    double lines(const QString& dh) { return value("select count(*) from h_huan_mx where dh = ?", {dh}); }
};

// A plan of T01 at 50 and 10 points a unit. A line of its goods saves only at its price and
// points, with the points taken that many times its quantity, while the plan is approved,
// current and its line valid; any other line is refused and not stored, alone or among a
// document's lines.
TEST_P(ExchangeGuards, ALineSavesOnlyAsACurrentPlanGivesIt) {
    const struct {
        const char* name;
        PlanLine plan;
        const char* change;
        double price, points;
        std::optional<double> taken;
        bool saves;
        std::optional<double> amount;  // h_je, when not the price times the quantity
    } cases[] = {
        {"the plan's line", {tea, 50, 10}, "", 50, 10, {}, true},
        {"another price", {tea, 50, 10}, "", 40, 10, {}, false},
        {"other points", {tea, 50, 10}, "", 50, 5, {}, false},
        {"points taken not points x quantity", {tea, 50, 10}, "", 50, 10, 0.0, false},
        {"a plan over", {tea, 50, 10, -10, -1}, "", 50, 10, {}, false},
        {"a plan not yet begun", {tea, 50, 10, 1, 7}, "", 50, 10, {}, false},
        {"a plan not approved", {tea, 50, 10, 0, 7, false}, "", 50, 10, {}, false},
        {"a line not valid", {tea, 50, 10}, "update h_huan_set_mx set bit_yx = 0", 50, 10, {}, false},
        {"another attribute", {tea, 50, 10}, "update h_huan_set_mx set hkid = hkid + 1000", 50, 10, {}, false},
        {"an amount below the plan's", {tea, 50, 10}, "", 50, 10, {}, false, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        conn->exec("delete from h_huan_set_mx");
        save_plan(*conn, c.plan);
        if (*c.change) conn->exec(c.change);
        // one line on its own, and as the window saves a document's lines: lists of values
        for (const bool asList : {false, true}) {
            SCOPED_TRACE(asList ? "_save_lines" : "_save");
            const QString dh = salesNumber(kExchange);
            NamedValues line = exchangeLine(dh, tea, 3, c.price, c.points, c.taken);
            if (c.amount) line.set("h_je", *c.amount);
            if (asList) line.set("hid", QVariantList{tea});
            const QString refused = refusal([&] { line.call(*conn, kExchange + (asList ? "_save_lines" : "_save")); });
            EXPECT_EQ(refused, c.saves ? QString() : kOffPlan);
            EXPECT_EQ(lines(dh), c.saves ? 1 : 0);
        }
    }
}

// A plan's points are what the member gives up for its goods: negative points, which would
// add to the member's points with every exchange, are not saved.
TEST_P(ExchangeGuards, APlanLineWithNegativePointsIsRefused) {
    EXPECT_EQ(refusal([&] { save_plan(*conn, {tea, 50, -10}); }), QStringLiteral("积分不能为负数，请重新录入"));
    EXPECT_EQ(value("select count(*) from h_huan_set_mx where fen < 0"), 0);
}

// A sale saved while its plan stood is not approved, by 审核 or in cash, once the plan was
// reversed: no stock leaves, no points go, no settlement is recorded.
TEST_P(ExchangeGuards, ApprovalRefusesLinesThatNoPlanGivesAnyMore) {
    topUp(100);
    const QString plan = save_plan(*conn, {tea, 50, 10});
    const QString dh = saved(*conn, tea, 3);
    call(*conn, "h_huan_set_en_f", {plan, 0, "2024-03-10 10:00:00"});
    EXPECT_EQ(refusal([&] { approve(dh, kExchange); }), kOffPlan);
    EXPECT_EQ(refusal([&] { cashSettle(dh, 150); }), kOffPlan);
    EXPECT_EQ(value("select bit_en from h_huan_zhu where dh = ?", {dh}), 0);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 100);
    EXPECT_EQ(value("select count(*) from jxc_xs_ss_mx"), 0);
    EXPECT_EQ(points(), 100);
}

// An approved sale is owed by the member as a delivery is: its amount with tax is in the
// customer's balance and in the receivable report's movements as 换购出库.
TEST_P(ExchangeGuards, AnApprovedSaleIsOwedByTheMember) {
    topUp(50);
    save_plan(*conn, {tea, 50, 10});
    const QString dh = saved(*conn, tea, 2);
    approve(dh, kExchange);
    const double owed = value("select ys_je from h_huan_zhu where dh = ?", {dh});
    EXPECT_GT(owed, 100) << "2 at 50 and the tax";
    EXPECT_NEAR(receivable(), owed, 1e-9);
    EXPECT_NEAR(value("select je_zj - je_js from va_xs_ss_moves where dh = ? and yw_kind = '换购出库'", {dh}), owed,
                1e-9);
}

// 50 points: a sale taking 30 is approved and leaves 20; another taking 30 is refused,
// by 审核 and in cash alike, and changes nothing. A sale taking no points needs none.
TEST_P(ExchangeGuards, ApprovalSpendsNoMorePointsThanTheMemberHas) {
    topUp(50);
    save_plan(*conn, {tea, 50, 10});
    save_plan(*conn, {tea, 60, 0});
    approve(saved(*conn, tea, 3), kExchange);
    EXPECT_EQ(points(), 20);
    const QString second = saved(*conn, tea, 3);
    const QString short30 = QStringLiteral("会员积分不足：本单需扣30分，会员现有20分。");
    EXPECT_EQ(refusal([&] { approve(second, kExchange); }), short30);
    EXPECT_EQ(refusal([&] { cashSettle(second, 150); }), short30);
    EXPECT_EQ(value("select bit_en from h_huan_zhu where dh = ?", {second}), 0);
    EXPECT_EQ(value("select count(*) from jxc_xs_ss_mx"), 0);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 97);
    EXPECT_EQ(points(), 20);
    const QString free = saved(*conn, tea, 1, 60, 0);
    EXPECT_EQ(refusal([&] { cashSettle(free, 60); }), QString());
    EXPECT_EQ(points(), 20);
}

// The refusal quotes points as they are kept, from their digits: a member holding 0.3456
// after a sale of 0.1 has it, whatever a double made of the sum.
TEST_P(ExchangeGuards, ARefusalQuotesThePointsAsTheyAreKept) {
    topUp(0.3456);
    save_plan(*conn, {tea, 50, 0.1});
    const QString dh = saved(*conn, tea, 4, 50, 0.1);
    EXPECT_EQ(refusal([&] { approve(dh, kExchange); }),
              QStringLiteral("会员积分不足：本单需扣0.4分，会员现有0.3456分。"));
    EXPECT_EQ(value("select bit_en from h_huan_zhu where dh = ?", {dh}), 0);
}

// 100 points; every client approves a sale of its own goods item taking 30, all at once:
// three are approved, the others refused for the points, and the member keeps 10.
TEST_P(ExchangeGuards, ClientsApprovingAtOnceNeverSpendMorePointsThanTheMemberHas) {
    const int clients = GetParam() == Engine::Postgres ? 12 : 4;
    topUp(100);
    QVector<qint64> goods;
    for (int i = 0; i < clients; ++i) {
        conn->exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) values (?, '茶', 1, 1, 1, 1)",
                   {QString("G%1").arg(i)});
        goods << conn->scalar("select max(autoid) from zl_hp").toLongLong();
        posted({{goods.last(), 10, 50}});
        save_plan(*conn, {goods.last(), 50, 10});
    }
    QMutex lock;
    int approved = 0;
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int client) {
        const QString dh = saved(c, goods[client], 3);
        const QString refused = refusal([&] { call(c, kExchange + "_zhu_en", {dh, 0, "2024-03-10 10:00:00", 0}); });
        if (refused.startsWith(QStringLiteral("会员积分不足"))) return;
        if (!refused.isEmpty()) throw tl::db::DbError(refused);
        QMutexLocker hold(&lock);
        ++approved;
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(approved, 3);
    EXPECT_EQ(points(), 10);
}

TL_ENGINES(ExchangeGuards);

}  // namespace tl::test
