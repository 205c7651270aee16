// The POS hand-over along the operator's whole path: the lines picked and typed from the
// keyboard, saved, approved (its lines then take nothing typed), printed and exported,
// found again in its list, which prints and exports it too; every figure the same on
// screen, in print and in the workbook.
#include "doclist/document_list_window.h"
#include "doclist/document_lists.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform_report/report_fixture.h"
#include "platform_xlsx/exported_workbook.h"
#include "pos/handover_window.h"
#include "pos/pos_fixture.h"
#include "shell/report_functions.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/grid_typing.h"
#include "support/message_script_guard.h"
#include "support/shipped_files.h"

#include <QComboBox>
#include <QDate>
#include <QTest>

namespace tl::test {
namespace {

using tl::pos::Tfrm_pos_jk_zhu;

// Opens the window as the active one and types into whichever cell is current, so a test can
// follow the cursor as Enter moves it.
class HandoverPath : public PosTest {
protected:
    void SetUp() override {
        PosTest::SetUp();
        // A skip in the base set-up only returns from that function, so it has to be looked for
        // again here before more is prepared.
        if (IsSkipped()) return;
        tl::shell::register_report_functions();
        for (const char* file : {"rep/pos交款管理.frf", "rep/pos单据查询.frf"}) copy_beside_program(file);
    }
    // Null when the window is not of this class or does not become active in time; without an
    // active window the focus and key steps would not work.
    Tfrm_pos_jk_zhu* openActive() {
        auto* w = qobject_cast<Tfrm_pos_jk_zhu*>(tl::shell::open_registered_window("Tfrm_pos_jk_zhu", nullptr));
        if (!w) return nullptr;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) ? w : nullptr;
    }
    // Opens the current cell's editor, picks or types `text` there and presses Enter.
    static void enterInCell(tl::ui::DataGrid* grid, const QString& text) {
        grid->setFocus();
        grid->edit(grid->currentIndex());
        QWidget* editor = grid->indexWidget(grid->currentIndex());
        // The assertion leaves this helper alone, not the test that called it.
        ASSERT_NE(editor, nullptr) << "no editor in column " << grid->currentColumn();
        // A cell with a list gets its text through the combo box, a plain one through the line
        // edit.
        if (auto* box = qobject_cast<QComboBox*>(editor)) box->setCurrentText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setText(text);
        // The key goes to the editor, not the grid. Enter also moves on to the next cell, and
        // successive calls rely on that, as they choose no cell themselves.
        QTest::keyClick(editor, Qt::Key_Return);
    }
    static void expectNoErrorText(const QString& printed) {
        for (const QString& error : tl::report::test::kErrorTexts)
            EXPECT_FALSE(printed.contains(error)) << printed.toStdString();
    }
};

TEST_P(HandoverPath, TypedApprovedPrintedExportedAndReopenedFromItsList) {
    ScriptedMessages script;
    Tfrm_pos_jk_zhu* w = openActive();
    ASSERT_NE(w, nullptr);
    tl::ui::DataGrid* lines = w->grid();
    auto* outlet = control<QComboBox>(w, "combox_jwid");
    outlet->setCurrentText("分店");
    outlet->setFocus();
    // Enter here starts the first line at its account, the cell the next call fills.
    QTest::keyClick(outlet, Qt::Key_Return);
    enterInCell(lines, "现金");
    enterInCell(lines, "转账");
    type_and_enter(*lines, 0, "je", "300.25");
    enterInCell(lines, "早班");
    // Left in place, it would be row 1, the row where the second line's amount is typed below.
    lines->dataset()->remove();  // the line Enter started past the memo
    trigger(w, "Action_rowadd");
    enterInCell(lines, "银行");
    enterInCell(lines, "转账");
    type_and_enter(*lines, 1, "je", "200");
    control(w, "Edit_zhaiyao")->setText("周一");
    trigger(w, "Action_save");
    ASSERT_EQ(status(w), "保存成功");
    const QString dh = control(w, "edit_dh")->text();
    // 300.25 and 200 typed on the two lines make the stored total of 500.25.
    EXPECT_EQ(scalar("select je from pos_jk_zhu where dh=?", {dh}).toDouble(), 500.25);

    // The answer is queued before the approval is triggered, because the question comes up while
    // the action runs.
    script.answer(true);
    trigger(w, "Action_en");
    ASSERT_EQ(status(w), "审核成功");
    lines->setFocus();
    // Column 2 is the amount, where a digit would open an editor on a line still open to typing.
    lines->setCurrentIndex(lines->model()->index(0, 2));
    QTest::keyClick(lines, '9');
    EXPECT_EQ(lines->indexWidget(lines->currentIndex()), nullptr) << "an approved line opens no editor";
    // Enter in the last line's memo is what started a new line earlier, so this is the cell to try
    // it from.
    lines->setCurrentIndex(lines->model()->index(1, 3));
    QTest::keyClick(lines, Qt::Key_Return);
    EXPECT_EQ(lines->dataset()->recordCount(), 2) << "nor does Enter add one";
    // Neither key may leave a change behind, even one that shows no editor and adds no line.
    EXPECT_FALSE(lines->dataset()->hasPendingChanges());

    const QString printed =
        tl::report::test::printed_text(w->windowTitle() + " " + dh, [&] { trigger(w, "Action_print"); });
    expectNoErrorText(printed);
    // The 200 typed is printed with two decimals, and the total of 500.25 appears both in figures
    // and in words.
    for (const QString& shown : {dh, QStringLiteral("分店"), QStringLiteral("300.25"), QStringLiteral("200.00"),
                                 QStringLiteral("500.25"), QStringLiteral("伍佰圆贰角伍分"), QStringLiteral("早班"),
                                 QStringLiteral("王明"), QStringLiteral("周一"), tl::shell::cur_username})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
    // Row 1 holds the headings, so the two lines are rows 2 and 3 with their amounts in column C.
    const tl::xlsx::test::Sheet sheet = tl::xlsx::test::exported_first_sheet([&] { trigger(w, "Action_excel"); });
    EXPECT_EQ(sheet.cells.value("A2"), "现金");
    EXPECT_EQ(sheet.cells.value("C1"), "金额");
    EXPECT_EQ(sheet.cells.value("C2").toDouble(), 300.25);
    EXPECT_EQ(sheet.cells.value("C3").toDouble(), 200);

    // Starting a new document first means that what the window shows afterwards must come from the
    // list, not from the one just saved.
    trigger(w, "Action_add");
    trigger(w, "Action_select");
    tl::doclist::DocumentListWindow* list = tl::doclist::document_list("Tfrm_pos_jk_select");
    ASSERT_NE(list, nullptr);
    // The two lines must give a single row, which is then the one Action_ok opens.
    ASSERT_EQ(list->grid()->dataset()->recordCount(), 1);
    trigger(list, "Action_ok");
    EXPECT_EQ(control(w, "edit_dh")->text(), dh);
    EXPECT_EQ(outlet->currentText(), "分店");
    EXPECT_EQ(control(w, "Edit_zhaiyao")->text(), "周一");
    EXPECT_EQ(lines->dataset()->recordCount(), 2);

    const QString listed = tl::report::test::printed_text(list->windowTitle(), [&] { trigger(list, "Action_print"); });
    expectNoErrorText(listed);
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // No dates were chosen in the list, so the printed period is expected to run from today to
    // today.
    for (const QString& shown : {dh, today + " 至 " + today, QStringLiteral("500.25"), tl::shell::cur_username})
        EXPECT_TRUE(listed.contains(shown)) << shown.toStdString() << "\n" << listed.toStdString();
    const tl::xlsx::test::Sheet listSheet = tl::xlsx::test::exported_first_sheet([&] { trigger(list, "Action_excel"); });
    // In the list's workbook a row is a whole hand-over: its number in column A and its total, not
    // a line's amount, in column E.
    EXPECT_EQ(listSheet.cells.value("A2"), dh);
    EXPECT_EQ(listSheet.cells.value("E2").toDouble(), 500.25);
}

TL_ENGINES(HandoverPath);

}  // namespace
}  // namespace tl::test
