// The cash-and-bank journal, the bank transfer report and the profit summary driven as
// the operator drives them.
#include "reports_money/money_report_fixture.h"
#include "platform/report/preview_window.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QDateEdit>
#include <QSet>
#include <tuple>
#include <gtest/gtest.h>

namespace tl::test {

class CashBankReports : public MoneyReportTest {
protected:
    void select() { trigger(window, "Action_select"); }
    void setBegin(const QDate& day) { window->findChild<QDateEdit*>("dtp_begrq")->setDate(day); }
};

// 现金 opens with 1,000, takes 500 of other income yesterday and pays 200 of expenses
// today at 总部 and 50 at 南区店, outside the operator's branch; 银行 opens with 5,000 and
// moves nothing.
TEST_P(CashBankReports, TheJournalBalancesEachAccountOverAllItsMovementsWhateverTheFiltersHide) {
    exec("update zl_zhanghu set qc_je=1000 where name='现金'");
    insertRow("zl_zhanghu", {{"name", "银行"}, {"wid", 1}, {"bit_en", 1}, {"qc_je", 5000}});
    addOtherMoney("a_qtsr", "QT0001", at(today.addDays(-1), "10:00:00"), "总部", "1001", 500);
    addOtherMoney("a_fykz", "FY0001", at(today, "09:00:00"), "总部", "1002", 200);
    addOtherMoney("a_fykz", "FY0002", at(today, "11:00:00"), "南区店", "1002", 50);
    ScriptedMessages silent;
    open("Tfrm_a_rijirep");

    // Today: the expenses of every outlet, after the opening and yesterday's income,
    // whatever outlet the operator signed in to.
    EXPECT_EQ(shown("dh"), (QStringList{"FY0001", "FY0002"}));
    EXPECT_EQ(shown("je_c"), (QStringList{"200", "50"}));
    EXPECT_EQ(shown("je_yu"), (QStringList{"1300", "1250"}));
    EXPECT_EQ(footer(0), "合计");
    EXPECT_DOUBLE_EQ(footer(6).toDouble(), 250);

    // An outlet picked keeps its own rows; the balance still counts every outlet's.
    expectRowsOfOutlets({{"1001-总部", {"FY0001"}}, {"1002-南区店", {"FY0002"}}});
    EXPECT_EQ(shown("je_yu"), QStringList{"1250"});
    set("combox_wid", "");

    setBegin(today.addDays(-1));
    select();
    EXPECT_EQ(shown("dh"), (QStringList{"QT0001", "FY0001", "FY0002"}));
    EXPECT_EQ(shown("je_yu"), (QStringList{"1500", "1300", "1250"}));

    set("combox_yw_kind", "费用开支");
    select();
    EXPECT_EQ(shown("je_yu"), (QStringList{"1300", "1250"}));
}

// The balance before the first day (the opening 1,000 and 500 of income in the last second
// before it) carries into the range: the expense at its first moment is the range's, two
// movements at one moment share the balance after both, and tomorrow's income changes
// nothing of today.
TEST_P(CashBankReports, TheJournalCarriesTheBalanceBeforeTheRangeIntoItsFirstDay) {
    exec("update zl_zhanghu set qc_je=1000 where name='现金'");
    addOtherMoney("a_qtsr", "QT0001", at(today.addDays(-2), "23:59:59"), "总部", "1001", 500);
    addOtherMoney("a_fykz", "FY0001", at(today.addDays(-1), "00:00:00"), "总部", "1002", 200);
    addOtherMoney("a_qtsr", "QT0002", at(today, "10:00:00"), "总部", "1001", 70);
    addOtherMoney("a_fykz", "FY0002", at(today, "10:00:00"), "总部", "1002", 30);
    addOtherMoney("a_qtsr", "QT0003", at(today.addDays(1), "08:00:00"), "总部", "1001", 1000);
    ScriptedMessages silent;
    open("Tfrm_a_rijirep");
    setBegin(today.addDays(-1));
    select();
    EXPECT_EQ(shown("dh").first(), "FY0001");
    EXPECT_EQ(shown("je_yu"), (QStringList{"1300", "1340", "1340"}));
}

// 现金 opens with 100, receives 50 on a delivery and pays 300 back for a sales return: the
// refund is named for what it is, and the balance below zero is a credit one.
TEST_P(CashBankReports, TheJournalNamesARefundAndTheSideOfTheBalance) {
    exec("update zl_zhanghu set qc_je=100 where name='现金'");
    const QVariant customer = scalar("select autoid from zl_qy_kehu order by autoid limit 1");
    addHeader("jxc_xs_ck_zhu", "XC9001", at(today, "08:00:00"), customer, 50);
    addHeader("jxc_xs_th_zhu", "XT9001", at(today, "08:00:00"), customer, 300);
    const std::tuple<const char*, const char*, const char*, double> settlements[] = {
        {"SS9001", "09:00:00", "XC9001", 50}, {"SS9002", "10:00:00", "XT9001", 300}};
    for (const auto& [dh, time, paid, je] : settlements) {
        insertRow("jxc_xs_ss_zhu", {{"dh", dh}, {"rq", at(today, time)}, {"kid", customer},
                                    {"zhid", scalar("select autoid from zl_zhanghu where name='现金'")},
                                    {"wid", 1}, {"uid", tl::shell::cur_uid.toInt()}, {"bit_en", 1}});
        insertRow("jxc_xs_ss_mx", {{"dh", dh}, {"yw_dh", paid}, {"fk_je", je}});
    }
    ScriptedMessages silent;
    open("Tfrm_a_rijirep");
    EXPECT_EQ(shown("yw_kind"), (QStringList{"销售收款", "销售退款"}));
    EXPECT_EQ(shown("je_yu"), (QStringList{"150", "-150"}));
    EXPECT_EQ(shown("fangxiang"), (QStringList{"借", "贷"}));
    set("combox_yw_kind", "销售退款");
    select();
    EXPECT_EQ(shown("dh"), QStringList{"SS9002"});
}

TEST_P(CashBankReports, TheBankReportListsTransfersOfTheOperatorsOutletsWithTheirAccounts) {
    insertRow("zl_zhanghu", {{"name", "银行"}, {"wid", 1}, {"bit_en", 1}});
    const QVariant cash = scalar("select autoid from zl_zhanghu where name='现金'");
    const QVariant bank = scalar("select autoid from zl_zhanghu where name='银行'");
    for (const auto& [dh, outlet, out] : {std::tuple{"BK0001", "总部", cash}, {"BK0002", "南区店", cash},
                                          {"BK0003", "东区店", QVariant(0)}})
        insertRow("a_bank_zhu", {{"dh", dh}, {"rq", at(today, "10:00:00")}, {"je", 300}, {"zhid_c", out},
                                 {"zhid_r", bank}, {"wid", outletId(outlet)}, {"uid", tl::shell::cur_uid.toInt()},
                                 {"bit_en", 1}});
    ScriptedMessages silent;
    open("Tfrm_a_bankrep");
    EXPECT_EQ(shown("dh"), (QStringList{"BK0001", "BK0003"}));
    EXPECT_EQ(shown("zh_name_c"), (QStringList{"现金", ""}));
    EXPECT_DOUBLE_EQ(footer(4).toDouble(), 600);
    set("combox_zhid_c", "现");
    select();
    EXPECT_EQ(shown("dh"), QStringList{"BK0001"});
}

// Other income of 500 at 总部 and 80 at 东区店, and an expense of 200 at 东区店, one of
// 30 that does not count in the profit and one of 900 at 南区店, outside the branch.
TEST_P(CashBankReports, TheProfitSummaryIsTheProceduresRowsForTheOperatorsBranchAndTheOutletTyped) {
    addOtherMoney("a_qtsr", "QT0001", at(today, "10:00:00"), "总部", "1001", 500);
    addOtherMoney("a_qtsr", "QT0002", at(today, "10:00:00"), "东区店", "1001", 80);
    addOtherMoney("a_fykz", "FY0001", at(today, "11:00:00"), "东区店", "1002", 200);
    addOtherMoney("a_fykz", "FY0002", at(today, "11:00:00"), "东区店", "1002", 30, {{"bit_lr", 0}});
    addOtherMoney("a_fykz", "FY0003", at(today, "11:00:00"), "南区店", "1002", 900);
    ScriptedMessages silent;
    open("Tfrm_a_lirunrep");
    // The sales of the fixture are there too: only the money items are looked at.
    QStringList money;
    const QStringList items = shown("xiangmu"), outlets = shown("wname"), in = shown("shouru"), out = shown("zhichu");
    for (int i = 0; i < items.size(); ++i)
        if (items[i] == "其他收入" || items[i] == "费用开支") money << outlets[i] + ' ' + items[i] + ' ' + in[i] + ' ' + out[i];
    EXPECT_EQ(money, (QStringList{"总部 其他收入 500 0", "东区店 其他收入 80 0", "东区店 费用开支 0 200"}));
    EXPECT_EQ(footer(0), "合计");
    EXPECT_FALSE(footer(3).isEmpty());
    // The printed summary ends on the net profit, what came in less what went out.
    const double net = QString(footer(3)).remove(',').toDouble() - QString(footer(4)).remove(',').toDouble();
    with_modal<tl::report::PreviewWindow>([this] { trigger(window, "Action_prieve"); },
                                          [&](tl::report::PreviewWindow& preview) {
                                              QStringList texts;
                                              for (const tl::report::PreparedPage& page : preview.report().pages)
                                                  for (const tl::report::PreparedItem& item : page.items)
                                                      texts << item.text;
                                              const int at = texts.indexOf("净利润");
                                              ASSERT_GE(at, 0) << texts.join('|').toStdString();
                                              EXPECT_EQ(texts.value(at + 1), QString::number(net, 'f', 2));
                                          });

    set("combox_wid", "东区");
    select();
    const QStringList picked = shown("wname");
    EXPECT_EQ(QSet<QString>(picked.begin(), picked.end()), QSet<QString>{"东区店"});
    set("combox_wid", "x'");  // bound, so only a name that holds it would match
    select();
    EXPECT_TRUE(shown("xiangmu").isEmpty());
    EXPECT_EQ(window->lastOutcome(), tl::reports::SelectOutcome::Shown);
}

// The windows of one statement of their own offer no report type to choose.
TEST_P(CashBankReports, TheFixedStatementWindowsHaveNoReportTypeBox) {
    ScriptedMessages silent;
    for (const char* windowClass : {"Tfrm_a_bankrep", "Tfrm_a_rijirep", "Tfrm_a_lirunrep"}) {
        open(windowClass);
        EXPECT_EQ(window->findChild<QWidget*>("combox_rep"), nullptr) << windowClass;
        EXPECT_EQ(window->lastOutcome(), tl::reports::SelectOutcome::Shown) << windowClass;
        window->close();
    }
}

TL_ENGINES(CashBankReports);

}  // namespace tl::test
