// Goods kept by batch come in under the number the clerk types into 批号: on a receipt the
// item's batches show beside the cell and the keys stay in it. A kind that issues takes a
// batch in stock from the list, which takes the keys.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "purchasing_receipt/receipt_fixture.h"
#include "shell/dm.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace tl::test {

class BatchEntry : public ReceiptTest {
protected:
    void SetUp() override {
        ReceiptTest::SetUp();
        if (IsSkipped()) return;
        exec("update zl_hp set bit_ph=1 where h_code='B1'");
    }

    // A line of B1, 2 at 5, its cell 批号 current in the window made active.
    void startBatchLine(const QString& windowClass) {
        openWindow(windowClass);
        fillHeader();
        addLine("B1", 2, 5);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        tl::ui::DataGrid* grid = w->grid();
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, w->columnOf("h_pihao")));
    }

    // Keys typed one by one wherever the focus is, as the operator types them.
    static void typeKeys(const QString& keys) {
        for (const QChar key : keys) {
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
            QCoreApplication::processEvents();
        }
    }

    QWidget* batchList() const { return w->findChild<QWidget*>("DBGridEh_zl_ph"); }
};

TEST_P(BatchEntry, AReceiptKeepsTheNumberTypedBesideItsBatches) {
    // an earlier batch of B1 in stock, which the list shows
    startBatchLine("Tfrm_jxc_cg_rk_zhu");
    setLine("h_pihao", "P2025");
    typeAndEnter("h_yxrq", "2027-06-30");
    ASSERT_EQ(save(), "保存成功");
    approve();
    closeWindow();

    startBatchLine("Tfrm_jxc_cg_rk_zhu");
    typeKeys("P2026");
    ASSERT_NE(batchList(), nullptr);
    EXPECT_TRUE(batchList()->isVisible());
    EXPECT_FALSE(batchList()->hasFocus());
    EXPECT_EQ(tl::shell::DM->adoq_zl_ph_tishi->field("h_pihao").asString(), "P2025");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(batchList()->isVisible());
    EXPECT_EQ(currentField(), "h_scrq");
    typeAndEnter("h_yxrq", "2027-12-31");
    ASSERT_EQ(save(), "保存成功");
    EXPECT_EQ(scalar("select h_pihao from jxc_cg_rk_mx where dh=?", {w->number()}).toString(), "P2026");
}

TEST_P(BatchEntry, AReturnPicksItsBatchFromTheList) {
    startBatchLine("Tfrm_jxc_cg_th_zhu");
    typeKeys("P");
    ASSERT_NE(batchList(), nullptr);
    EXPECT_TRUE(batchList()->isVisible());
    EXPECT_TRUE(batchList()->hasFocus());
}

TL_ENGINES(BatchEntry);

}  // namespace tl::test
