// The settlement procedures: a settlement takes only approved documents of its own
// partner, never more than is outstanding on them, however many clients approve at once,
// and its reverse approval gives the amount back.
#include "money/money_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "shell/dm.h"
#include "support/concurrent_clients.h"

#include <QMutex>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

class SettlementProcedures : public MoneyTest {
protected:
    // An approved delivery to `kid` owing `amount`, as its approval leaves it.
    QString delivery(const QString& dh, qint64 kid, double amount, int approved = 1) {
        exec("insert into jxc_xs_ck_zhu (dh, rq, kid, wid, uid, bit_en, ys_je, ws_je) values (?, ?, ?, 1, 1, ?, ?, ?)",
             {dh, kTime, kid, approved, amount, approved ? amount : 0});
        return dh;
    }
    // A saved receivable settlement of one line paying `paid` on `source` into the bank.
    QString settlement(tl::db::Connection& c, const QString& source, double paid, int type = 0) {
        const QString dh =
            tl::db::call(
                c, "jxc_xs_ss_zhu_dh",
                tl::db::NamedArgs{
                    {"kid", customer}, {"rq", kTime}, {"wid", 1}, {"uid", tl::shell::cur_uid}, {"my_head", "SS"}})
                .output("dh")
                .toString();
        saveLine(c, dh, source, paid, type);
        return dh;
    }
    void saveLine(tl::db::Connection& c, const QString& dh, const QString& source, double paid, int type = 0,
                  qint64 account = -1) {
        tl::db::call(c, "jxc_xs_ss_save",
                     tl::db::NamedArgs{{"dh", dh},
                                       {"yw_dh", source},
                                       {"zk_je", 0},
                                       {"fk_je", paid},
                                       {"bmid", department},
                                       {"sellid", employee},
                                       {"memo", ""},
                                       {"rq", kTime},
                                       {"rq_ym", "202603"},
                                       {"kid", customer},
                                       {"fp_no", ""},
                                       {"zhaiyao", ""},
                                       {"zhid", account < 0 ? bank : account},
                                       {"fsid", type == 0 ? method : 0},
                                       {"bit_yf", type},
                                       {"yw_kind", type == 0 ? "应收冲款" : "预收冲应收"}});
    }
    QString settlement(const QString& source, double paid, int type = 0) {
        return settlement(*tl::shell::DM->adoc_main, source, paid, type);
    }
    static void approve(tl::db::Connection& c, const QString& dh) {
        tl::db::call(c, "jxc_xs_ss_zhu_en",
                     tl::db::NamedArgs{{"dh", dh}, {"uid", tl::shell::cur_uid}, {"rq", kTime}, {"flag", 0}});
    }
    static QString refusal(const std::function<void()>& work) {
        try {
            work();
        } catch (const tl::db::DbError& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    // An approved advance of `amount` from the customer into the bank.
    QString approvedAdvance(double amount) {
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        const QString dh =
            callNamed("jxc_xs_ys_zhu_dh",
                      {{"kid", customer}, {"rq", kTime}, {"wid", 1}, {"uid", tl::shell::cur_uid}, {"my_head", "XS"}})
                .toString();
        tl::db::call(c, "jxc_xs_ys_save",
                     tl::db::NamedArgs{{"dh", dh},
                                       {"rq", kTime},
                                       {"rq_ym", "202603"},
                                       {"kid", customer},
                                       {"zhaiyao", ""},
                                       {"je", amount},
                                       {"zhid", bank},
                                       {"fsid", method}});
        tl::db::call(c, "jxc_xs_ys_zhu_en", tl::db::NamedArgs{{"dh", dh}, {"uid", tl::shell::cur_uid}, {"rq", kTime}});
        return dh;
    }
    double outstanding(const QString& dh) {
        return scalar("select ws_je from vjxc_xs_ckth_zhu where dh=?", {dh}).toDouble();
    }
};

// A delivery of 1,000: a settlement of 600 leaves 400, a further 500 is refused, and
// reversing the 600 restores 1,000.
TEST_P(SettlementProcedures, ASourceIsNeverSettledBeyondWhatItOwes) {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    delivery("XC001", customer, 1000);
    const QString first = settlement("XC001", 600);
    approve(c, first);
    EXPECT_EQ(outstanding("XC001"), 400);
    EXPECT_EQ(scalar("select ss_je from vjxc_xs_ckth_zhu where dh='XC001'").toDouble(), 600);

    const QString second = settlement("XC001", 500);
    EXPECT_TRUE(refusal([&] { approve(c, second); }).contains("超过未结金额100。"))
        << refusal([&] { approve(c, second); }).toStdString();
    EXPECT_EQ(scalar("select bit_en from jxc_xs_ss_zhu where dh=?", {second}).toInt(), 0);
    EXPECT_EQ(outstanding("XC001"), 400);

    tl::db::call(c, "jxc_xs_ss_zhu_en_f", tl::db::NamedArgs{{"dh", first}, {"uid", tl::shell::cur_uid}, {"rq", kTime}});
    EXPECT_EQ(outstanding("XC001"), 1000);
    approve(c, second);
    EXPECT_EQ(outstanding("XC001"), 500);
}

// An exchange sale approved without its cash is settled as a delivery is: partly, never
// beyond what it owes, and owed again once the settlement is taken back.
TEST_P(SettlementProcedures, AnExchangeSaleOnCreditIsSettledAsADeliveryIs) {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    exec(
        "insert into h_huan_zhu (dh, rq, kid, wid, uid, bit_en, ys_je, ws_je) values ('HC001', ?, ?, 1, 1, 1, 500, "
        "500)",
        {kTime, customer});
    const QString first = settlement("HC001", 300);
    approve(c, first);
    EXPECT_EQ(outstanding("HC001"), 200);
    EXPECT_EQ(scalar("select ws_je from h_huan_zhu where dh='HC001'").toDouble(), 200);
    EXPECT_TRUE(refusal([&] { approve(c, settlement("HC001", 201)); }).contains("超过未结金额1。"));
    tl::db::call(c, "jxc_xs_ss_zhu_en_f", tl::db::NamedArgs{{"dh", first}, {"uid", tl::shell::cur_uid}, {"rq", kTime}});
    EXPECT_EQ(outstanding("HC001"), 500);
}

// A line is refused, and stored nowhere, unless its source is an approved document of
// the settlement's own customer and its amounts are not negative.
TEST_P(SettlementProcedures, ALineTakesOnlyApprovedDocumentsOfItsOwnPartner) {
    exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K011', '华南商行分店', 2)");
    const qint64 other = scalar("select autoid from zl_qy_kehu where K_code='K011'").toLongLong();
    delivery("XC001", customer, 1000);
    delivery("XC002", other, 1000);
    delivery("XC003", customer, 1000, 0);
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    const QString dh = settlement("XC001", 100);
    const struct {
        const char* what;
        QString source;
        double paid;
        qint64 account;
        QString reason;
    } cases[] = {
        {"another customer's delivery", "XC002", 10, bank, "不是本单客户的单据"},
        {"an unapproved delivery", "XC003", 10, bank, "未审核"},
        {"no such document", "XC999", 10, bank, "不存在"},
        {"a negative payment", "XC001", -10, bank, "不能为负数"},
        {"money without an account", "XC001", 10, 0, "账户"},
    };
    for (const auto& k : cases) {
        EXPECT_TRUE(refusal([&] { saveLine(c, dh, k.source, k.paid, 0, k.account); }).contains(k.reason)) << k.what;
        EXPECT_EQ(scalar("select count(*) from jxc_xs_ss_mx where dh=?", {dh}).toInt(), 1) << k.what;
    }
}

// Against advances a settlement draws on what the customer paid ahead, and no further; the
// refusal calls a customer's advances 预收款.
TEST_P(SettlementProcedures, AdvancesAreDrawnOnNoFurtherThanTheyGo) {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    approvedAdvance(300);
    delivery("XC001", customer, 1000);
    approve(c, settlement("XC001", 200, 1));
    const QString more = settlement("XC001", 200, 1);
    EXPECT_TRUE(refusal([&] { approve(c, more); }).contains("客户的预收款不足，还差100。"));
    EXPECT_EQ(outstanding("XC001"), 800);
}

// A refusal quotes the amount short or over at the four places amounts are kept, from its
// digits: never rounded to 分 into another amount, or into nothing.
TEST_P(SettlementProcedures, RefusalsQuoteTheAmountAsItIsKept) {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    approvedAdvance(100);
    delivery("XC001", customer, 1000);
    delivery("XC002", customer, 50);
    const struct {
        const char* source;
        double paid;
        int type;
        QString refusal;
    } cases[] = {
        {"XC001", 112.3456, 1, "客户的预收款不足，还差12.3456。"},
        {"XC001", 100.0001, 1, "客户的预收款不足，还差0.0001。"},
        {"XC002", 50.0001, 0, "引用单号“XC002”的冲款金额超过未结金额0.0001。"},
        {"XC002", 62.35, 0, "引用单号“XC002”的冲款金额超过未结金额12.35。"},
    };
    for (const auto& k : cases) {
        const QString dh = settlement(k.source, k.paid, k.type);
        EXPECT_TRUE(refusal([&] { approve(c, dh); }).endsWith(k.refusal))
            << k.paid << ": " << refusal([&] { approve(c, dh); }).toStdString();
        EXPECT_EQ(scalar("select bit_en from jxc_xs_ss_zhu where dh=?", {dh}).toInt(), 0);
    }
    EXPECT_EQ(outstanding("XC001"), 1000);
    EXPECT_EQ(outstanding("XC002"), 50);
}

// An approved advance a settlement drew on stays approved and stored while the customer's
// other advances do not cover the draw; once they do, or the settlement is reversed, it
// may go. Nothing a refusal touched changes.
TEST_P(SettlementProcedures, AnAdvanceASettlementDrewOnIsNeitherReversedNorDeleted) {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    const auto reverse = [&](const QString& dh) {
        return refusal([&] {
            tl::db::call(c, "jxc_xs_ys_zhu_en_f",
                         tl::db::NamedArgs{{"dh", dh}, {"uid", tl::shell::cur_uid}, {"rq", kTime}});
        });
    };
    const auto remove = [&](const QString& dh) {
        return refusal([&] { tl::db::call(c, "jxc_xs_ys_zhu_del", tl::db::NamedArgs{{"dh", dh}}); });
    };
    const auto approved = [&](const QString& dh) {
        return scalar("select bit_en from jxc_xs_ys_zhu where dh=?", {dh}).toInt() == 1;
    };
    const QString first = approvedAdvance(300);
    delivery("XC001", customer, 1000);
    const QString drawing = settlement("XC001", 200, 1);
    approve(c, drawing);

    EXPECT_TRUE(reverse(first).contains("本单已被已审核的应收冲款单冲抵，请先反审核该应收冲款单后再操作。"))
        << reverse(first).toStdString();
    EXPECT_TRUE(approved(first));
    EXPECT_FALSE(remove(first).isEmpty());
    EXPECT_EQ(balance("银行"), 300);

    const QString second = approvedAdvance(300);
    EXPECT_EQ(reverse(first), "");
    EXPECT_EQ(remove(first), "");
    EXPECT_FALSE(reverse(second).isEmpty());
    EXPECT_TRUE(approved(second));

    tl::db::call(c, "jxc_xs_ss_zhu_en_f",
                 tl::db::NamedArgs{{"dh", drawing}, {"uid", tl::shell::cur_uid}, {"rq", kTime}});
    EXPECT_EQ(reverse(second), "");
    EXPECT_EQ(balance("银行"), 0);
}

// Twenty clients approving settlements of 150 against one delivery of 1,000 at once:
// six go through, the rest are refused, and the outstanding amount ends exact.
TEST_P(SettlementProcedures, ConcurrentApprovalsNeverSettleMoreThanTheSource) {
    const int clients = GetParam() == Engine::Postgres ? 20 : 4;
    delivery("XC001", customer, 1000);
    QStringList settlements;
    for (int i = 0; i < clients; ++i) settlements << settlement("XC001", 150);
    QMutex lock;
    int approved = 0;
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](tl::db::Connection& c, int client) {
        const QString refused = refusal([&] { approve(c, settlements[client]); });
        if (refused.contains("超过未结金额")) return;
        if (!refused.isEmpty()) throw tl::db::DbError(refused);
        QMutexLocker hold(&lock);
        ++approved;
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(approved, std::min(clients, 6));
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ss_zhu where bit_en=1").toInt(), approved);
    EXPECT_EQ(outstanding("XC001"), 1000 - 150 * approved);
    EXPECT_EQ(balance("银行"), 150 * approved);
}

TL_ENGINES(SettlementProcedures);

}  // namespace
}  // namespace tl::test
