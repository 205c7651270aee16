// Receivables and payables along the operator's whole path on the demo set: the opening
// amounts typed, goods received and delivered on credit, a receipt typed from the keyboard
// against the delivery, partly, with a discount, printed, exported and reopened from its
// list; a supplier paid ahead and in cash; the partner reports' movements and balances
// after each step; and what the operator may not do meanwhile.
#include "doclist/document_list_window.h"
#include "doclist/document_lists.h"
#include "money/journal_queries.h"
#include "money/prepayment_editor.h"
#include "money/prepayment_windows.h"
#include "money/settlement_windows.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform_report/report_fixture.h"
#include "platform_xlsx/exported_workbook.h"
#include "program_windows/window_walk.h"
#include "reports/report_window.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "support/documents/document_driver.h"
#include "support/filter_controls.h"
#include "support/grid_typing.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace tl::test {
namespace {

class SettlementPath : public RegisteredWindowsTest, public DocumentDriver {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        signInToDemoRows();
    }
    void TearDown() override {
        closeWindow();
        RegisteredWindowsTest::TearDown();
    }

    // Types `text` into the focused control (nothing when null) and presses Enter there.
    static void typeAndEnter(const QString& text) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        if (!text.isNull()) {
            if (auto* box = qobject_cast<QComboBox*>(at); box && box->lineEdit()) box->lineEdit()->selectAll();
            else if (auto* edit = qobject_cast<QLineEdit*>(at)) edit->selectAll();
            for (const QChar c : text)  // as an input method hands over each character
                QTest::sendKeyEvent(QTest::Click, at, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Types `text` into the grid's current cell, the grid taking the focus first as a click
    // gives it, the first key opening the cell's editor, and presses Enter.
    static void typeInGrid(tl::ui::DataGrid* grid, const QString& text) {
        if (!grid->indexWidget(grid->currentIndex())) grid->setFocus();
        for (const QChar c : text) {
            QWidget* editor = grid->indexWidget(grid->currentIndex());
            QTest::keyClick(editor ? editor : grid, c.toLatin1());
        }
        QWidget* editor = grid->indexWidget(grid->currentIndex());
        QTest::keyClick(editor ? editor : grid, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    static QWidget* openActive(const char* windowClass) {
        QWidget* w = tl::shell::open_registered_window(windowClass, nullptr);
        if (!w) return nullptr;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) ? w : nullptr;
    }
    static void trigger(QWidget* w, const char* action) {
        auto* a = w->findChild<QAction*>(action);
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }
    static QString status(QWidget* w) { return w->findChild<QLabel*>("Panel_err")->text(); }
    double number(const QString& sql, const QVariantList& params = {}) { return scalar(sql, params).toDouble(); }
    double cash() {
        const tl::money::JournalQuery q = tl::money::account_balances({QDate(2999, 12, 31), "现金", {}});
        for (const QVariantList& row : tl::shell::DM->adoc_main->select(q.sql, q.params).rows)
            if (row.value(0).toString() == "现金") return row.value(1).toDouble();
        return 0;
    }

    // A goods document of A001 from 一号仓 typed in `window`, saved and approved on credit:
    // its number.
    QString approvedOnCredit(const QString& window, const QString& partner, double quantity, double price) {
        openWindow(window);
        choose("combox_kid", partner);
        choose("combox_ckid", "一号仓");
        addLine("A001", quantity, price);
        EXPECT_EQ(save(), "保存成功");
        const QString dh = text("edit_dh");
        approve();
        EXPECT_EQ(w->statusText(), "审核成功");
        closeWindow();
        return dh;
    }
    // 120 pieces of A001 received from G01 at 12.5 on credit: the receipt's number.
    QString receiveOnCredit() { return approvedOnCredit("Tfrm_jxc_cg_rk_zhu", "G01-华东茶叶有限公司", 120, 12.5); }
    // The goods received, and 24 of them delivered to K01 at 18 on credit: the delivery's
    // number.
    QString deliverOnCredit() {
        receiveOnCredit();
        return approvedOnCredit("Tfrm_jxc_xs_ck_zhu", "K01-城西便利店", 24, 18);
    }

    // A partner's rows in the payable or receivable report: its movements as "kind added
    // taken-off set-against", and its balance as "opening added taken-off closing".
    struct Report {
        QStringList moves;
        QString balance;
    };
    Report partnerReport(const char* windowClass, const char* balanceType, const QString& code) {
        auto* report = qobject_cast<tl::reports::ReportWindow*>(tl::shell::open_registered_window(windowClass, nullptr));
        Report r;
        if (!report) return r;
        const auto read = [report, &code](const QStringList& fields) {
            if (report->isFetching()) QSignalSpy(report, &tl::reports::ReportWindow::rowsArrived).wait(10000);
            QStringList rows;
            tl::db::Dataset& ds = *report->grid()->dataset();
            for (int i = 0; i < ds.recordCount(); ++i) {
                if (ds.value(i, "k_code").toString() != code) continue;
                QStringList texts;
                for (const QString& f : fields) {
                    bool isNumber = false;
                    const double v = ds.value(i, f).toString().toDouble(&isNumber);
                    texts << (isNumber ? QString::number(v) : ds.value(i, f).toString());
                }
                rows << texts.join(' ');
            }
            return rows;
        };
        set_control(report, "combox_rep", "明细表");
        trigger(report, "Action_select");
        r.moves = read({"yw_kind", "je_zj", "je_js", "cd_je"});
        set_control(report, "combox_rep", balanceType);
        trigger(report, "Action_select");
        r.balance = read({"qc_je", "je_zj", "je_js", "qm_je"}).join('|');
        report->close();
        return r;
    }
    Report receivables() { return partnerReport("Tfrm_jxc_xs_ssrep", "客户余额", "K01"); }
    Report payables() { return partnerReport("Tfrm_jxc_cg_yyrep", "供应商余额", "G01"); }

    // Types `amount` as the opening amount of the partner named `name` in the window.
    void typeOpening(const char* windowClass, const QString& name, const QString& amount) {
        QWidget* openings = tl::shell::open_registered_window(windowClass, nullptr);
        ASSERT_NE(openings, nullptr);
        auto* rows = openings->findChild<tl::ui::DataGrid*>("DBGrid1");
        int row = -1;
        for (int r = 0; r < rows->dataset()->recordCount(); ++r)
            if (rows->dataset()->value(r, "k_Name").toString() == name) row = r;
        ASSERT_GE(row, 0) << name.toStdString();
        type_and_enter(*rows, row, "qc_je", amount);
        trigger(openings, "Action_save");
        openings->close();
    }
};

TEST_P(SettlementPath, AReceiptTypedAgainstADeliveryOnCreditAddsUpEverywhere) {
    ScriptedMessages script;

    typeOpening("Tfrm_csh_zl_qy_kehu", "城西便利店", "300");
    EXPECT_EQ(script.texts(), QStringList{"保存成功！"});
    script.clear();
    EXPECT_EQ(number("select qc_je from zl_qy_kehu where K_code='K01'"), 300);

    const QString delivery = deliverOnCredit();
    EXPECT_EQ(number("select ws_je from jxc_xs_ck_zhu where dh=?", {delivery}), 432);
    Report before = receivables();
    EXPECT_EQ(before.moves.join('|').toStdString(), "销售出库 432 0 0") << "the opening amount is before the day";
    EXPECT_EQ(before.balance.toStdString(), "300 432 0 732");

    // The receipt typed from the keyboard: the header's chain, then the delivery's number in
    // the new line, a discount of 32 and 300 received, and a note.
    auto* pay = qobject_cast<tl::money::SettlementWindow*>(openActive("Tfrm_jxc_xs_ss_zhu"));
    ASSERT_NE(pay, nullptr);
    pay->findChild<QComboBox*>("combox_kid")->setFocus();
    typeAndEnter("K01-城西便利店");
    typeAndEnter("应收冲款");
    typeAndEnter({});  // 终止帐月 as proposed
    typeAndEnter("现金");
    typeAndEnter("现金");
    typeAndEnter("FP9");
    tl::ui::DataGrid* grid = pay->grid();
    ASSERT_EQ(grid->dataset()->recordCount(), 1) << "Enter in 发票号码 starts the first line";
    ASSERT_EQ(grid->currentColumn(), 0);
    typeInGrid(grid, delivery);
    EXPECT_EQ(script.texts(), QStringList{});
    EXPECT_EQ(grid->dataset()->field("yw_dh").asString(), delivery);
    EXPECT_EQ(grid->dataset()->field("ws_je").asDouble(), 432);
    EXPECT_EQ(grid->dataset()->field("fk_je").asDouble(), 432) << "the whole outstanding amount is proposed";
    ASSERT_EQ(grid->currentColumn(), 7);
    typeInGrid(grid, "32");
    typeInGrid(grid, "300");
    typeInGrid(grid, "m1");
    EXPECT_EQ(grid->dataset()->recordCount(), 2) << "Enter in the note starts the next line";
    trigger(pay, "Action_save");
    EXPECT_EQ(status(pay), "引用单号为空或不正确,请重新选择");
    trigger(pay, "Action_rowdel");
    trigger(pay, "Action_save");
    ASSERT_EQ(status(pay), "保存成功");
    const QString receipt = pay->number();
    EXPECT_EQ(grid->footerText(7).toDouble(), 32);
    EXPECT_EQ(grid->footerText(8).toDouble(), 300);
    script.answer(true);
    trigger(pay, "Action_en");
    ASSERT_EQ(status(pay), "审核成功");
    EXPECT_EQ(number("select ws_je from jxc_xs_ck_zhu where dh=?", {delivery}), 100);
    EXPECT_EQ(cash(), 300);
    ASSERT_EQ(grid->dataset()->recordCount(), 1);
    EXPECT_EQ(grid->dataset()->field("ss_je").asDouble(), 332) << "the source's figures as they are now";
    EXPECT_EQ(grid->dataset()->field("ws_je").asDouble(), 100);

    const Report settled = receivables();
    EXPECT_EQ(settled.moves.join('|').toStdString(), "销售出库 432 0 0|应收冲款 0 332 0");
    EXPECT_EQ(settled.balance.toStdString(), "300 432 332 400");

    // Printed and exported as the screen shows it.
    const QString printed =
        tl::report::test::printed_text(pay->windowTitle() + " " + receipt, [&] { trigger(pay, "Action_print"); });
    for (const QString& shown : {delivery, QString("K01-城西便利店"), QString("现金"), QString("32.00"),
                                 QString("300.00"), QString("m1"), QString("叁佰圆整")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
    const tl::xlsx::test::Sheet sheet =
        tl::xlsx::test::exported_first_sheet([&] { trigger(pay, "Action_excel"); });
    EXPECT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    EXPECT_EQ(sheet.cells.value("A2"), delivery);
    EXPECT_EQ(sheet.cells.value("E2").toDouble(), 432);
    EXPECT_EQ(sheet.cells.value("F2").toDouble(), 332);
    EXPECT_EQ(sheet.cells.value("G2").toDouble(), 100);
    EXPECT_EQ(sheet.cells.value("H2").toDouble(), 32);
    EXPECT_EQ(sheet.cells.value("I2").toDouble(), 300);
    EXPECT_EQ(sheet.cells.value("J2"), "m1");

    // The delivery a receipt settles stays approved; a second receipt beyond what is left
    // is refused at approval and changes nothing.
    openWindow("Tfrm_jxc_xs_ck_zhu");
    showDocument(delivery);
    script.clear();
    run("tb_bit_shf");
    EXPECT_EQ(script.texts(), QStringList{"本数据存在应收冲款中使用，请删除应付后才能操作。"});
    EXPECT_EQ(number("select bit_en from jxc_xs_ck_zhu where dh=?", {delivery}), 1);
    closeWindow();
    pay->activateWindow();  // back to the receipt, as the operator comes back to it
    ASSERT_TRUE(QTest::qWaitForWindowActive(pay));
    trigger(pay, "Action_add");
    pay->findChild<QComboBox*>("combox_kid")->setCurrentText("K01-城西便利店");
    pay->findChild<QComboBox*>("combox_bit_yf")->setCurrentText("应收冲款");
    pay->findChild<QComboBox*>("combox_zhid")->setCurrentText("现金");
    pay->findChild<QComboBox*>("combox_fsid")->setCurrentText("现金");
    trigger(pay, "Action_rowadd");
    typeInGrid(grid, delivery);
    EXPECT_EQ(grid->dataset()->field("fk_je").asDouble(), 100);
    grid->setCurrentColumn(8);
    typeInGrid(grid, "150");
    trigger(pay, "Action_save");
    ASSERT_EQ(status(pay), "保存成功");
    script.answer(true);
    trigger(pay, "Action_en");
    EXPECT_TRUE(status(pay).contains("超过未结金额50.00")) << status(pay).toStdString();
    EXPECT_EQ(number("select ws_je from jxc_xs_ck_zhu where dh=?", {delivery}), 100);
    EXPECT_EQ(cash(), 300);
    script.answer(true);
    trigger(pay, "Action_del");
    EXPECT_TRUE(pay->number().isEmpty());
    EXPECT_EQ(number("select count(*) from jxc_xs_ss_zhu"), 1);

    // Reopened from its list, the receipt shows what was typed; reversed, the delivery
    // owes all of it again and the report says so.
    trigger(pay, "Action_select");
    tl::doclist::DocumentListWindow* list = tl::doclist::document_list("Tfrm_jxc_xs_ss_select");
    ASSERT_NE(list, nullptr);
    trigger(list, "Action_select");
    ASSERT_EQ(list->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(list->grid()->dataset()->field("je").asDouble(), 300);
    trigger(list, "Action_ok");
    EXPECT_EQ(pay->number(), receipt);
    EXPECT_EQ(pay->findChild<QLineEdit*>("edit_fp_no")->text(), "FP9");
    ASSERT_EQ(grid->dataset()->recordCount(), 1);
    EXPECT_EQ(grid->dataset()->field("zk_je").asDouble(), 32);
    EXPECT_EQ(grid->dataset()->field("fk_je").asDouble(), 300);
    EXPECT_EQ(grid->dataset()->field("memo").asString(), "m1");
    script.answer(true);
    trigger(pay, "tb_bit_shf");
    ASSERT_EQ(status(pay), "反审核成功");
    EXPECT_EQ(number("select ws_je from jxc_xs_ck_zhu where dh=?", {delivery}), 432);
    EXPECT_EQ(cash(), 0);
    const Report reversed = receivables();
    EXPECT_EQ(reversed.moves, before.moves);
    EXPECT_EQ(reversed.balance, before.balance);
}

// G01 is owed 200 from before and 1,500 for a receipt; 500 paid ahead is set against the
// receipt with 50 let off, and 600 paid in cash: it is owed 550, as the payable report
// says, and the prepayment stays while a settlement draws on it.
TEST_P(SettlementPath, ASupplierPaidAheadAndInCashIsOwedWhatTheReportSays) {
    ScriptedMessages script;
    typeOpening("Tfrm_csh_zl_qy_gys", "华东茶叶有限公司", "200");
    const QString receipt = receiveOnCredit();

    auto* prepayments =
        qobject_cast<tl::money::PrepaymentListWindow*>(tl::shell::open_registered_window("Tfrm_jxc_cg_yf_zhu", nullptr));
    ASSERT_NE(prepayments, nullptr);
    with_modal<tl::money::PrepaymentEditor>([&] { trigger(prepayments, "Action_add"); },
                                            [&](tl::money::PrepaymentEditor& e) {
                                                e.findChild<QComboBox*>("combox_kid")->setCurrentText("G01-华东茶叶有限公司");
                                                e.findChild<QComboBox*>("combox_zhid")->setCurrentText("现金");
                                                e.findChild<QComboBox*>("combox_fsid")->setCurrentText("现金");
                                                e.findChild<QLineEdit*>("Edit_je")->setText("500");
                                                e.findChild<QPushButton*>("btn_save")->click();
                                                EXPECT_EQ(status(&e), "保存成功");
                                                script.answer(true);
                                                e.findChild<QPushButton*>("btn_en")->click();
                                                EXPECT_EQ(status(&e), "审核成功");
                                            });
    EXPECT_EQ(cash(), -500);
    const QString paidAhead = scalar("select dh from jxc_cg_yf_zhu").toString();
    const QString printed = tl::report::test::printed_text(prepayments->windowTitle() + " " + paidAhead,
                                                           [&] { trigger(prepayments, "Action_print"); });
    for (const char* shown : {"G01-华东茶叶有限公司", "现金", "500.00", "伍佰圆整"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(shown))) << shown << "\n" << printed.toStdString();
    const tl::xlsx::test::Sheet listed =
        tl::xlsx::test::exported_first_sheet([&] { trigger(prepayments, "Action_excel"); });
    EXPECT_EQ(listed.cells.value("C2"), "G01-华东茶叶有限公司");
    EXPECT_EQ(listed.cells.value("E1"), "金额");
    EXPECT_EQ(listed.cells.value("E2").toDouble(), 500);

    auto* pay = qobject_cast<tl::money::SettlementWindow*>(tl::shell::open_registered_window("Tfrm_jxc_cg_yy_zhu", nullptr));
    ASSERT_NE(pay, nullptr);
    tl::ui::DataGrid* grid = pay->grid();
    const auto settle = [&](const char* type, const char* discount, const char* paid) {
        trigger(pay, "Action_add");
        pay->findChild<QComboBox*>("combox_kid")->setCurrentText("G01-华东茶叶有限公司");
        pay->findChild<QComboBox*>("combox_bit_yf")->setCurrentText(type);
        pay->findChild<QComboBox*>("combox_zhid")->setCurrentText("现金");
        pay->findChild<QComboBox*>("combox_fsid")->setCurrentText("现金");
        trigger(pay, "Action_rowadd");
        typeInGrid(grid, receipt);
        typeInGrid(grid, discount);
        typeInGrid(grid, paid);
        trigger(pay, "Action_save");
        EXPECT_EQ(status(pay), "保存成功");
        script.answer(true);
        trigger(pay, "Action_en");
        return status(pay);
    };
    EXPECT_EQ(settle("预付冲应付", "50", "500"), "审核成功");
    EXPECT_EQ(number("select ws_je from jxc_cg_rk_zhu where dh=?", {receipt}), 950);
    EXPECT_EQ(cash(), -500) << "setting a prepayment against a receipt moves no money";
    EXPECT_TRUE(settle("预付冲应付", "0", "100").contains("供应商的预付款不足，还差100.00。"))
        << status(pay).toStdString();
    script.answer(true);
    trigger(pay, "Action_del");
    EXPECT_EQ(settle("应付冲款", "0", "600"), "审核成功");
    EXPECT_EQ(number("select ws_je from jxc_cg_rk_zhu where dh=?", {receipt}), 350);
    EXPECT_EQ(cash(), -1100);

    const Report owed = payables();
    EXPECT_EQ(owed.moves.join('|').toStdString(), "采购入库 1500 0 0|预付款 0 500 0|预付冲应付 0 50 500|应付冲款 0 600 0");
    EXPECT_EQ(owed.balance.toStdString(), "200 1500 1150 550") << "the opening 200 and the receipt's 350 left";

    // The prepayment a settlement drew on is not taken back.
    trigger(prepayments, "Action_select");
    script.clear();
    script.answer(true);
    trigger(prepayments, "tb_bit_shf");
    EXPECT_EQ(number("select bit_en from jxc_cg_yf_zhu"), 1) << script.texts().join('|').toStdString();
    EXPECT_EQ(cash(), -1100);
}

TL_ENGINES(SettlementPath);

}  // namespace
}  // namespace tl::test
