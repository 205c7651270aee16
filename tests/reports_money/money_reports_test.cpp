// Every money report window opened offscreen by its class, and the payable, receivable,
// other income, expense and other-funds reports driven as the operator drives them.
#include "reports_money/money_report_fixture.h"
#include "reportengine/composition.h"
#include "support/message_script_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <gtest/gtest.h>

namespace tl::test {

// Holds the supplier helpers the payables case needs; supplier() looks S01 up on each call, so
// addSupplier() has to run before it.
class MoneyReports : public MoneyReportTest {
protected:
    void select() { trigger(window, "Action_select"); }
    QVariant supplier() { return scalar("select autoid from zl_qy_gys where K_code='S01'"); }
    void addSupplier() {
        insertRow("zl_qy_gys", {{"K_code", "S01"}, {"K_name", "申通五金"},
                                {"qyid", scalar("select autoid from zl_qy where bit_gys=1 order by autoid")}});
    }
};

TEST_P(MoneyReports, EveryWindowOpensOnItsFirstQueryUnderItsName) {
    const struct {
        const char* windowClass;
        const char* caption;
    } windows[] = {
        {"Tfrm_jxc_cg_yyrep", "应付报表"},       {"Tfrm_jxc_xs_ssrep", "应收报表"},
        {"Tfrm_a_qtsrrep", "其他收入报表"},      {"Tfrm_a_fykzrep", "费用开支报表"},
        {"Tfrm_a_qtkxrep", "其他款项报表"},      {"Tfrm_jxc_cg_zhu_rep", "采购单据表"},
        {"Tfrm_jxc_xs_zhu_rep", "销售单据表"},   {"Tfrm_a_bankrep", "银行存取款报表"},
        {"Tfrm_a_rijirep", "现金银行日记账"},    {"Tfrm_a_lirunrep", "利润汇总表"},
    };
    ScriptedMessages silent;
    for (const auto& w : windows) {
        ASSERT_NE(open(w.windowClass), nullptr) << w.windowClass;
        // The object name is the class name without its leading T: Tfrm_a_bankrep gives
        // frm_a_bankrep.
        EXPECT_EQ(window->objectName(), QString(w.windowClass).mid(1));
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(w.caption));
        EXPECT_EQ(window->lastOutcome(), tl::reports::SelectOutcome::Shown) << w.windowClass;
        window->close();
    }
}

// A receipt of 200 yesterday, today a receipt of 300 and a return of 100, and a
// prepayment of 50 at 南区店, outside the operator's branch.
TEST_P(MoneyReports, PayablesListEveryOutletsMovementsAndTheBalanceTakesItsDatesFromTheSubstitution) {
    addSupplier();
    // Yesterday's receipt lies before the day the window opens on, so it stays out of the movement
    // list and turns up only in the balance, as its opening 200.
    addHeader("jxc_cg_rk_zhu", "CR0001", at(today.addDays(-1), "09:00:00"), supplier(), 200);
    addHeader("jxc_cg_rk_zhu", "CR0002", at(today, "09:00:00"), supplier(), 300);
    addHeader("jxc_cg_th_zhu", "CT0001", at(today, "10:00:00"), supplier(), 100);
    insertRow("jxc_cg_yf_zhu", {{"dh", "CY0001"}, {"rq", at(today, "11:00:00")}, {"kid", supplier()}, {"je", 50},
                                {"wid", outletId("南区店")}, {"bit_en", 1}});
    ScriptedMessages silent;
    open("Tfrm_jxc_cg_yyrep");
    EXPECT_EQ(shown("dh"), (QStringList{"CR0002", "CT0001", "CY0001"})) << "whatever outlet the operator signed in to";
    // Only the first two rows are compared here; the amount of the prepayment CY0001 is covered by
    // the balance below.
    EXPECT_EQ(shown("je_zj").mid(0, 2), (QStringList{"300", "0"}));
    EXPECT_EQ(shown("je_js").mid(0, 2), (QStringList{"0", "100"}));
    // The empty pick comes last so that no outlet filter is left on for the queries that follow.
    expectRowsOfOutlets(
        {{"1002-南区店", {"CY0001"}}, {"1001-总部", {"CR0002", "CT0001"}}, {"", {"CR0002", "CT0001", "CY0001"}}});

    set("combox_yw_kind", "采购退货");
    select();
    EXPECT_EQ(shown("dh"), QStringList{"CT0001"});
    set("combox_yw_kind", "");
    set("combox_kid", "S01申通");  // code and name written together
    select();
    EXPECT_EQ(shown("dh"), (QStringList{"CR0002", "CT0001", "CY0001"}));

    // The balance counts 南区店's prepayment as it counts the rest.
    set("combox_rep", "供应商余额");
    select();
    // Opening 200 from yesterday, plus 300 received, less 100 returned and 50 prepaid (150
    // together), leaves 350.
    for (const auto& [column, value] :
         {std::pair{"qc_je", "200"}, {"je_zj", "300"}, {"je_js", "150"}, {"qm_je", "350"}})
        EXPECT_EQ(shown(column), QStringList{value}) << column;
}

// Kinds 1001 其他收入 and below it 1001004 利息 and 1001005 租金.
TEST_P(MoneyReports, TheLevelChoiceSetsTheKindCodeLengthOfTheSummaryAndTheOutletScopeHolds) {
    // The kinds have to exist before addOtherMoney runs, as it finds a line's kindid by this code.
    for (const auto& [code, name] : {std::pair{"1001004", "利息"}, {"1001005", "租金"}})
        insertRow("zl_shzhi", {{"pid", 1}, {"code", code}, {"name", name}, {"bit_sh", 1}, {"bit_en", 1}});
    addOtherMoney("a_qtsr", "QT0001", at(today, "09:00:00"), "总部", "1001004", 40);
    addOtherMoney("a_qtsr", "QT0002", at(today, "10:00:00"), "东区店", "1001005", 60);
    // 南区店 is outside the operator's branch, so the 900 must not reach the list or the summary,
    // which would otherwise total 1000 instead of 100.
    addOtherMoney("a_qtsr", "QT0003", at(today, "11:00:00"), "南区店", "1001005", 900);
    ScriptedMessages silent;
    open("Tfrm_a_qtsrrep");
    EXPECT_EQ(shown("dh"), (QStringList{"QT0001", "QT0002"}));

    set("combox_rep", "类别表");
    select();
    // The first level cuts codes to four characters, so 1001004 and 1001005 both fall under 1001
    // and add up to 40 + 60 = 100.
    EXPECT_EQ(shown("kind_code"), QStringList{"1001"});
    EXPECT_EQ(shown("je"), QStringList{"100"});
    set("combox_jibie", "二级");
    select();
    // The second level keeps seven characters, so the two kinds part again.
    EXPECT_EQ(shown("kind_code"), (QStringList{"1001004", "1001005"}));
    EXPECT_EQ(shown("je"), (QStringList{"40", "60"}));
    set("combox_kindid", "1001004利息");
    select();
    EXPECT_EQ(shown("je"), QStringList{"40"});
}

TEST_P(MoneyReports, TheOtherFundsListsOtherFundKindsAndItsAccountBoxKeepsLinesThatMoveNoMoney) {
    addOtherMoney("a_qtkx", "QK0001", at(today, "09:00:00"), "总部", "1001", 70);
    // The extra map sets bit_zh to 0 on this line, which is what the account box picks out; QK0001
    // is written without it and drops out once the box is checked.
    addOtherMoney("a_qtkx", "QK0002", at(today, "10:00:00"), "总部", "1001", 30, {{"bit_zh", 0}});
    ScriptedMessages silent;
    open("Tfrm_a_qtkxrep");
    auto* kinds = window->findChild<QComboBox*>("combox_kindid");
    // Guards itemText(0) and shows that the list leaves out the income and expense kinds, which
    // sit in a table of their own.
    ASSERT_EQ(kinds->count(), 1);
    EXPECT_EQ(kinds->itemText(0), "1001其他款项");
    EXPECT_EQ(shown("dh"), (QStringList{"QK0001", "QK0002"}));
    window->findChild<QCheckBox*>("cb_zh")->setChecked(true);
    select();
    EXPECT_EQ(shown("dh"), QStringList{"QK0002"});
}

TL_ENGINES(MoneyReports);

TEST(LevelToken, OnlyTheTokenTakesTheLevelsCodeLength) {
    // The literal 4 and the 14 look like code lengths, so a replacement by number instead of by
    // the jibie_len token would alter them; 三级 puts in 10.
    const QString sql = QStringLiteral("select 4, substr(V.kind_code, 1, jibie_len) from V where V.je > 14");
    EXPECT_EQ(tl::reportengine::substitute_level(sql, QStringLiteral("三级")),
              "select 4, substr(V.kind_code, 1, 10) from V where V.je > 14");
    // With no level chosen, the first level's length of 4 is used.
    EXPECT_EQ(tl::reportengine::substitute_level(sql, QString()), "select 4, substr(V.kind_code, 1, 4) from V where V.je > 14");
}

}  // namespace tl::test
