// 调价管理: what its filters list, the number list over the date range, and the dialog's
// single and batch changes of the batch cost.
#include "reports_batch_cost/batch_cost_fixture.h"

#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/ui/data_grid.h"
#include "reports/batch_cost_dialog.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tl::test {

namespace {

using tl::reports::Tfrm_pici_tiaojia_mx;

// Sorted, so that comparisons depend on which numbers the box holds and not on their order.
QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    texts.sort();
    return texts;
}

QStringList sorted(QStringList texts) {
    texts.sort();
    return texts;
}

}  // namespace

// Reaches the window's controls by object name, as the dialog steps below also do.
class BatchCostWindowTest : public BatchCostTest {
protected:
    QCheckBox* closedOnly() const { return report->findChild<QCheckBox*>("CheckBox_jz"); }
    QComboBox* numbers() const { return report->findChild<QComboBox*>("combox_dh"); }
    // Double-clicks row `row` of the list and works on the dialog it opens.
    void inDialog(int row, const std::function<void(Tfrm_pici_tiaojia_mx&)>& steps) {
        // Emitting doubleClicked by hand moves no cursor, so the dataset is put on the row first;
        // the dialog shows the dataset's current row.
        report->grid()->dataset()->moveTo(row);
        with_modal<Tfrm_pici_tiaojia_mx>(
            [&] { emit report->grid()->doubleClicked(report->grid()->model()->index(row, 0)); }, steps);
    }
    static void enterPrice(Tfrm_pici_tiaojia_mx& d, const QString& price) {
        d.findChild<QLineEdit*>("Edit_h_pici_dj")->setText(price);
    }
    // Leaves three rows in date order, so rows 0, 1 and 2 are firstReceipt, secondReceipt and
    // otherReceipt; the kind filter drops the opening row that openList also shows.
    void listReceipts() {
        openList();
        set("combox_yw_kind", "采购入库");
        select();
        ASSERT_EQ(shown("dh"), (QStringList{firstReceipt, secondReceipt, otherReceipt}));
    }
};

TEST_P(BatchCostWindowTest, KindClosedFlagAndTextFiltersNarrowTheList) {
    ScriptedMessages script;
    // closed as the period close leaves a document: its header and its batches
    exec("update jxc_cg_rk_zhu set bit_jz=1 where dh=?", {secondReceipt});
    exec("update jxc_kucun set bit_jz=1 where dh=?", {secondReceipt});
    // In date order: 1 March, 2 March 08:00, 2 March 09:00, 4 March. With the closed box unticked
    // the closed receipt is still listed, so ticking it narrows the list and unticking it hides
    // nothing.
    const QStringList all{firstReceipt, opening, secondReceipt, otherReceipt};
    const struct {
        const char* control;
        QString text;
        bool closed;
        QStringList dhs;
        QString clause;  // in the statement run
    } cases[] = {
        {"combox_yw_kind", "", false, all, {}},
        {"combox_yw_kind", "产品进仓", false, {}, "ZH.dh like 'SR%'"},
        {"combox_yw_kind", "采购入库", false, {firstReceipt, secondReceipt, otherReceipt}, "ZH.dh like 'CR%'"},
        {"combox_yw_kind", "初始化", false, {opening}, "ZH.dh like 'CS%'"},
        {"combox_yw_kind", "调价", false, all, {}},
        {"combox_yw_kind", "", true, {secondReceipt}, "ZH.bit_jz =1"},
        {"Edit_hp_info", "螺栓", false, {firstReceipt, secondReceipt}, {}},
        {"Edit_k_name", "13900000000", false, {firstReceipt, secondReceipt, otherReceipt}, {}},
        {"edit_fp_no", "无此票号", false, {}, {}},
    };
    openList();
    for (const auto& c : cases) {
        // Each case starts from a reset window. The reset keeps the kind and sets the dates to the
        // current month, so the kind is cleared and the March dates are entered again before the
        // case's own filter.
        trigger(report, "Action_chong");
        set("combox_yw_kind", "");
        setDates({2024, 3, 1}, {2024, 3, 4});
        set(c.control, c.text);
        closedOnly()->setChecked(c.closed);
        select();
        EXPECT_EQ(shown("dh"), c.dhs) << c.control << " " << c.text.toStdString();
        const QString sql = report->grid()->dataset()->sql();
        // The row check alone could pass by chance, for instance on an empty result, so the
        // filter's clause is also looked for in the statement that ran.
        if (!c.clause.isEmpty()) {
            EXPECT_TRUE(sql.contains(c.clause)) << sql.toStdString();
        }
        if (c.text == "调价") {
            EXPECT_FALSE(sql.contains("ZH.dh like")) << "an unknown kind adds nothing";
        }
    }
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('\n').toStdString();
}

// A receipt names its supplier, a sales return its customer, though both rows share a key,
// and the opening stock none; the partner filter reads whichever side the line has.
TEST_P(BatchCostWindowTest, EachLineNamesThePartnerOfItsOwnSide) {
    ScriptedMessages script;
    // Gives the supplier the customer's key, and the supplier-side batches the same key. A lookup
    // by key alone would then find a partner on both sides, and only the side recorded with the
    // line tells them apart.
    const qint64 customer = id("zl_qy_kehu", "K_code", "K01");
    exec("update zl_qy_gys set autoid=? where K_code='G01'", {customer});
    exec("update jxc_kucun set kid=? where k_side='G'", {customer});
    const QString supplierName = scalar("select K_name from zl_qy_gys where autoid=?", {customer}).toString();
    // Dated 3 March, so it is listed fourth, between secondReceipt and otherReceipt.
    const QString returned = salesReturn("2024-03-03 09:00:00", "A1", "一号仓库", 1, {});
    openList();
    setDates({2024, 3, 1}, {2024, 3, 4});
    select();
    EXPECT_EQ(shown("dh"), (QStringList{firstReceipt, opening, secondReceipt, returned, otherReceipt}));
    EXPECT_EQ(shown("k_name"), (QStringList{supplierName, "", supplierName, "华南商行", supplierName}));
    // Names match on either side and K01 matches by the customer's code; the supplier now sharing
    // that customer's key must not bring its receipts into the first two results.
    for (const auto& [text, dhs] : std::initializer_list<std::pair<QString, QStringList>>{
             {"华南商行", {returned}},
             {"K01", {returned}},
             {supplierName, {firstReceipt, secondReceipt, otherReceipt}}}) {
        trigger(report, "Action_chong");
        setDates({2024, 3, 1}, {2024, 3, 4});
        set("Edit_k_name", text);
        select();
        EXPECT_EQ(shown("dh"), dhs) << text.toStdString();
    }
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('\n').toStdString();
}

// The number list holds the documents dated within both dates, whichever date changes;
// 重录 empties 单号 and keeps 业务 and 结转.
TEST_P(BatchCostWindowTest, NumberListFollowsBothDatesAndResetKeepsKindAndClosedFlag) {
    ScriptedMessages script;
    openList();
    EXPECT_EQ(items(numbers()), sorted({firstReceipt, opening, secondReceipt, otherReceipt}));
    // No query is run between these steps, so the box has to refill on the date change itself.
    // Starting on 2 March drops firstReceipt; ending on 3 March then drops otherReceipt, dated the
    // 4th.
    report->findChild<QDateEdit*>("dtp_begrq")->setDate({2024, 3, 2});
    EXPECT_EQ(items(numbers()), sorted({opening, secondReceipt, otherReceipt}));
    report->findChild<QDateEdit*>("dtp_endrq")->setDate({2024, 3, 3});
    EXPECT_EQ(items(numbers()), sorted({opening, secondReceipt}));

    set("combox_dh", secondReceipt);
    set("combox_yw_kind", "采购入库");
    closedOnly()->setChecked(true);
    trigger(report, "Action_chong");
    EXPECT_EQ(numbers()->currentText(), "");
    EXPECT_EQ(report->findChild<QComboBox*>("combox_yw_kind")->currentText(), "采购入库");
    EXPECT_TRUE(closedOnly()->isChecked());
    // The reset puts the dates on the first and last day of the current month, not back on the
    // dates openList entered.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(report->findChild<QDateEdit*>("dtp_begrq")->date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(report->findChild<QDateEdit*>("dtp_endrq")->date(),
              QDate(today.year(), today.month(), today.daysInMonth()));
}

TEST_P(BatchCostWindowTest, SaveAsksThenChangesTheCurrentRowAndMovesOn) {
    ScriptedMessages script;
    openList();
    const QString before = ledger();
    // Row 2 of the unfiltered list is secondReceipt, after firstReceipt and the opening row.
    inDialog(2, [&](Tfrm_pici_tiaojia_mx& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("DBEdit3")->text(), secondReceipt);
        EXPECT_EQ(d.findChild<QLineEdit*>("Edit_h_pici_dj")->text(), "0");
        // Text that is no number is stopped by the dialog before it asks anything, so one message
        // appears. A price of -5 passes that check, is confirmed, and comes back refused by the
        // procedure, whose text follows the failure notice.
        enterPrice(d, "7.5元");
        click(&d, "BitBtn1");
        EXPECT_EQ(script.texts(), QStringList{"新成本进价格式不正确,正确格式为0.00"});
        script.clear();
        enterPrice(d, "-5");
        script.answer(true);
        click(&d, "BitBtn1");
        EXPECT_EQ(script.texts(), (QStringList{"真的要执行此操作吗？", "执行失败！新成本进价不能小于0。"}));
        EXPECT_EQ(ledger(), before) << "a cost below zero changes nothing";
        script.clear();
        enterPrice(d, "7.5");
        script.answer(false);
        click(&d, "BitBtn1");
        EXPECT_EQ(script.texts(), QStringList{"真的要执行此操作吗？"});
        EXPECT_EQ(ledger(), before) << "No changes nothing";
        EXPECT_EQ(d.focusWidget()->objectName(), "BitBtn4") << "and still moves on to 下一条";
        script.clear();
        // Answering No moved only the focus, not the row: one step back from secondReceipt is the
        // opening row, and one step forward returns to it. The last save therefore changes
        // secondReceipt.
        click(&d, "BitBtn3");
        EXPECT_EQ(d.findChild<QLineEdit*>("DBEdit3")->text(), opening) << "上一条";
        click(&d, "BitBtn4");
        EXPECT_EQ(d.findChild<QLineEdit*>("DBEdit3")->text(), secondReceipt) << "下一条";
        script.answer(true);
        click(&d, "BitBtn1");
    });
    EXPECT_EQ(script.texts(), (QStringList{"真的要执行此操作吗？", "执行成功！"}));
    EXPECT_DOUBLE_EQ(batchCost(secondReceipt), 7.5);
    EXPECT_DOUBLE_EQ(batchCost(firstReceipt), 5);
}

// 批量保存 asks nothing and changes every row listed in one transaction: when one row
// fails (its receipt no longer approved), the rows before it keep their cost too.
TEST_P(BatchCostWindowTest, BatchSaveChangesEveryRowOrNone) {
    ScriptedMessages script;
    listReceipts();
    // The price typed on row 0 goes to all three receipts, and a text that is no number is refused
    // before any row is touched.
    inDialog(0, [&](Tfrm_pici_tiaojia_mx& d) {
        enterPrice(d, "四");
        click(&d, "BitBtn5");
        EXPECT_EQ(script.texts(), QStringList{"新成本进价格式应为数值！"});
        script.clear();
        enterPrice(d, "4");
        click(&d, "BitBtn5");
    });
    EXPECT_EQ(script.texts(), QStringList{"执行成功！"});
    for (const QString& dh : {firstReceipt, secondReceipt, otherReceipt})
        EXPECT_DOUBLE_EQ(batchCost(dh), 4) << dh.toStdString();
    // Record numbers count from 0 here, so 2 is the third and last of the receipts.
    EXPECT_EQ(report->grid()->dataset()->recNo(), 2) << "the cursor stays on the last row";

    script.clear();
    // Withdraws approval from the last listed receipt without querying again, so the list still
    // holds its row and the two rows before it are tried first.
    tl::db::call(*tl::shell::DM->adoc_main, "jxc_cg_rk_zhu_en_f",
                 {otherReceipt, tl::shell::cur_uid, "2024-03-05 09:00:00"});
    // Taken after the withdrawal, which itself removes the receipt's batch, so any later
    // difference comes from the batch save. The first two batches must still cost 4, not 9.
    const QString before = ledger();
    inDialog(0, [&](Tfrm_pici_tiaojia_mx& d) {
        enterPrice(d, "9");
        click(&d, "BitBtn5");
    });
    EXPECT_EQ(script.texts(), QStringList{"执行失败！单据“" + otherReceipt + "”未审核，明细没有入库批次。"})
        << "the refusal says why";
    EXPECT_EQ(script.shown().last().icon, tl::ui::Icon::Information);
    EXPECT_EQ(ledger(), before);
}

// A role that may only look opens the dialog from the list's row, but changes no cost: 保存
// by a click and by Enter from 新成本进价, and 批量保存, each refused naming the 修改 right,
// before anything is asked.
TEST_P(BatchCostWindowTest, ALookOnlyRoleChangesNoCostWhicheverWayItSaves) {
    ScriptedMessages script;
    // These flags are global to the program, so the test sets them back at its end.
    tl::shell::cur_bit_add = tl::shell::cur_bit_edit = tl::shell::cur_bit_del = false;
    listReceipts();
    const QString before = ledger();
    // Real mouse events need a window on screen with its rows laid out, unlike the signal inDialog
    // emits.
    report->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report));
    tl::ui::DataGrid* grid = report->grid();
    const QRect row = grid->visualRect(grid->model()->index(1, 1));
    with_modal<Tfrm_pici_tiaojia_mx>(
        [&] {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row.center());  // a double click follows a press
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row.center());
        },
        [&](Tfrm_pici_tiaojia_mx& d) {
            EXPECT_EQ(d.findChild<QLineEdit*>("DBEdit3")->text(), secondReceipt);
            auto* price = d.findChild<QLineEdit*>("Edit_h_pici_dj");
            price->selectAll();
            QTest::keyClicks(price, "99");
            QTest::mouseClick(d.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
            // Key presses go by focus, which needs the dialog to be the active window. The first
            // Enter moves from the price to the save button and the second presses it.
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            price->setFocus();
            QTest::keyClick(price, Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget()->objectName(), "BitBtn1");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::mouseClick(d.findChild<QPushButton*>("BitBtn5"), Qt::LeftButton);
        });
    // One refusal for each of the three attempts and nothing else, so no confirmation was shown in
    // between.
    EXPECT_EQ(script.texts(), QStringList(3, "您没有“修改”的权限。"));
    EXPECT_EQ(ledger(), before);
    tl::shell::cur_bit_add = tl::shell::cur_bit_edit = tl::shell::cur_bit_del = true;
}

// A derived fixture is a test suite of its own, so it needs its own list of engines besides the
// one for BatchCostTest.
TL_ENGINES(BatchCostWindowTest);

}  // namespace tl::test
