// A delivery line keeps what the ledger issued it at (ck_cb_je): through its approval from
// batches of different costs, its reversal, its approval again and a new cost of a batch
// it drew on, and while clients deliver at once, each line's cost is the sum of its issue
// rows in the ledger.
#include "sales_delivery/delivery_procedures_fixture.h"
#include "support/concurrent_clients.h"

#include <functional>

using tl::db::call;

namespace tl::test {

namespace {

// Lines whose kept cost is not the sum of their issue rows.
const QString kStrayLines = QStringLiteral(
    "select count(*) from jxc_xs_ck_mx M where M.ck_cb_je <> (select coalesce(sum(X.sl * X.h_dj), 0) "
    "from jxc_kucun_xh X where X.doc_kind = 'jxc_xs_ck' and X.dh = M.dh and X.orderid = M.orderid)");

}  // namespace

using DeliveryLineCost = DeliveryProcedures;

TEST_P(DeliveryLineCost, IsWhatTheLedgerIssuedItAtThroughEveryChange) {
    const QString cheap = posted({{tea, 2, 10}});  // 5 a piece
    posted({{tea, 3, 21}});                        // 7 a piece
    QString delivery;
    const struct {
        const char* what;
        std::function<void()> step;
        double cost;
    } steps[] = {
        {"approved, drawing on both batches",
         [&] {
             delivery = delivered({{tea, 4, 60}});
         },
         2 * 5 + 2 * 7},
        {"reversed", [&] { reverse(delivery, kDeliveryKind); }, 0},
        {"approved again", [&] { approve(delivery, kDeliveryKind); }, 2 * 5 + 2 * 7},
        {"the cheap batch costed anew",
         [&] {
             const qint64 line = qint64(value("select autoid from jxc_cg_rk_mx where dh = ?", {cheap}));
             call(*conn, "pici_tiaojia_pro", {cheap, line, "6.25", "jxc_cg_rk_mx"});
         },
         2 * 6.25 + 2 * 7},
    };
    for (const auto& s : steps) {
        s.step();
        EXPECT_DOUBLE_EQ(value("select sum(ck_cb_je) from jxc_xs_ck_mx where dh = ?", {delivery}), s.cost) << s.what;
        EXPECT_EQ(value(kStrayLines), 0) << s.what;
    }
}

// Each client delivers lines of one and two pieces from the same batches, approving as it
// goes and reversing one of its deliveries.
TEST_P(DeliveryLineCost, HoldsWhileClientsDeliverAtOnce) {
    const int clients = GetParam() == Engine::Postgres ? 8 : 3;
    posted({{tea, 60, 300}});
    posted({{tea, 60, 420}});
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](tl::db::Connection& c, int) {
        for (int round = 0; round < 4; ++round) {
            QString dh;
            tl::db::in_transaction(c, [&] {
                dh = call(c, kDeliveryKind + "_zhu_dh", numberArgs()).output("dh").toString();
                deliveryArgs(dh, {tea, 1, 20}).call(c, kDeliveryKind + "_save");
                deliveryArgs(dh, {tea, 2, 40}).call(c, kDeliveryKind + "_save");
            });
            call(c, kDeliveryKind + "_zhu_en", {dh, 0, "2024-03-10 10:00:00", 0});
            if (round == 1) call(c, kDeliveryKind + "_zhu_en_f", {dh, 0, "2024-03-10 11:00:00"});
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(value(kStrayLines), 0);
    EXPECT_EQ(value("select sum(ck_cb_je) from jxc_xs_ck_mx"),
              value("select sum(sl * h_dj) from jxc_kucun_xh where doc_kind = 'jxc_xs_ck'"));
    EXPECT_GT(value("select sum(ck_cb_je) from jxc_xs_ck_mx"), 0);
}

TL_ENGINES(DeliveryLineCost);

}  // namespace tl::test
