// The commission and POS money reports over the fixture's deliveries and hand-overs: the
// commission each employee earned, the date switch of a type (norq), the filters that
// need the date range, every outlet's rows unless one is picked and a type that does not
// exist.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "reports_windows/report_fixture.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <gtest/gtest.h>
#include <tuple>

namespace tl::test {

class CommissionPosReport : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        if (IsSkipped()) return;
        exec("update zl_hp set gz_sl_tc = 1 where h_code = 'A1'");
        exec("update zl_hp set gz_jg_bv = 0.1 where h_code = 'B1'");
    }
    // "name amount" of each row shown, the amount read from `column`.
    QStringList shown(const char* name, const char* column) const {
        const tl::db::Dataset* rows = window->grid()->dataset();
        QStringList lines;
        for (int r = 0; r < rows->recordCount(); ++r)
            lines << rows->value(r, name).toString() + ' ' + QString::number(rows->value(r, column).toDouble());
        return lines;
    }
    void addHandover(const QString& dh, const QString& outlet, int approved) {
        insertRow("pos_jk_zhu", {{"dh", dh},
                                 {"rq", today.toString("yyyy-MM-dd") + " 11:00:00"},
                                 {"jwid", scalar("select autoid from csys_wd where name='东区店'")},
                                 {"je", 500},
                                 {"wid", scalar("select autoid from csys_wd where name=?", {outlet})},
                                 {"uid", 1},
                                 {"bit_en", approved}});
        for (const auto& [method, amount] : {std::pair{"现金", 300}, {"转账", 200}})
            exec("insert into pos_jk_mx (dh, zhid, fsid, je) select ?, 1, autoid, ? from zl_fangshi where name=?",
                 {dh, amount, method});
    }
};

TEST_P(CommissionPosReport, EachEmployeeEarnsOnWhatTheySold) {
    ScriptedMessages script;
    ASSERT_NE(open("Tfrm_gz_rep"), nullptr);
    EXPECT_EQ(shown("y_name", "tc_je"), (QStringList{"李四 9", "赵六 8"})) << "today, open sales left out";
    set("Edit_hp_info", "B1");
    trigger(window, "Action_select");
    EXPECT_EQ(shown("y_name", "tc_je"), QStringList{"赵六 3"});

    // A type without the date range still takes the employee and goods filters.
    set("Edit_hp_info", "");
    set("combox_rep", "工资累计表");
    trigger(window, "Action_select");
    EXPECT_EQ(shown("y_name", "tc_je"), (QStringList{"李四 10", "赵六 8"}));
    set("combox_sellid", "李四");
    trigger(window, "Action_select");
    EXPECT_EQ(shown("y_name", "tc_je"), QStringList{"李四 10"});
}

// 李四 sells two lines of XC0001 and 赵六 one more of yesterday's XC0004: a document counts
// once for each of its employees, whatever its lines, and every line counts in the sums.
TEST_P(CommissionPosReport, AnEmployeeCountsEachDocumentOnceAndEveryLineInTheSums) {
    addLine("XC0001", 3, "A1", 4, 10, "一号仓库", "李四");
    addLine("XC0004", 2, "A1", 3, 10, "一号仓库", "赵六");
    ScriptedMessages script;
    ASSERT_NE(open("Tfrm_gz_rep"), nullptr);
    const std::tuple<const char*, QStringList, QStringList> types[] = {
        {"工资汇总表", {"李四 2", "赵六 2"}, {"李四 13", "赵六 6"}},
        {"工资累计表", {"李四 3", "赵六 3"}, {"李四 14", "赵六 9"}}};
    for (const auto& [type, documents, quantities] : types) {
        set("combox_rep", type);
        trigger(window, "Action_select");
        EXPECT_EQ(shown("y_name", "djs"), documents) << type;
        EXPECT_EQ(shown("y_name", "h_sl"), quantities) << type;
    }
}

// Two employees named 李四 both sell in XC0001 and the second also in XC0002; 王五 sells
// nothing. The name is one row whose documents count XC0001 once, with both employees'
// lines in its sums; an employee without lines shows no row.
TEST_P(CommissionPosReport, EmployeesOfOneNameShareARowAndCountASharedDocumentOnce) {
    for (const auto& [code, name] : {std::pair{"Y03", "李四"}, {"Y04", "王五"}})
        exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) select ?, 1, autoid, ? from zl_bumen", {code, name});
    addLine("XC0001", 3, "A1", 4, 10, "一号仓库", "赵六");
    addLine("XC0002", 2, "A1", 1, 10, "一号仓库", "赵六");
    exec(
        "update jxc_xs_ck_mx set sellid = (select autoid from zl_yg where Y_code = 'Y03') "
        "where dh = 'XC0001' and orderid = 3 or dh = 'XC0002' and orderid = 2");
    ScriptedMessages script;
    ASSERT_NE(open("Tfrm_gz_rep"), nullptr);
    const std::pair<const char*, QStringList> types[] = {{"工资汇总表", {"李四 3 14 14", "赵六 2 6 8"}},
                                                         {"工资累计表", {"李四 4 15 15", "赵六 2 6 8"}}};
    for (const auto& [type, rows] : types) {
        set("combox_rep", type);
        trigger(window, "Action_select");
        QStringList shownRows = shown("y_name", "djs");
        const QStringList quantities = shown("y_name", "h_sl"), commissions = shown("y_name", "tc_je");
        for (int r = 0; r < shownRows.size(); ++r)
            shownRows[r] += ' ' + quantities[r].section(' ', 1) + ' ' + commissions[r].section(' ', 1);
        EXPECT_EQ(shownRows, rows) << type;
    }
}

TEST_P(CommissionPosReport, ApprovedHandoversWithinTheDates) {
    addHandover("PJ1", "总部", 1);
    addHandover("PJ3", "总部", 0);
    ScriptedMessages script;
    ASSERT_NE(open("Tfrm_pos_rep"), nullptr);
    set("combox_rep", "POS交款表");
    trigger(window, "Action_select");
    EXPECT_EQ(shown("dh", "je"), (QStringList{"PJ1 300", "PJ1 200"}));

    set("Edit_k_name", "南区");  // the handing outlet
    trigger(window, "Action_select");
    EXPECT_TRUE(shown("dh", "je").isEmpty());

    // Without the date range none of the window's filters applies.
    exec("update pos_rep_set set norq = 0 where rep = 'POS交款表'");
    window->findChild<QDateEdit*>("dtp_begrq")->setDate(today.addDays(1));
    trigger(window, "Action_select");
    EXPECT_EQ(shown("dh", "je"), (QStringList{"PJ1 300", "PJ1 200"}));

    set("combox_rep", "日报表");
    trigger(window, "Action_select");
    EXPECT_EQ(script.texts(), QStringList{"请选择报表"});
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].icon, tl::ui::Icon::None) << "the plain box";
    EXPECT_EQ(script.shown()[0].title, QCoreApplication::applicationName());
    EXPECT_EQ(shown("dh", "je"), (QStringList{"PJ1 300", "PJ1 200"})) << "the rows shown stay";
}

// Signed in to 总部, both reports list the rows of every outlet, 南区店's beside it among
// them; the outlet picked keeps its own rows.
TEST_P(CommissionPosReport, EveryOutletsRowsUnlessOneIsPicked) {
    addHandover("PJ1", "总部", 1);
    addHandover("PJ2", "南区店", 1);
    const struct {
        const char* window;
        const char* type;
        const char* name;
        const char* amount;
        QStringList every, picked;
    } reports[] = {
        {"Tfrm_gz_rep", "工资汇总表", "y_name", "h_sl", {"李四 9", "赵六 6"}, {"李四 7"}},
        {"Tfrm_pos_rep", "POS交款表", "dh", "je", {"PJ1 200", "PJ1 300", "PJ2 200", "PJ2 300"}, {"PJ2 200", "PJ2 300"}},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.window);
        ScriptedMessages script;
        ASSERT_NE(open(r.window), nullptr);
        set("combox_rep", r.type);
        const auto listed = [&] {
            trigger(window, "Action_select");
            QStringList rows = shown(r.name, r.amount);
            rows.sort();
            return rows;
        };
        EXPECT_EQ(listed(), r.every);
        set("combox_wid", "1002-南区店");
        EXPECT_EQ(listed(), r.picked);
        window->close();
    }
}

// Choosing an outlet lists its people, the employees in the commission report and the
// operators in the POS report, whatever outlet the operator signed in to; an outlet of no
// name lists nobody.
TEST_P(CommissionPosReport, TheOutletChosenListsItsPeople) {
    for (const auto& [code, outlet, name] :
         {std::tuple{"Y03", "东区店", "孙七"}, {"Y04", "南区店", "周八"}, {"Y05", "东区店", "停用"}}) {
        exec(
            "insert into zl_yg (Y_code, y_wid, y_bid, Y_name) select ?, W.autoid, B.autoid, ? from csys_wd W, zl_bumen "
            "B"
            " where W.name=?",
            {code, name, outlet});
        exec(
            "insert into csys_user (usercode, username, password, wid, roleid) select ?, ?, 'x', autoid, 1"
            " from csys_wd where name=?",
            {code, name, outlet});
    }
    exec("update zl_yg set bit_en=0 where Y_name='停用'");
    exec("update csys_user set bit_en=0 where username='停用'");
    const struct {
        const char* window;
        const char* people;
    } windows[] = {{"Tfrm_gz_rep", "combox_sellid"}, {"Tfrm_pos_rep", "combox_uid"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        ScriptedMessages script;
        ASSERT_NE(open(w.window), nullptr);
        auto* people = window->findChild<QComboBox*>(w.people);
        const auto listed = [people] {
            QStringList names;
            for (int i = 0; i < people->count(); ++i) names << people->itemText(i);
            return names;
        };
        set("combox_wid", "1001001-东区店");
        EXPECT_EQ(listed(), QStringList{"孙七"});
        set("combox_wid", "1002-南区店");
        EXPECT_EQ(listed(), QStringList{"周八"});
        set("combox_wid", "无此网点");
        EXPECT_TRUE(listed().isEmpty());
        window->close();
    }
}

TL_ENGINES(CommissionPosReport);

}  // namespace tl::test
