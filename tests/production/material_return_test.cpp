// The material return: an approved issue taken over line by line, its goods back in stock
// as batches at the cost they left with, and the reverse refused once a batch was issued
// again; the picker of issues and its precondition.
#include "docpick/source_picker.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "production/production_fixture.h"
#include "shell/window_openers.h"
#include "support/documents/source_picking.h"
#include "support/filter_controls.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

using MaterialReturn = ProductionTest;

TEST_P(MaterialReturn, TakesOverAnApprovedIssueAndGuardsItsBatches) {
    purchased("A2", 10, 3);
    purchased("B1", 10, 8);
    const QString issue = issued({{"A2", 2}, {"B1", 3}, {"A2", 1}});
    openFilled("Tfrm_jxc_ltui_zhu");
    EXPECT_EQ(w->windowTitle(), "退还管理 ");
    takeOverFrom(issue);
    const QStringList expected[] = {{"A2", "2"}, {"B1", "3"}, {"A2", "1"}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(line(row, "old_dh"), issue) << row;
        EXPECT_EQ((QStringList{line(row, "h_code"), QString::number(line(row, "h_sl").toDouble())}), expected[row])
            << row;
    }
    EXPECT_TRUE(text("edit_dh").isEmpty()) << "a new return until it is saved";
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_TRUE(dh.startsWith("LT")) << dh.toStdString();
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A2"), 10);
    EXPECT_EQ(stock("B1"), 10);
    EXPECT_EQ(scalar("select sum(h_sl * h_dj) from jxc_kucun where doc_kind='jxc_ltui' and dh=?", {dh}).toDouble(),
              3 * 3 + 3 * 8)
        << "at the cost the issue took them out with";
    closeWindow();

    issued({{"B1", 9}});  // the 7 left of the purchase and 2 of the returned batch
    openWindow("Tfrm_jxc_ltui_zhu");
    showDocument(dh);
    {
        ScriptedMessages script;  // refused before the question
        run("tb_bit_shf");
        EXPECT_EQ(script.texts(), QStringList{"本数据已经被销售，无法反审核。"});
    }
    EXPECT_EQ(scalar("select bit_en from jxc_ltui_zhu where dh=?", {dh}).toInt(), 1);
}

// Taken over again after a first return, an issue offers only what is left of each line,
// into a new return rather than the approved one shown. Each return line keeps the issue
// line's whole quantity (old_sl), while the issue line counts what came back.
TEST_P(MaterialReturn, OffersWhatEarlierReturnsLeft) {
    purchased("A2", 10, 3);
    const QString issue = issued({{"A2", 5}});
    openFilled("Tfrm_jxc_ltui_zhu");
    takeOverFrom(issue);
    setLine("jy_h_sl", 2);
    enterIn("jy_h_sl");
    ASSERT_EQ(save(), "保存成功");
    const QString first = text("edit_dh");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    takeOverFrom(issue);
    EXPECT_TRUE(text("edit_dh").isEmpty());
    EXPECT_EQ(line(0, "h_sl").toDouble(), 3);
    EXPECT_EQ(line(0, "old_sl").toDouble(), 5);
    ASSERT_EQ(save(), "保存成功");
    for (const QString& dh : {first, text("edit_dh")})
        EXPECT_EQ(scalar("select old_sl from jxc_ltui_mx where dh=?", {dh}).toDouble(), 5) << dh.toStdString();
    EXPECT_EQ(scalar("select old_sl from jxc_ling_mx where dh=?", {issue}).toDouble(), 2);
}

// 选择领用单 needs the department and the person; the picker then lists every issue, one
// wholly returned among them, and finds it by part of the person's name or of a line's
// warehouse (仓库信息; it has no 人员信息 and no box of issues not yet returned).
TEST_P(MaterialReturn, ThePickerListsTheIssuesOfThePersonOrWarehouseNamed) {
    purchased("A2", 10, 3);
    const QString issue = issued({{"A2", 5}});
    exec("update jxc_ling_mx set old_sl=h_sl where dh=?", {issue});  // all of it came back
    openWindow("Tfrm_jxc_ltui_zhu");
    choose("combox_sellid", {});
    {
        ScriptedMessages script;
        run("Action_lk_dh");
        EXPECT_EQ(script.texts(), QStringList{"请选择部门和人员后再选择领用单。"});
    }
    openFilled("Tfrm_jxc_ltui_zhu");
    const auto found = [this](const char* filter, const QString& text) {
        QStringList numbers;
        with_hosted_picker([this] { run("Action_lk_dh"); },
                           [&](tl::docpick::SourcePicker& picker) {
                               EXPECT_EQ(picker.windowTitle(), "选择领用单");
                               EXPECT_EQ(picker.findChild<QWidget*>("Edit_ry_info"), nullptr);
                               EXPECT_EQ(picker.findChild<QWidget*>("CheckBox1"), nullptr);
                               set_control(&picker, filter, text);
                               picker.Action_selectExecute();
                               tl::db::Dataset* documents =
                                   picker.findChild<tl::ui::DataGrid*>("DBGridEh_zhu")->dataset();
                               for (int row = 0; row < documents->recordCount(); ++row)
                                   numbers << documents->value(row, "dh").toString();
                           });
        return numbers;
    };
    const struct {
        const char* filter;
        const char* text;
        bool finds;
    } cases[] = {{"combox_sellid", "李", true},
                 {"combox_sellid", "王", false},
                 {"Edit_ck_info", "一号", true},
                 {"Edit_ck_info", "二号", false}};
    for (const auto& c : cases)
        EXPECT_EQ(found(c.filter, c.text), c.finds ? QStringList{issue} : QStringList{}) << c.filter << c.text;
}

// 选择领用单 opens beside the return, leaving it usable, and stays open, minimised, after
// 确定, which takes the issue over as a new return: its lines, department and person, and
// who approved the issue and when, shown below the lines of a return still unapproved.
// Opened again it is the same picker, restored.
TEST_P(MaterialReturn, ThePickerStaysOpenAndTheIssueTakenOverShowsItsApprover) {
    purchased("A2", 10, 3);
    const QString issue = issued({{"A2", 2}});
    ASSERT_EQ(scalar("select bit_en from jxc_ling_zhu where dh=?", {issue}).toInt(), 1);
    openFilled("Tfrm_jxc_ltui_zhu");
    with_hosted_picker(
        [this] { run("Action_lk_dh"); },
        [&](tl::docpick::SourcePicker& picker) {
            ASSERT_TRUE(picker.findChild<tl::ui::DataGrid*>("DBGridEh_zhu")->dataset()->locate("dh", issue));
            picker.actions()->action("Action_ok")->trigger();
            EXPECT_TRUE(picker.isMinimized());
            EXPECT_FALSE(picker.isClosing());
            run("Action_lk_dh");
            EXPECT_FALSE(picker.isMinimized()) << "opened again, it is restored";
        });
    EXPECT_EQ(line(0, "old_dh"), issue);
    EXPECT_EQ(line(0, "h_sl").toDouble(), 2);
    EXPECT_TRUE(text("edit_dh").isEmpty());
    EXPECT_EQ(
        text("Edit_shid"),
        scalar("select SH.username from jxc_ling_zhu ZH join csys_user SH on ZH.shid=SH.autoid where ZH.dh=?", {issue})
            .toString());
    EXPECT_FALSE(text("Edit_shrq").isEmpty());
    ASSERT_EQ(save(), "保存成功");
    const QString saved = text("edit_dh");
    EXPECT_EQ(scalar("select bit_en from jxc_ltui_zhu where dh=?", {saved}).toInt(), 0);
    EXPECT_TRUE(scalar("select shid from jxc_ltui_zhu where dh=?", {saved}).isNull());
}

TL_ENGINES(MaterialReturn);

}  // namespace
}  // namespace tl::test
