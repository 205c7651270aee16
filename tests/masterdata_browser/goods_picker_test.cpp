// The browser's picks reach the window that opened it, by its label, and never a
// window that has closed.
#include "masterdata/browser/goods_browser.h"
#include "masterdata/browser/goods_picker.h"
#include "masterdata/dm_zl.h"
#include "masterdata_browser/browser_fixture.h"
#include "platform/ui/forms.h"

#include <QCoreApplication>
#include <QEvent>

namespace tl::test {

using tl::masterdata::DM_ZL;
using tl::masterdata::Tfrm_zl_hp_return;

// Drives the goods browser as an operator would and reads the outcome from the opener window,
// which counts the single and multi picks it gets and keeps the codes in lines. A pick passes from
// the ticked rows to the chosen list in DM_ZL and, on btn_ch_ok, to the opener registered for the
// browser's label; a double click skips the chosen list. The browser closes once a pick has been
// delivered and stays open when nobody took it. The last test needs no database and checks which
// labels and call backs may register.
class GoodsPicker : public BrowserTest {
protected:
    // A closed window is freed by a posted DeferredDelete event. No event loop runs between the
    // steps of a test, so the event is delivered here by hand; until then a QPointer to the window
    // is not null.
    static void freeClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_P(GoodsPicker, MultiPickHandsTheChosenRowsFirstToLastAndCloses) {
    addSampleGoods();
    Tfrm_zl_hp_return* browser = openBrowser("仓库盘点");
    for (const char* code : {"A1", "A2", "A3"}) tick(browser->grid(), code);
    MasterDataTest::click(browser, "btn_ch_xuan");
    // The ticks outlast the first click, so the second appends the same three goods again: the
    // chosen list takes duplicates.
    MasterDataTest::click(browser, "btn_ch_xuan");
    ASSERT_EQ(chosenCodes(), QStringList({"A1", "A2", "A3", "A1", "A2", "A3"}));
    EXPECT_EQ(DM_ZL->adoq_zl_hp_return_ok->value(0, "h_color").toString(), "绿");
    EXPECT_EQ(DM_ZL->adoq_zl_hp_return_ok->value(0, "h_chima").toString(), "大");

    // Two adjacent chosen rows ticked go together; the chosen list stands on its last row.
    tickRow(browser->chosenGrid(), 1);
    // Rows count from zero: taking 1 and 2 out of A1 A2 A3 A1 A2 A3 leaves A1 A1 A2 A3.
    tickRow(browser->chosenGrid(), 2);
    MasterDataTest::click(browser, "btn_ch_fan");
    ASSERT_EQ(chosenCodes(), QStringList({"A1", "A1", "A2", "A3"}));
    // The delivery must start from the first row wherever the cursor stands; reading on from here
    // would hand over only the last A3.
    DM_ZL->adoq_zl_hp_return_ok->last();

    MasterDataTest::click(browser, "btn_ch_ok");
    EXPECT_EQ(frm_test_opener->lines, QStringList({"A1", "A1", "A2", "A3"}));
    EXPECT_TRUE(browser->isClosing());
    EXPECT_EQ(scalar("select count(*) from zl_hp where bit_check<>0").toInt(), 0);
}

TEST_P(GoodsPicker, EmptyChosenListIsStillDelivered) {
    addSampleGoods();
    Tfrm_zl_hp_return* browser = openBrowser();
    MasterDataTest::click(browser, "btn_ch_ok");
    // The counter tells an empty delivery from none at all, since lines would be empty in both
    // cases.
    EXPECT_EQ(frm_test_opener->multiPicks, 1);
    EXPECT_TRUE(frm_test_opener->lines.isEmpty());
    EXPECT_TRUE(browser->isClosing());
}

TEST_P(GoodsPicker, APickForAClosedOpenerGoesNowhereAndTheNextOpenerGetsIt) {
    addSampleGoods();
    Tfrm_zl_hp_return* browser = openBrowser();
    tick(browser->grid(), "A2");
    MasterDataTest::click(browser, "btn_ch_xuan");
    QPointer<TestOpener> first = frm_test_opener;
    first->close();  // waits to be freed: already gone for the browser
    MasterDataTest::click(browser, "btn_ch_ok");
    // The slot is called directly, so the single pick is tried against the closed opener as well
    // as the multi pick above.
    browser->DBGridEh1DblClick();
    EXPECT_EQ(first->multiPicks + first->singlePicks, 0);
    freeClosedWindows();
    ASSERT_TRUE(first.isNull());
    MasterDataTest::click(browser, "btn_ch_ok");
    EXPECT_FALSE(browser->isClosing());

    // Another document opens the browser as it stands and receives the pick.
    EXPECT_EQ(openBrowser("销售出库"), browser);
    EXPECT_EQ(browser->caller_label, "销售出库");
    MasterDataTest::click(browser, "btn_ch_ok");
    // A2 was chosen while the first opener was alive. The chosen list outlives that opener, so the
    // second gets A2 without a new choice.
    EXPECT_EQ(frm_test_opener->lines, QStringList({"A2"}));
    EXPECT_TRUE(browser->isClosing());
}

TEST_P(GoodsPicker, DoubleClickHandsTheCurrentGoodsToEveryLabelButTheProductionTask) {
    addSampleGoods();
    for (const QString& label : tl::masterdata::goods_picker_labels()) {
        Tfrm_zl_hp_return* browser = openBrowser(label);
        DM_ZL->adoq_zl_hp_return->locate("h_code", "A3");
        // recNo serves as the model row, and column 4 keeps the click away from the tick in column
        // 0, which would be no pick.
        const QModelIndex nameCell = browser->grid()->model()->index(DM_ZL->adoq_zl_hp_return->recNo(), 4);
        emit browser->grid()->doubleClicked(nameCell);
        // The production task takes no single pick, so for its label nothing arrives and the
        // browser stays open.
        const bool single = label != "生产任务单";
        EXPECT_EQ(frm_test_opener->lines, single ? QStringList({"A3"}) : QStringList()) << label.toStdString();
        EXPECT_EQ(browser->isClosing(), single) << label.toStdString();
        browser->close();
        frm_test_opener->close();
        // Both windows must really be gone before the next label, or its round would start with
        // the windows of this one.
        freeClosedWindows();
    }
}

TEST_P(GoodsPicker, ADoubleClickOnATickIsNoPick) {
    addSampleGoods();
    Tfrm_zl_hp_return* browser = openBrowser();
    emit browser->grid()->doubleClicked(browser->grid()->model()->index(0, 0));
    EXPECT_EQ(frm_test_opener->singlePicks, 0);
    EXPECT_FALSE(browser->isClosing());
}

TEST_P(GoodsPicker, OpeningWritesTheLogRowUnlessAskedNot) {
    const auto logged = [this] { return scalar("select count(*) from csys_log where neirong='货品资料'").toInt(); };
    openBrowser();
    EXPECT_EQ(logged(), 1);
    tl::masterdata::open_goods_browser(frm_test_opener, "生产任务单", tl::masterdata::PickerLog::None);
    // The count stays at the one row written by the first opening.
    EXPECT_EQ(logged(), 1);
}

TEST(GoodsPickerLabels, OnlyTheProtocolsLabelsAndFittingCallBacksRegister) {
    // A null opener is enough, because each registration below has to be refused.
    QPointer<TestOpener> none;
    const auto single = &TestOpener::Action_zl_hp_fill_xuanzeExecute;
    const auto multi = &TestOpener::Action_zl_hp_fill_xuanze_duoExecute;
    EXPECT_EQ(tl::masterdata::goods_picker_labels().size(), 18);
    EXPECT_THROW(tl::masterdata::register_goods_picker_opener("采购单", none, single, multi), std::logic_error);
    // A known label is refused too when the call backs do not fit it: this one takes no single
    // pick yet is offered one, while the next label lacks the one it needs.
    EXPECT_THROW(tl::masterdata::register_goods_picker_opener("生产任务单", none, single, multi), std::logic_error);
    EXPECT_THROW(tl::masterdata::register_goods_picker_opener("采购入库", none, nullptr, multi), std::logic_error);
    EXPECT_THROW(tl::masterdata::open_goods_browser(nullptr, "采购单"), std::logic_error);
    // Without a registered opener a pick goes nowhere.
    EXPECT_FALSE(tl::masterdata::deliver_goods_pick("采购入库", tl::masterdata::GoodsPick::Multi));
}

TL_ENGINES(GoodsPicker);

}  // namespace tl::test
