/*
 * Drives the column-layout dialog through its whole round trip: a LayoutOwner shows its grid and
 * so writes an ini file, the dialog reads that file into a table, edits go into the cells, and
 * ToolButton3Click saves them and calls the owner back to apply the result. Owner, dialog and
 * read() meet only in the fixture's temporary folder, so they must all be given the same one. The
 * owner has to exist before its entry counts as enabled, because constructing it registers it, and
 * FormShow finds rows to edit only once the file has columns.
 */
#include "docservices/column_layout_dialog.h"
#include "layout_owner.h"
#include "platform/ui/error_box.h"
#include "platform/ui/ini_file.h"
#include "support/message_script_guard.h"

#include <QApplication>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tl::docservices;
using tl::test::LayoutOwner;
using tl::ui::IniFile;

namespace {

struct LayoutDialog : ::testing::Test {
    const LayoutEntry& entry(const QString& dialogClass) {
        const LayoutEntry* e = find_layout_entry(dialogClass);
        EXPECT_TRUE(e) << dialogClass.toStdString();
        return *e;
    }
    // An absent item reads as empty text, so a wrong row or column fails the comparison instead of
    // ending the run.
    QString cell(ColumnLayoutDialog& d, int row, int column) {
        const QTableWidgetItem* item = d.table()->item(row, column);
        return item ? item->text() : QString();
    }
    // Works on an existing item only, so FormShow must have filled the row first.
    void setCell(ColumnLayoutDialog& d, int row, int column, const QString& text) {
        d.table()->item(row, column)->setText(text);
    }
    // Opens the file anew for each call, so the value compared comes from the folder and not from
    // the dialog's table.
    QString read(const QString& file, const QString& section, const QString& key) {
        return IniFile(dir.filePath(file)).readString(section, key);
    }
    QTemporaryDir dir;
    tl::test::ScriptedMessages messages;
};

// Ten columns, with memo last at index 9 and fk_je before it at index 8. The settlement test
// addresses both by position, so a column added or moved here shifts its rows.
tl::db::ResultSet settlement_lines() {
    return {{"yw_dh", "rq", "fp_no", "K_name", "ys_je", "ss_je", "ws_je", "zk_je", "fk_je", "memo"},
            {{"XC001", "2024-03-01", "", "客户甲", 100, 0, 100, 0, 100, "备注"}}};
}

TEST_F(LayoutDialog, RegistryHoldsEveryDialogDisabledUntilItsOwnerRegisters) {
    const auto& all = layout_entries();
    EXPECT_EQ(all.size(), 28 + 34 + 48);
    // A repeated class name collapses in the set, so its size would fall below the 110 entries.
    QSet<QString> names;
    int fromReportIni = 0;
    for (const LayoutEntry& e : all) {
        names << e.dialogClass;
        fromReportIni += e.usesReportIni();
        EXPECT_FALSE(layout_entry_enabled(e)) << e.dialogClass.toStdString();
    }
    EXPECT_EQ(names.size(), all.size()) << "one entry per dialog class";
    EXPECT_EQ(fromReportIni, 45);
    EXPECT_THROW(open_column_layout_dialog("Tfrm_jxc_xs_ck_set", nullptr, dir.path()), std::logic_error);
    {
        // Registration lasts as long as this object: the constructor adds the owner class and the
        // destructor removes it, so the entry must be disabled again after the closing brace.
        LayoutOwner owner("Tfrm_jxc_scrw_zhu", dir.path(), "jxc_scrw_zhu.ini");
        EXPECT_TRUE(layout_entry_enabled(entry("Tfrm_jxc_scrw_zhu_set")));
        EXPECT_TRUE(layout_entry_enabled(entry("Tfrm_jxc_scrw_mx_set"))) << "both dialogs of the window";
    }
    EXPECT_FALSE(layout_entry_enabled(entry("Tfrm_jxc_scrw_zhu_set")));
}

TEST_F(LayoutDialog, LayoutWrittenByTheGridEditedAndAppliedAgain) {
    LayoutOwner owner("Tfrm_jxc_xs_ck_zhu", dir.path(), "jxc_xs_ck.ini");
    owner.Action_showExecute();  // first showing writes the default file
    EXPECT_EQ(owner.titles(), QStringList({"code", "name", "qty"}));

    ColumnLayoutDialog dialog(entry("Tfrm_jxc_xs_ck_set"), &owner, dir.path());
    dialog.FormShow();
    ASSERT_EQ(dialog.table()->rowCount(), 3);
    EXPECT_EQ(dialog.table()->horizontalHeaderItem(3)->text(), "是否显示");
    // Table columns 0 to 3 are field name, title, width and visibility, and the order of the rows
    // is the order of the grid's columns.
    EXPECT_EQ(cell(dialog, 1, 0), "name");
    EXPECT_EQ(cell(dialog, 1, 3), "是");
    // Swap the first two columns, retitle, resize, hide one by a double click.
    setCell(dialog, 0, 0, "name");
    setCell(dialog, 0, 1, "名称");
    setCell(dialog, 1, 0, "code");
    setCell(dialog, 1, 1, "编码");
    // Row 1 holds code by now, so the width of 120 goes with that field to the second grid column.
    setCell(dialog, 1, 2, "120");
    dialog.table()->setCurrentCell(2, 1);
    // The handler takes the current cell, so setCurrentCell has to come first; row 2 goes from 是
    // to 否.
    dialog.StringGrid1DblClick();
    EXPECT_EQ(cell(dialog, 2, 3), "否");
    dialog.ToolButton3Click();

    EXPECT_EQ(messages.texts(), QStringList({"设置成功。"}));
    EXPECT_EQ(owner.calls, QStringList({"show", "layout"}))
        << "the document's layout applied to the lines on screen once after the save, nothing read again";
    EXPECT_EQ(owner.titles(), QStringList({"名称", "编码", "qty"}));
    // The sample row is A, 螺丝, 3; with name moved to the front, its value 螺丝 is now in column 0.
    EXPECT_EQ(owner.grid->model()->index(0, 0).data().toString(), "螺丝");
    EXPECT_EQ(owner.grid->column(1).width, 120);
    EXPECT_FALSE(owner.grid->column(2).visible);
    EXPECT_TRUE(owner.grid->isColumnHidden(2));
}

// A width is a whole number of pixels from 0 to 2000, as the grid reads it: any other text
// is refused naming 宽度, in its cell, and nothing of the file changes; left empty, the
// column keeps its width.
TEST_F(LayoutDialog, AWidthThatIsNoWholeNumberIsRefusedAndNothingIsWritten) {
    LayoutOwner owner("Tfrm_jxc_xs_ck_zhu", dir.path(), "jxc_xs_ck.ini");
    owner.Action_showExecute();
    // Kept from before the refused saves, since the test does not fix what the default width is.
    const QString width = read("jxc_xs_ck.ini", "columns1", "Width");
    ColumnLayoutDialog dialog(entry("Tfrm_jxc_xs_ck_set"), &owner, dir.path());
    dialog.FormShow();
    // One text for each way to miss the rule: no number, a fraction, an exponent, a negative, and
    // 2001, one past the upper bound.
    for (const QString typed : {"abc", "12.3456", "1e308", "-5", "2001"}) {
        messages.clear();
        // A valid title in row 0, above the bad width in row 1. If rows were written as they were
        // checked, this title would reach the file; finding code there shows that the check comes
        // before the first write.
        setCell(dialog, 0, 1, "编码");
        setCell(dialog, 1, 2, typed);
        EXPECT_THROW(dialog.ToolButton3Click(), tl::ui::AbortAction) << typed.toStdString();
        EXPECT_EQ(messages.texts(), QStringList{"“宽度”的值“" + typed + "”不是0到2000之间的整数，请录入整数。"});
        EXPECT_EQ(dialog.table()->currentRow(), 1);
        EXPECT_EQ(dialog.table()->currentColumn(), 2);
        EXPECT_EQ(read("jxc_xs_ck.ini", "columns0", "Title"), "code") << typed.toStdString();
        EXPECT_EQ(read("jxc_xs_ck.ini", "columns1", "Width"), width);
    }
    // The same dialog stays usable after the refusals: only the width is corrected, and the save
    // goes through.
    messages.clear();
    setCell(dialog, 1, 2, "120");
    dialog.ToolButton3Click();
    EXPECT_EQ(messages.texts(), QStringList({"设置成功。"}));
    EXPECT_EQ(owner.grid->column(1).width, 120);
}

// A key typed at once retitles the first column; the field names, shown or hidden, take no
// key wherever the operator moves.
TEST_F(LayoutDialog, KeysStartInTheFirstTitleAndNeverRenameAField) {
    struct Case {
        const char* dialog;
        const char* owner;
        const char* file;
    };
    for (const Case& c : {Case{"Tfrm_jxc_xs_ck_set", "Tfrm_jxc_xs_ck_zhu", "jxc_xs_ck.ini"},
                          Case{"Tfrm_h_chong_set", "Tfrm_h_chong", "h_chong.ini"}}) {
        SCOPED_TRACE(c.dialog);
        LayoutOwner owner(c.owner, dir.path(), c.file);
        owner.Action_showExecute();
        ColumnLayoutDialog dialog(entry(c.dialog), nullptr, dir.path());
        dialog.show();
        dialog.activateWindow();
        // The keys below go to the focus widget, which is set once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTableWidget* table = dialog.table();
        ASSERT_EQ(QApplication::focusWidget(), table);
        QTest::keyClicks(table, "X");
        // The first key opened an editor in the cell, which took the focus, so Return is sent
        // there to commit the text and not to the table.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        for (int row : {1, 2}) {
            // Column 0 holds the field name; a Y that got into it would show in the checks below.
            table->setCurrentCell(row, 0);
            QTest::keyClicks(table, "Y");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        EXPECT_EQ(cell(dialog, 0, 0), "code");
        EXPECT_EQ(cell(dialog, 0, 1), "X");
        EXPECT_EQ(cell(dialog, 1, 0), "name");
        EXPECT_EQ(cell(dialog, 2, 0), "qty");
    }
}

TEST_F(LayoutDialog, DoubleClickTogglesOnlyWhereTheEntrySaysSo) {
    struct Case {
        const char* dialog;
        const char* owner;
        const char* file;
        QString afterDoubleClick;
    };
    // The default layout has 是 in row 0, so 否 means the double click toggled it and 是 means it was
    // left alone.
    for (const Case& c : {Case{"Tfrm_zl_hp_set", "Tfrm_zl_hp", "zl_hp.ini", "否"},
                          Case{"Tfrm_zl_yg_set", "Tfrm_zl_yg", "zl_yg.ini", "是"},
                          Case{"Tfrm_a_lirunrep_set", "Tfrm_a_lirunrep", "a_lirunrep_set.ini", "是"}}) {
        LayoutOwner owner(c.owner, dir.path(), c.file);
        owner.Action_showExecute();
        ColumnLayoutDialog dialog(entry(c.dialog), &owner, dir.path());
        dialog.FormShow();
        // Emitting the table's signal tests its connection to the handler as well, which a direct
        // StringGrid1DblClick call would bypass.
        emit dialog.table()->cellDoubleClicked(0, 1);
        EXPECT_EQ(cell(dialog, 0, 3), c.afterDoubleClick) << c.dialog;
    }
}

TEST_F(LayoutDialog, SettlementLinesHideFieldNamesAndAlwaysShowTheMemo) {
    LayoutOwner owner("Tfrm_jxc_xs_ss_zhu", dir.path(), "jxc_xs_ss.ini", "DBGridEh1", settlement_lines());
    ColumnLayoutDialog dialog(entry("Tfrm_jxc_xs_ss_set"), &owner, dir.path());
    dialog.FormShow();  // no file yet: empty rows, field names hidden all the same
    EXPECT_EQ(dialog.table()->rowCount(), 0) << "the grid has no columns before its query ran";
    owner.Action_showExecute();
    // The second FormShow rereads the file that the first showing has just produced, giving one
    // row for each of the ten columns.
    dialog.FormShow();
    ASSERT_EQ(dialog.table()->rowCount(), 10);
    EXPECT_EQ(dialog.table()->columnWidth(0), 0);
    // Both rows ask to be hidden. Row 9, the memo, is saved as 是 regardless, while row 8 is saved
    // as 否 and shows that hiding still works for another column.
    setCell(dialog, 9, 3, "否");
    setCell(dialog, 8, 3, "否");
    dialog.ToolButton3Click();
    EXPECT_EQ(read("jxc_xs_ss.ini", "columns9", "Visible"), "是");
    EXPECT_EQ(read("jxc_xs_ss.ini", "columns8", "Visible"), "否");
    EXPECT_TRUE(owner.grid->column(9).visible);
    EXPECT_FALSE(owner.grid->column(8).visible);
}

TEST_F(LayoutDialog, ReportWindowsNameTheFileThroughReportIni) {
    // With an empty file name LayoutOwner::reload falls back to report_ini, so that property
    // decides which file the grid uses.
    LayoutOwner owner("Tfrm_jxc_cg_ydrep", dir.path(), {});
    owner.report_ini = "JXC_CG_YDREP1.ini";
    owner.Action_selectExecute();
    ColumnLayoutDialog dialog(entry("Tfrm_jxc_cg_ydrep_set"), &owner, dir.path());
    dialog.FormShow();
    EXPECT_EQ(cell(dialog, 0, 0), "code");
    setCell(dialog, 0, 1, "报表编码");
    owner.report_ini = "jxc_cg_ydrep1.INI";  // the same file in another spelling
    dialog.ToolButton3Click();
    // The first select is the test's own call, the second comes from the save.
    EXPECT_EQ(owner.calls, QStringList({"select", "select"}));
    EXPECT_EQ(owner.titles().first(), "报表编码");

    owner.report_ini.clear();  // no definition row matched
    // Drops what the earlier save reported, so that a message found after the throw could only
    // belong to the failed one.
    messages.clear();
    EXPECT_THROW(dialog.ToolButton3Click(), tl::ui::IniWriteError);
    EXPECT_TRUE(messages.texts().isEmpty()) << "no 设置成功。 after a failed write";
    EXPECT_EQ(owner.calls.size(), 2) << "and no call-back";
}

TEST_F(LayoutDialog, WithoutItsOwnerOpenTheDialogShowsTheFilesColumns) {
    QFile f(dir.filePath("jxc_cg_rk_select.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[columns0]\nFieldName=dh\nTitle=dh\nWidth=80\n[columns1]\nFieldName=rq\nTitle=rq\nWidth=80\n");
    f.close();
    // Registering a function that returns null enables the entry while there is no window to call
    // back. No LayoutOwner cleans up after it, so the test unregisters the class itself at the
    // end.
    register_layout_owner("Tfrm_jxc_cg_rk_select", [] { return nullptr; });
    ColumnLayoutDialog dialog(entry("Tfrm_jxc_cg_rk_select_set"), nullptr, dir.path());
    dialog.FormShow();
    ASSERT_EQ(dialog.table()->rowCount(), 2);
    setCell(dialog, 1, 1, "日期");
    dialog.ToolButton3Click();
    EXPECT_EQ(read("jxc_cg_rk_select.ini", "columns1", "Title"), "日期");
    unregister_layout_owner("Tfrm_jxc_cg_rk_select");
}

TEST_F(LayoutDialog, OpenedModallyAndHeldInItsInstanceVariable) {
    LayoutOwner owner("Tfrm_h_chong", dir.path(), "h_chong.ini");
    owner.Action_showExecute();
    bool seen = false;
    // Queued before the modal call, which blocks: the timer fires inside the dialog's own event
    // loop, where the dialog can be inspected. Triggering ToolButton4 there ends the loop and lets
    // open_column_layout_dialog return.
    QTimer::singleShot(0, [&] {
        ColumnLayoutDialog* open = column_layout_dialog("Tfrm_h_chong_set");
        seen = open && open->isModal() && open->windowTitle() == "列设置 " && open->parent() == &owner &&
               open->objectName() == "frm_h_chong_set";
        if (open) open->findChild<QAction*>("ToolButton4")->trigger();
    });
    open_column_layout_dialog("Tfrm_h_chong_set", &owner, dir.path());
    EXPECT_TRUE(seen);
    EXPECT_EQ(column_layout_dialog("Tfrm_h_chong_set"), nullptr);
}

}  // namespace
