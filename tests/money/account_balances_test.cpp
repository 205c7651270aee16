// The cash-and-bank journal and the account balances over it: one movement per approved
// money document, cash settlement and opening amount, the same figures on both engines,
// and the balances window driven offscreen as its menu item opens it.
#include "money/journal_queries.h"
#include "money/money_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/named_call.h"
#include "platform/ui/data_grid.h"
#include "shell/dm.h"
#include "shell/menu_tree.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMap>

namespace tl::test {
namespace {

class AccountBalances : public MoneyTest {
protected:
    // An approved header of `table` with the columns and values given, of the first outlet.
    void approved(const QString& table, const QString& columns, const QVariantList& values) {
        exec("insert into " + table + " (" + columns + ", wid, uid, bit_en) values (" +
                 QStringList(values.size(), "?").join(", ") + ", 1, 1, 1)",
             values);
    }
    void line(const QString& table, const QString& dh, double amount, int affectsAccount = 1) {
        exec("insert into " + table + " (dh, kindid, je, bit_zh) values (?, 1, ?, ?)", {dh, amount, affectsAccount});
    }
    // A transfer between two accounts at `rq`, saved and approved through its procedures.
    void transfer(qint64 outOf, qint64 into, double amount, const QString& rq) {
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        const QString dh =
            callNamed("a_bank_zhu_dh", {{"rq", rq}, {"wid", 1}, {"uid", tl::shell::cur_uid}, {"my_head", "BK"}})
                .toString();
        tl::db::call(c, "a_bank_save",
                     tl::db::NamedArgs{{"dh", dh},
                                       {"rq", rq},
                                       {"fp_no", ""},
                                       {"zhaiyao", ""},
                                       {"je", amount},
                                       {"zhid_r", into},
                                       {"zhid_c", outOf},
                                       {"bmid", department},
                                       {"sellid", employee}});
        tl::db::call(c, "a_bank_zhu_en", tl::db::NamedArgs{{"dh", dh}, {"uid", tl::shell::cur_uid}, {"rq", rq}});
    }
    // The journal's rows as "kind account in out", sorted: the engines collate Chinese apart.
    QStringList journal() {
        QStringList rows;
        for (const QVariantList& r :
             tl::shell::DM->adoc_main->select("select yw_kind, zhname, je_r, je_c from va_rijirep").rows)
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(r[0].toString(), r[1].toString())
                        .arg(r[2].toDouble())
                        .arg(r[3].toDouble());
        rows.sort();
        return rows;
    }
};

// Every kind that moves money gives its movements, in or out as the money went; what is
// not approved, a settlement against advances and an expense line that leaves the
// account give none.
TEST_P(AccountBalances, TheJournalHasOneRowPerMovementOfMoney) {
    const QString at = QStringLiteral("2026-03-10 09:00:00");
    exec("update zl_zhanghu set qc_je = 1000, qc_rq = '2026-03-01 00:00:00' where autoid = ?", {cash});
    approved("jxc_cg_yf_zhu", "dh, rq, kid, je, zhid, fsid", {"CY1", at, supplier, 100, bank, method});
    exec("insert into jxc_cg_yf_zhu (dh, rq, kid, je, zhid, fsid) values ('CY2', ?, ?, 999, ?, ?)",
         {at, supplier, bank, method});
    approved("jxc_xs_ys_zhu", "dh, rq, kid, je, zhid, fsid", {"XS1", at, customer, 50, bank, method});
    exec("insert into jxc_cg_th_zhu (dh, rq, kid, wid, uid, bit_en) values ('TH1', ?, ?, 1, 1, 1)", {at, supplier});
    exec("insert into jxc_xs_th_zhu (dh, rq, kid, wid, uid, bit_en) values ('XT1', ?, ?, 1, 1, 1)", {at, customer});
    approved("jxc_cg_yy_zhu", "dh, rq, kid, zhid, fsid, bit_yf", {"YY1", at, supplier, bank, method, 0});
    approved("jxc_cg_yy_zhu", "dh, rq, kid, zhid, fsid, bit_yf", {"YY2", at, supplier, bank, method, 1});
    approved("jxc_xs_ss_zhu", "dh, rq, kid, zhid, fsid, bit_yf", {"SS1", at, customer, bank, method, 0});
    const char* settled[][4] = {{"jxc_cg_yy_mx", "YY1", "RK1", "70"},
                                {"jxc_cg_yy_mx", "YY1", "TH1", "20"},
                                {"jxc_cg_yy_mx", "YY2", "RK1", "40"},
                                {"jxc_xs_ss_mx", "SS1", "XC1", "200"},
                                {"jxc_xs_ss_mx", "SS1", "XT1", "30"}};
    for (const auto& s : settled)
        exec(QStringLiteral("insert into %1 (dh, yw_dh, zk_je, fk_je) values (?, ?, 5, ?)").arg(s[0]),
             {s[1], s[2], QString::fromLatin1(s[3]).toDouble()});
    approved("a_bank_zhu", "dh, rq, je, zhid_c, zhid_r", {"BK1", at, 300, cash, bank});
    approved("a_qtsr_zhu", "dh, rq, zhid, fsid", {"QT1", at, cash, method});
    line("a_qtsr_mx", "QT1", 10);
    line("a_qtsr_mx", "QT1", 15);
    approved("a_fykz_zhu", "dh, rq, zhid, fsid", {"FY1", at, bank, method});
    line("a_fykz_mx", "FY1", 100);
    line("a_fykz_mx", "FY1", 50, 0);
    approved("a_qtkx_zhu", "dh, rq, zhid, fsid", {"QK1", at, cash, method});
    line("a_qtkx_mx", "QK1", 60);
    line("a_qtkx_mx", "QK1", -25);
    line("a_qtkx_mx", "QK1", 7, 0);

    // A settlement line against a return is its refund.
    QStringList expected = {"期初金额 现金 1000 0", "采购预付 银行 0 100", "销售预收 银行 50 0", "采购付款 银行 0 70",
                            "采购退款 银行 20 0",   "销售收款 银行 200 0", "销售退款 银行 0 30", "现金银行 现金 0 300",
                            "现金银行 银行 300 0",  "其他收入 现金 10 0",  "其他收入 现金 15 0", "费用开支 银行 0 100",
                            "其他款项 现金 60 0",   "其他款项 现金 0 25"};
    expected.sort();
    EXPECT_EQ(journal(), expected);
    const tl::db::ResultSet receipt = tl::shell::DM->adoc_main->select(
        "select dh, rq, fsname, wcode, wname from va_rijirep where yw_kind = '销售收款' and je_r > 0");
    ASSERT_EQ(receipt.rows.size(), 1);
    EXPECT_EQ(receipt.rows[0][0].toString(), "SS1");
    EXPECT_EQ(receipt.rows[0][1].toString().left(19).replace('T', ' '), at);
    EXPECT_EQ(receipt.rows[0][2].toString(), "转账");
    EXPECT_EQ(receipt.rows[0][3].toString(), "1001");
    EXPECT_EQ(balance("现金"), 1000 - 300 + 10 + 15 + 60 - 25);
    EXPECT_EQ(balance("银行"), -100 + 50 - 70 + 20 + 200 - 30 + 300 - 100);
}

// A transfer of 300 from 现金 to 银行 at the last second of its day moves both balances on
// that day; one a second later counts for the next. An outlet narrows the balances to it
// and those below it, an outlet that is none narrows nothing, and part of a name finds
// every account that contains it.
TEST_P(AccountBalances, TheBalancesOfADayShowATransferOfThatDay) {
    exec("update zl_zhanghu set qc_je = 1000, qc_rq = '2026-03-05 00:00:00' where autoid = ?", {cash});
    exec("insert into csys_wd (id, pid, code, name, caption, bit_en) values (2, 0, '1002', '二店', '1002-二店', 1)");
    const qint64 second = scalar("select autoid from csys_wd where code = '1002'").toLongLong();
    exec(
        "insert into a_qtsr_zhu (dh, rq, zhid, fsid, wid, uid, bit_en) values ('QT1', '2026-03-09 10:00:00', ?, ?, ?, "
        "1,"
        " 1)",
        {bank, method, second});
    exec("insert into a_qtsr_mx (dh, kindid, je) values ('QT1', 1, 80)");
    transfer(cash, bank, 300, "2026-03-10 23:59:59");
    transfer(bank, cash, 50, "2026-03-11 00:00:00");

    const tl::shell::MenuEntry* item = nullptr;
    for (const tl::shell::MenuEntry& e : tl::shell::main_menu_entries())
        if (QLatin1String(e.name) == QLatin1String("m_910708")) item = &e;
    ASSERT_NE(item, nullptr);
    QWidget* w = tl::shell::open_registered_window(QString::fromLatin1(item->target), nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "账户余额表");
    auto* grid = w->findChild<tl::ui::DataGrid*>("DBGridEh1");
    const auto shown = [&](const QDate& day, const QString& account = {}, const QString& outlet = {}) {
        control<QDateEdit>(w, "dtp_endrq")->setDate(day);
        control<QComboBox>(w, "combox_zhid")->setEditText(account);
        control<QComboBox>(w, "combox_wid")->setEditText(outlet);
        trigger(w, "Action_select");
        QMap<QString, double> rows;
        tl::db::Dataset& ds = *grid->dataset();
        for (int r = 0; r < ds.recordCount(); ++r)
            rows[ds.value(r, "zhname").toString()] = ds.value(r, "je_yu").toDouble();
        return rows;
    };
    using Balances = QMap<QString, double>;
    EXPECT_EQ(shown({2026, 3, 9}), (Balances{{"现金", 1000}, {"银行", 80}}));
    EXPECT_EQ(shown({2026, 3, 10}), (Balances{{"现金", 700}, {"银行", 380}}));
    EXPECT_EQ(grid->footerText(0), "合计");
    EXPECT_EQ(shown({2026, 3, 11}), (Balances{{"现金", 750}, {"银行", 330}}));
    EXPECT_EQ(shown({2026, 3, 4}), Balances{});

    EXPECT_EQ(shown({2026, 3, 10}, {}, "1001-总部"), (Balances{{"现金", 700}, {"银行", 300}}));
    EXPECT_EQ(shown({2026, 3, 10}, {}, "1002-二店"), (Balances{{"银行", 80}}));
    EXPECT_EQ(shown({2026, 3, 10}, {}, "无此网点"), (Balances{{"现金", 700}, {"银行", 380}}));
    EXPECT_EQ(shown({2026, 3, 10}, "行"), (Balances{{"银行", 380}}));

    trigger(w, "Action_chong");
    EXPECT_EQ(control<QDateEdit>(w, "dtp_endrq")->date(), QDate::currentDate());
    EXPECT_TRUE(control<QComboBox>(w, "combox_zhid")->currentText().isEmpty());
    EXPECT_EQ(grid->dataset()->recordCount(), 1) << "重置 runs no query";
}

TL_ENGINES(AccountBalances);

}  // namespace
}  // namespace tl::test
