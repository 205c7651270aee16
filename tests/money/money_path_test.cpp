// A money document along the operator's whole path: typed from the keyboard, saved,
// approved and reversed, the account balances read after each, reopened from its list,
// printed and exported; every figure the same on screen, in print, in the workbook and in
// the balances.
#include "doclist/document_list_window.h"
#include "doclist/document_lists.h"
#include "money/money_document_window.h"
#include "money/money_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform_report/report_fixture.h"
#include "platform_xlsx/exported_workbook.h"
#include "shell/admin/period_close.h"
#include "shell/dm.h"
#include "shell/report_functions.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"
#include "support/shipped_files.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

namespace tl::test {
namespace {

using Balances = QMap<QString, double>;

// typeAndEnter sends its keys to whatever holds the focus, so it needs a window that openActive
// has made active. A failed ASSERT inside it leaves only the helper; the test itself runs on to
// its next check.
class MoneyPath : public MoneyTest {
protected:
    void SetUp() override {
        MoneyTest::SetUp();
        if (IsSkipped()) return;
        tl::shell::register_report_functions();
        // The print forms and list settings of the bank transfer and of the balances; a test of
        // another document copies its own.
        for (const char* file :
             {"rep/A银行存取款.frf", "rep/A银行存取款查询.frf", "rep/A账户余额表.frf", "set/a_bank_select.ini"})
            copy_beside_program(file);
    }

    // Types `text` into the focused control and presses Enter there.
    static void typeAndEnter(const QString& text) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        // A null text, which a bare {} gives, presses Enter alone and leaves the field's content
        // as it is.
        if (!text.isNull()) {
            // Selecting everything makes the first character replace the old content: "-50" typed
            // over "0" gives "-50", not "0-50".
            if (auto* box = qobject_cast<QComboBox*>(at)) box->lineEdit()->selectAll();
            else if (auto* edit = qobject_cast<QLineEdit*>(at)) edit->selectAll();
            // Chinese characters have no key code of their own, so each is sent as text under
            // Key_unknown.
            for (const QChar c : text)  // as an input method hands over each character
                QTest::sendKeyEvent(QTest::Click, at, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // The focus is asked for again, because the typing may have moved it away from the widget
        // it started in.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Types `text` where the grid has its focus (opening the cell's editor with the first
    // key, as the operator does) and presses Enter.
    static void typeInGrid(tl::ui::DataGrid* grid, const QString& text) {
        // The editor is looked up for every character, since the first key goes to the grid and
        // may open one: of "m1", the m goes to the grid and the 1 to the editor it opened.
        // toLatin1 limits the text to Latin-1 characters such as digits and plain letters.
        for (const QChar c : text) {
            QWidget* editor = grid->indexWidget(grid->currentIndex());
            QTest::keyClick(editor ? editor : grid, c.toLatin1());
        }
        // Looked up once more, because a text of one character opens its editor only with the last
        // key of the loop.
        QWidget* editor = grid->indexWidget(grid->currentIndex());
        QTest::keyClick(editor ? editor : grid, Qt::Key_Return);
    }

    // The window as the menu opens it, active, so that the keys typed reach it; null when it
    // did not open or never became active.
    static QWidget* openActive(const char* windowClass) {
        QWidget* w = tl::shell::open_registered_window(windowClass, nullptr);
        if (!w) return nullptr;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) ? w : nullptr;
    }

    // The workbook the window's 导出 writes, read back (and removed).
    static tl::xlsx::test::Sheet exported(QWidget* w) {
        const tl::xlsx::test::Sheet sheet = tl::xlsx::test::exported_first_sheet([&] { trigger(w, "Action_excel"); });
        // An EXPECT does not return, so after a failed export the caller still gets a sheet and
        // its own checks fail as well.
        EXPECT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
        return sheet;
    }

    // The balances the 账户余额表 window shows for today, with its footer's total.
    Balances shownBalances(double* total = nullptr) {
        // Action_select is triggered on each call, so the rows are those of the moment and a test
        // can compare the balances before and after an approval.
        QWidget* w = tl::shell::open_registered_window("Tfrm_a_rijiyu", nullptr);
        trigger(w, "Action_select");
        auto* grid = w->findChild<tl::ui::DataGrid*>("DBGridEh1");
        Balances rows;
        tl::db::Dataset& ds = *grid->dataset();
        // Rows are keyed by account name, which lets a test compare the whole window with a
        // literal map; an account missing or too many fails the comparison just as a wrong amount
        // does.
        for (int r = 0; r < ds.recordCount(); ++r)
            rows[ds.value(r, "zhname").toString()] = ds.value(r, "je_yu").toDouble();
        if (total) *total = grid->footerText(1).toDouble();
        return rows;
    }
};

// The order of the steps matters: the balances are read before approval, after it and after the
// reversal, then the document is approved again and the window emptied, so that what is reopened
// later can come only from what was stored.
TEST_P(MoneyPath, ABankTransferTypedApprovedReversedReopenedPrintedAndExported) {
    ScriptedMessages script;
    QWidget* w = openActive("Tfrm_a_bank_zhu");
    ASSERT_NE(w, nullptr);
    control<QComboBox>(w, "combox_zhid_c")->setFocus();
    // Each Enter moves one field on: account out, amount, account in, invoice number, memo,
    // department, employee. The two empty calls leave the last two boxes as the window filled
    // them.
    typeAndEnter("现金");
    typeAndEnter("1234.5");
    typeAndEnter("银行");
    typeAndEnter("FP01");
    typeAndEnter("存现");
    typeAndEnter({});
    typeAndEnter({});  // Enter in 经办人员 saves
    ASSERT_EQ(status(w), "保存成功");
    const QString dh = control(w, "edit_dh")->text();
    EXPECT_EQ(scalar("select je from a_bank_zhu where dh=?", {dh}).toDouble(), 1234.5);
    EXPECT_EQ(shownBalances(), Balances{}) << "nothing moves before approval";

    // The answer has to be queued before the action, because the question comes up while trigger
    // is still running.
    script.answer(true);
    trigger(w, "Action_en");
    ASSERT_EQ(status(w), "审核成功");
    // Starts at -1 so that a total that was never written cannot pass for the expected 0.
    double total = -1;
    // One approval moves the same amount twice, out of one account and into the other: -1234.5 +
    // 1234.5 = 0.
    EXPECT_EQ(shownBalances(&total), (Balances{{"现金", -1234.5}, {"银行", 1234.5}}));
    EXPECT_EQ(total, 0);

    script.answer(true);
    trigger(w, "tb_bit_shf");
    ASSERT_EQ(status(w), "反审核成功");
    // An empty map, not two accounts at 0: once reversed, the transfer leaves no balance row
    // behind.
    EXPECT_EQ(shownBalances(), Balances{});
    // Approved a second time, so that the document reopened, printed and exported below is an
    // approved one.
    script.answer(true);
    trigger(w, "Action_en");

    // Reopened from its list, the document shows what was typed.
    trigger(w, "Action_add");
    // The empty number proves that the window has let go of the document before the list brings it
    // back.
    EXPECT_TRUE(control(w, "edit_dh")->text().isEmpty());
    trigger(w, "Action_select");
    tl::doclist::DocumentListWindow* list = tl::doclist::document_list("Tfrm_a_bank_select");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->grid()->dataset()->recordCount(), 1);
    // Footer columns count from 0, so column 4 is the amount, the same column the workbook holds
    // as E.
    EXPECT_EQ(list->grid()->footerText(4).toDouble(), 1234.5);
    auto* memo = list->findChild<QLineEdit*>("Edit_zhaiyao");
    ASSERT_NE(memo, nullptr);
    // The memo stored is 存现, so 取 finds nothing and 存 finds it by a part of the text. The matching
    // case comes last because Action_ok below needs the row in the list.
    for (const auto& [typed, rows] : {std::pair{"取", 0}, std::pair{"存", 1}}) {
        memo->setText(typed);
        trigger(list, "Action_select");
        EXPECT_EQ(list->grid()->dataset()->recordCount(), rows) << typed;
    }
    // Action_ok in the list loads its current row into the document window, which the checks that
    // follow read field by field.
    trigger(list, "Action_ok");
    EXPECT_EQ(control(w, "edit_dh")->text(), dh);
    EXPECT_EQ(control<QComboBox>(w, "combox_zhid_c")->currentText(), "现金");
    EXPECT_EQ(control<QComboBox>(w, "combox_zhid_r")->currentText(), "银行");
    EXPECT_EQ(control(w, "edit_je")->text().toDouble(), 1234.5);
    EXPECT_EQ(control(w, "edit_fp_no")->text(), "FP01");
    EXPECT_EQ(control(w, "Edit_zhaiyao")->text(), "存现");
    EXPECT_EQ(control<QComboBox>(w, "Combox_sellid")->currentText(), "王明");
    EXPECT_FALSE(control(w, "Edit_shid")->text().isEmpty());

    const QString printed =
        tl::report::test::printed_text(w->windowTitle() + " " + dh, [&] { trigger(w, "Action_print"); });
    // The print formats what the screen holds: 1234.5 appears as 1234.50 and again in capitals, as
    // 1234 yuan and 5 jiao.
    for (const char* shown : {"现金", "银行", "1234.50", "壹仟贰佰叁拾肆圆伍角", "FP01", "存现", "王明"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(shown))) << shown << "\n" << printed.toStdString();
    const QString listed = tl::report::test::printed_text(list->windowTitle(), [&] { trigger(list, "Action_print"); });
    EXPECT_TRUE(listed.contains(dh)) << listed.toStdString();
    EXPECT_EQ(listed.count("1234.50"), 2) << "the row and the total\n" << listed.toStdString();

    const tl::xlsx::test::Sheet sheet = exported(list);
    // Row 1 of the workbook holds the headings, so the only document stands in row 2.
    EXPECT_EQ(sheet.cells.value("A2"), dh);
    EXPECT_EQ(sheet.cells.value("E1"), "金额");
    EXPECT_EQ(sheet.cells.value("E2").toDouble(), 1234.5);
}

// A freshly opened window holds no amount, so a save asks for one; 增加 starts a document at
// 0, which saves. A negative amount is saved as typed and, approved, moves the money the
// other way: the balances still add up to nothing, and the print says so in capitals.
TEST_P(MoneyPath, ABankTransferOfNothingOrOfANegativeAmountIsSavedAndTheBalancesAddUp) {
    ScriptedMessages script;
    QWidget* w = openActive("Tfrm_a_bank_zhu");
    ASSERT_NE(w, nullptr);
    // Fills the transfer through the keyboard alone. A null amount presses Enter in the amount box
    // without touching it, which is how the window's own starting value gets tested.
    const auto typeTransfer = [&](const QString& amount) {
        control<QComboBox>(w, "combox_zhid_c")->setFocus();
        typeAndEnter("现金");
        typeAndEnter(amount);
        typeAndEnter("银行");
        // Four fields are left after the account in: invoice number, memo, department and
        // employee.
        for (int field = 0; field < 4; ++field) typeAndEnter({});  // the last Enter, in 经办人员, saves
    };
    EXPECT_TRUE(control(w, "edit_je")->text().isEmpty());
    // Run before any 增加, while the amount box is still empty; the count of 0 shows that the
    // refused save stored no row.
    typeTransfer({});
    EXPECT_EQ(status(w), "金额格式为0.00");
    EXPECT_EQ(scalar("select count(*) from a_bank_zhu").toInt(), 0);

    // The documents stay approved from one round to the next, so `after` is the running balance.
    // The first round moves 0; in the second, cash goes to 0 - (-50) = 50 and the bank to 0 +
    // (-50) = -50.
    const struct {
        QString amount;  // typed over what 增加 put there; null: left at its 0
        Balances after;
        const char* capitals;
    } transfers[] = {{{}, {{"现金", 0}, {"银行", 0}}, "零"}, {"-50", {{"现金", 50}, {"银行", -50}}, "负伍拾圆整"}};
    for (const auto& t : transfers) {
        SCOPED_TRACE(t.capitals);
        trigger(w, "Action_add");
        EXPECT_EQ(control(w, "edit_je")->text(), "0");
        typeTransfer(t.amount);
        ASSERT_EQ(status(w), "保存成功");
        const QString dh = control(w, "edit_dh")->text();
        // A null amount converts to 0, the same figure 增加 put in the box, so one comparison serves
        // both rounds.
        EXPECT_EQ(scalar("select je from a_bank_zhu where dh=?", {dh}).toDouble(), t.amount.toDouble());
        script.answer(true);
        trigger(w, "Action_en");
        ASSERT_EQ(status(w), "审核成功");
        EXPECT_EQ(balance("现金"), t.after["现金"]);
        EXPECT_EQ(balance("银行"), t.after["银行"]);
        const QString printed =
            tl::report::test::printed_text(w->windowTitle() + " " + dh, [&] { trigger(w, "Action_print"); });
        EXPECT_TRUE(printed.contains(QString::fromUtf8(t.capitals))) << printed.toStdString();
    }
    double total = -1;
    // The balances window has to agree with the query read by balance() in the loop, and its total
    // stays at 50 - 50 = 0.
    EXPECT_EQ(shownBalances(&total), (Balances{{"现金", 50}, {"银行", -50}}));
    EXPECT_EQ(total, 0);
}

// A month closed from the menu's dialog freezes the money documents dated in it, whatever
// way the window tries to write into it: a new document dated there, a save, an approval, a
// reversal and a delete each say why and change nothing; reopened, each works again.
TEST_P(MoneyPath, AClosedMonthRefusesEveryWriteOfTheMoneyWindowsUntilReopened) {
    ScriptedMessages script;
    const QDate inside(2026, 3, 10);
    auto* w =
        qobject_cast<tl::money::MoneyDocumentWindow*>(tl::shell::open_registered_window("Tfrm_a_bank_zhu", nullptr));
    ASSERT_NE(w, nullptr);
    // Saves a new transfer dated inside the month to be closed and returns its number. It has to
    // run while the month is open, as it expects the save to succeed.
    const auto transfer = [&](const char* amount) {
        trigger(w, "Action_add");
        control<QDateEdit>(w, "dtp_rq")->setDate(inside);
        control<QComboBox>(w, "combox_zhid_c")->setCurrentText("现金");
        control<QComboBox>(w, "combox_zhid_r")->setCurrentText("银行");
        control(w, "edit_je")->setText(amount);
        trigger(w, "Action_save");
        EXPECT_EQ(status(w), "保存成功");
        return w->number();
    };
    // Two documents are prepared, since a reversal needs an approved one and an approval, a save
    // and a delete need an open one.
    const QString approved = transfer("100");
    script.answer(true);
    trigger(w, "Action_en");
    const QString open = transfer("40");
    // Loads a stored document by its number, replacing whatever the window shows, typed changes
    // included.
    const auto show = [&](const QString& dh) {
        control(w, "edit_dh")->setText(dh);
        w->Action_showExecute();
    };
    // Ordered by number, so that two readings can be compared row by row.
    const auto state = [&] {
        return tl::shell::DM->adoc_main->select("select dh, je, bit_en from a_bank_zhu order by dh").rows;
    };

    // Serves both dialogs, which share their control names. Each is passed as a temporary and so
    // built directly in the parameter, without a copy, and its button is clicked without the
    // dialog being run. The `template` keyword is needed because the dialog's type is deduced.
    const auto closeOrReopen = [&](auto dialog) {
        dialog.template findChild<QDateEdit*>("dtp_rq")->setDate(QDate(2026, 3, 31));
        script.answer(true);
        dialog.template findChild<QPushButton*>("btn_ok")->click();
        EXPECT_EQ(script.texts().last(), "执行成功！");
    };
    closeOrReopen(tl::shell::Tfrm_jiezhang(nullptr));
    // Taken after the close and before the first refused write, so any difference later is the
    // work of a write that should have failed.
    const auto before = state();
    const QString closed = QStringLiteral("本数据已经结帐，如要操作请进行反结帐。");

    show(approved);
    script.answer(true);
    trigger(w, "tb_bit_shf");
    EXPECT_EQ(status(w), "反审核失败,请重新操作：" + closed);
    EXPECT_TRUE(w->approved());
    show(open);
    script.answer(true);
    trigger(w, "Action_en");
    EXPECT_EQ(status(w), "审核失败,请重新操作：" + closed);
    // The 45 stays on the screen only; the stored amount remains 40.
    control(w, "edit_je")->setText("45");
    trigger(w, "Action_save");
    EXPECT_EQ(status(w), "保存失败：" + closed);
    script.answer(true);
    trigger(w, "Action_del");
    // A refused delete is reported in a message box, where the other refusals appear in the status
    // line.
    EXPECT_EQ(script.texts().last(), closed);
    EXPECT_EQ(control(w, "edit_dh")->text(), open) << "the refused delete leaves the document shown";
    trigger(w, "Action_add");
    control<QDateEdit>(w, "dtp_rq")->setDate(inside);
    control<QComboBox>(w, "combox_zhid_c")->setCurrentText("现金");
    control<QComboBox>(w, "combox_zhid_r")->setCurrentText("银行");
    control(w, "edit_je")->setText("7");
    trigger(w, "Action_save");
    EXPECT_EQ(status(w), "保存失败：" + closed);
    EXPECT_TRUE(w->number().isEmpty()) << "no number is taken";
    EXPECT_EQ(state(), before);
    // Only the approved 100 counts; the open 40 has moved nothing.
    EXPECT_EQ(balance("银行", QDate(2026, 3, 31)), 100);

    closeOrReopen(tl::shell::Tfrm_jiezhang_fan(nullptr));
    show(approved);
    script.answer(true);
    trigger(w, "tb_bit_shf");
    EXPECT_EQ(status(w), "反审核成功");
    // Loading the document again drops the 45 typed during the close, so the amount approved is
    // the stored 40.
    show(open);
    script.answer(true);
    trigger(w, "Action_en");
    EXPECT_EQ(status(w), "审核成功");
    // The 100 is reversed and the 40 approved, which leaves 40.
    EXPECT_EQ(balance("银行", QDate(2026, 3, 31)), 40);
}

// An expense of two lines typed from the keyboard: the lines' total is the same on screen,
// in the document's print and workbook, in its list and in the account's balance.
TEST_P(MoneyPath, AnExpenseTypedFromTheKeyboardAddsUpTheSameEverywhere) {
    // bit_sh = 0 marks an expense kind. Both kinds are stored before the window opens, and their
    // codes are what the lines are typed with.
    exec("insert into zl_shzhi (pid, code, name, kmid, bit_sh, bit_en) values (0, '100201', '房租', 0, 0, 1)");
    exec("insert into zl_shzhi (pid, code, name, kmid, bit_sh, bit_en) values (0, '100202', '水电', 0, 0, 1)");
    for (const char* file : {"rep/A费用开支.frf", "rep/A费用开支查询.frf", "set/a_fykz_select.ini", "set/a_fykz.ini"})
        copy_beside_program(file);
    ScriptedMessages script;
    auto* w = qobject_cast<tl::money::MoneyDocumentWindow*>(openActive("Tfrm_a_fykz_zhu"));
    ASSERT_NE(w, nullptr);
    // Enter goes from the customer to the account, the payment method and the invoice number, and
    // from there into the first line of the grid.
    control<QComboBox>(w, "combox_kid")->setFocus();
    typeAndEnter("K01-华南商行");
    typeAndEnter("银行");
    typeAndEnter("转账");
    typeAndEnter("F9");
    auto* grid = w->findChild<tl::ui::DataGrid*>("DBGridEh1");
    ASSERT_EQ(grid->currentColumn(), 0);
    // A line takes three entries, the kind's code, the amount and the memo, with Enter moving on
    // after each.
    typeInGrid(grid, "100201");
    typeInGrid(grid, "1200.5");
    typeInGrid(grid, "m1");
    EXPECT_EQ(grid->currentColumn(), 0) << "Enter in the memo starts the next line";
    typeInGrid(grid, "100202");
    // The second line's memo is left alone: Enter there would start a third line, and the document
    // is to have two.
    typeInGrid(grid, "99.25");
    EXPECT_EQ(script.texts(), QStringList{});
    trigger(w, "Action_save");
    ASSERT_EQ(status(w), "保存成功");
    const QString dh = w->number();
    // 1200.5 + 99.25 = 1299.75, the figure looked for in every place below.
    EXPECT_EQ(grid->footerText(2).toDouble(), 1299.75);
    EXPECT_EQ(scalar("select je from a_fykz_zhu where dh=?", {dh}).toDouble(), 1299.75);
    script.answer(true);
    trigger(w, "Action_en");
    ASSERT_EQ(status(w), "审核成功");
    grid->setCurrentIndex(grid->model()->index(0, 3));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->dataset()->recordCount(), 2) << "an approved document takes no new line";
    // An expense has one side only: it lowers the bank by its total and no other account gains.
    EXPECT_EQ(shownBalances(), (Balances{{"银行", -1299.75}}));
    QWidget* balances = tl::shell::open_registered_window("Tfrm_a_rijiyu", nullptr);
    const QString balancesPrinted =
        tl::report::test::printed_text(balances->windowTitle(), [&] { trigger(balances, "Action_print"); });
    EXPECT_EQ(balancesPrinted.count("-1299.75"), 2) << "the account and the total\n" << balancesPrinted.toStdString();
    // B2 is the balance of the first account, under the headings in row 1.
    EXPECT_EQ(exported(balances).cells.value("B2").toDouble(), -1299.75);

    const QString printed =
        tl::report::test::printed_text(w->windowTitle() + " " + dh, [&] { trigger(w, "Action_print"); });
    for (const char* shown : {"房租", "1200.50", "m1", "水电", "99.25", "1299.75", "华南商行", "F9"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(shown))) << shown << "\n" << printed.toStdString();
    const tl::xlsx::test::Sheet lines = exported(w);
    EXPECT_EQ(lines.cells.value("C1"), "金额");
    EXPECT_EQ(lines.cells.value("C2").toDouble(), 1200.5);
    EXPECT_EQ(lines.cells.value("C3").toDouble(), 99.25);

    // Typed after the approval and never saved, so the memo found after Action_add can only have
    // been kept by the window itself.
    control(w, "Edit_zhaiyao")->setText("月费");
    trigger(w, "Action_add");
    EXPECT_TRUE(w->number().isEmpty());
    EXPECT_EQ(grid->dataset()->recordCount(), 0);
    EXPECT_EQ(control(w, "edit_fp_no")->text(), "F9") << "a new expense keeps the invoice number typed";
    EXPECT_EQ(control(w, "Edit_zhaiyao")->text(), "月费") << "and the memo";
    trigger(w, "Action_select");
    tl::doclist::DocumentListWindow* list = tl::doclist::document_list("Tfrm_a_fykz_select");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(list->grid()->footerText(5).toDouble(), 1299.75);
    const QString listed = tl::report::test::printed_text(list->windowTitle(), [&] { trigger(list, "Action_print"); });
    EXPECT_EQ(listed.count("1299.75"), 2) << "the row and the total\n" << listed.toStdString();
    trigger(list, "Action_ok");
    EXPECT_EQ(w->number(), dh);
    EXPECT_EQ(control<QComboBox>(w, "combox_kid")->currentText(), "K01-华南商行");
    EXPECT_EQ(control(w, "edit_fp_no")->text(), "F9");
    ASSERT_EQ(grid->dataset()->recordCount(), 2);
    // The kind was typed as the code 100201; its name coming back shows that the line was stored
    // with the right kind.
    EXPECT_EQ(grid->dataset()->value(0, "kind_name").toString(), "房租");
    EXPECT_EQ(grid->dataset()->value(0, "memo").toString(), "m1");
    EXPECT_EQ(grid->dataset()->value(1, "je").toDouble(), 99.25);
    EXPECT_EQ(grid->footerText(2).toDouble(), 1299.75);
}

TL_ENGINES(MoneyPath);

}  // namespace
}  // namespace tl::test
