// A receipt's commands ask the right their tool button asks, whichever way they are run:
// 现款 settles and approves, so it and its dialog's 确定 ask 审核; 反审核 is the role's
// whichever document the window shows; the formula dialog's 增加, 保存 and 删除 ask theirs,
// as 列设置 and the layout dialog's 保存 ask 列设置; and an approved receipt's lines take
// nothing from the goods browser.
#include "doccash/cash_dialog.h"
#include "docservices/column_layout_dialog.h"
#include "docservices/formula_editor_dialog.h"
#include "masterdata/browser/goods_browser.h"
#include "masterdata/dm_zl.h"
#include "platform/db/dataset.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_layout.h"
#include "purchasing_pickcash/pickcash_fixture.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace tl::test {

class DocumentRights : public PickCashTest {
protected:
    // Runs the window's command as a letter, a menu or another window would, past whatever
    // hides or disables its button; the messages it showed.
    QStringList runHostile(const char* action) {
        ScriptedMessages script;
        EXPECT_FALSE(shows_modal([&] { w->actions()->run(QString::fromLatin1(action)); })) << action;
        QApplication::processEvents();
        return script.texts();
    }
    QString receiptState(const QString& dh) {
        return scalar("select count(*) from jxc_cg_yy_mx").toString() + "/" +
               scalar("select bit_en from jxc_cg_rk_zhu where dh=?", {dh}).toString() + "/" +
               scalar("select count(*) from jxc_cg_rk_mx where dh=?", {dh}).toString();
    }
};

TEST_P(DocumentRights, CashSettlementAsksTheApprovalRightOnEveryWay) {
    openReceipt();
    const QString dh = receiptOf100();
    const QString before = receiptState(dh);
    tl::shell::cur_bit_sh = false;
    EXPECT_EQ(runHostile("Action_xk"), QStringList{"您没有“审核”的权限。"});

    // The dialog opened while the role still had the right, or by its class from elsewhere.
    tl::shell::cur_bit_sh = true;
    with_modal<tl::doccash::CashDialog>([this] { run("Action_xk"); },
                                        [](tl::doccash::CashDialog& d) {
                                            tl::shell::cur_bit_sh = false;
                                            ScriptedMessages script;
                                            d.findChild<QPushButton*>("BitBtn1")->click();
                                            EXPECT_EQ(script.texts(), QStringList{"您没有“审核”的权限。"});
                                        });
    EXPECT_EQ(receiptState(dh), before);
    EXPECT_EQ(w->doc_bit_en, 0);
}

TEST_P(DocumentRights, ReverseApprovalIsTheRolesWhicheverDocumentIsShownFirst) {
    order("CD1", 5);
    openReceipt();
    const QString dh = receiveFromOrder(5);
    closeWindow();
    tl::shell::cur_bit_shf = false;
    openReceipt();
    // As a window would stand whose first document is approved: nothing hid the button yet.
    w->actions()->action("tb_bit_shf")->setVisible(true);
    showDocument(dh);
    EXPECT_FALSE(w->actions()->action("tb_bit_shf")->isVisible());
    EXPECT_EQ(runHostile("tb_bit_shf"), QStringList{"您没有“反审核”的权限。"});
    EXPECT_EQ(runHostile("Action_shf"), QStringList{"您没有“反审核”的权限。"});
    EXPECT_EQ(scalar("select bit_en from jxc_cg_rk_zhu where dh=?", {dh}).toInt(), 1);
}

TEST_P(DocumentRights, TheFormulaDialogAsksTheRightOfEachCommand) {
    openReceipt();
    tl::shell::cur_bit_add = tl::shell::cur_bit_edit = tl::shell::cur_bit_del = false;
    exec("insert into jxc_cg_rk_gs (order1, field, gongshi) values (1, 'h_je', 'h_sl,*,h_dj')");
    with_modal<tl::docservices::FormulaEditorDialog>([this] { w->actions()->run("tb_gs"); },
                                                     [](tl::docservices::FormulaEditorDialog& d) {
                                                         tl::ui::ActionBar& bar = *d.findChild<tl::ui::ActionBar*>();
                                                         for (const char* command : {"Action_add", "Action_save", "Action_del"})
                                                             EXPECT_FALSE(bar.action(command)->isVisible()) << command;
                                                         ScriptedMessages script;
                                                         bar.run("Action_add");
                                                         bar.run("Action_save");
                                                         bar.run("Action_del");
                                                         EXPECT_EQ(script.texts(),
                                                                   (QStringList{"您没有“增加”的权限。", "您没有“修改”的权限。",
                                                                                "您没有“删除”的权限。"}));
                                                     });
    EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_gs").toInt(), 1);
}

TEST_P(DocumentRights, ColumnSettingsAskTheirRightWhicheverWindowOpensTheDialog) {
    openReceipt();
    tl::shell::cur_bit_colset = false;
    EXPECT_EQ(runHostile("Action_col_set"), QStringList{"您没有“列设置”的权限。"});
    const QString path = tl::ui::layout_path("jxc_cg_rk.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    with_modal<tl::docservices::ColumnLayoutDialog>(
        [this] { tl::docservices::open_column_layout_dialog(w->kind().dialogs.columnLayout, w); },
        [](tl::docservices::ColumnLayoutDialog& d) {
            tl::ui::ActionBar& bar = *d.findChild<tl::ui::ActionBar*>();
            EXPECT_FALSE(bar.action("ToolButton3")->isVisible());
            ScriptedMessages script;
            bar.run("ToolButton3");
            EXPECT_EQ(script.texts(), QStringList{"您没有“列设置”的权限。"});
        });
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// An approved document is read-only: its lines take neither a pick nor a typed value.
TEST_P(DocumentRights, AnApprovedReceiptsLinesTakeNothingPickedOrTyped) {
    order("CD1", 5);
    openReceipt();
    const QString dh = receiveFromOrder(5);
    const QString code = line(0, "h_code"), price = line(0, "h_dj");
    tl::ui::DataGrid* grid = w->grid();
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QModelIndex cell = grid->model()->index(0, c);
        EXPECT_FALSE(grid->model()->flags(cell).testFlag(Qt::ItemIsEditable)) << grid->column(c).fieldName.toStdString();
        if (grid->column(c).fieldName != QLatin1String("h_dj")) continue;
        grid->setFocus();
        grid->setCurrentIndex(cell);
        QTest::keyClicks(grid, "99");
        QTest::keyClick(grid, Qt::Key_Return);
    }
    EXPECT_EQ(line(0, "h_dj"), price);
    run("Action_lk_hp");
    auto* browser = tl::masterdata::frm_zl_hp_return.data();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(tl::masterdata::DM_ZL->adoq_zl_hp_return->locate("h_code", "A2"));
    {
        ScriptedMessages script;
        browser->DBGridEh1DblClick();
        EXPECT_EQ(script.texts(), QStringList{"本数据已经审核，如要操作请进行反审核。"});
    }
    EXPECT_EQ(line(0, "h_code"), code);
    browser->close();
    EXPECT_EQ(scalar("select bit_en from jxc_cg_rk_zhu where dh=?", {dh}).toInt(), 1);
}

TL_ENGINES(DocumentRights);

}  // namespace tl::test
