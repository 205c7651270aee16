/*
 * Builds on the receipt fixture to drive the other receipt and issue windows by their control
 * names. SetUp makes the data module and registers the windows before any test opens one; TearDown
 * closes the window first, then deletes the module. received() goes through openFilled, save and
 * approve, leaving approved stock for later steps.
 */
#include "warehouse_other/in_out_fixture.h"

#include "shell/dm.h"
#include "shell/window_openers.h"
#include "warehouse/dm_jxc_qtchuru.h"
#include "warehouse/register_warehouse.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace tl::test {

void InOutTest::SetUp() {
    ReceiptTest::SetUp();
    if (IsSkipped()) return;
    new tl::warehouse::TDM_JXC_QTCHURU(tl::shell::DM);
    tl::warehouse::register_warehouse();
    for (const char* file : {"rep/jxc_qtru.frf", "rep/jxc_qtchu.frf", "set/jxc_qtru.ini", "set/jxc_qtchu.ini"})
        copy_beside_program(file);
}

void InOutTest::TearDown() {
    closeWindow();
    delete tl::warehouse::DM_JXC_QTCHURU;
    ReceiptTest::TearDown();
}

void InOutTest::setReason(const QString& text) {
    auto* reason = w->findChild<QLineEdit*>("Edit_zhaiyao");
    ASSERT_NE(reason, nullptr);
    reason->setText(text);
}

void InOutTest::openFilled(const QString& windowClass, const QString& inOutKind) {
    // Closing first lets a test call this repeatedly, so each call starts on a freshly opened
    // document.
    closeWindow();
    openWindow(windowClass);
    ASSERT_NE(w, nullptr);
    setReason("样品");
    choose("combox_ckid", "一号仓库");
    choose("combox_churuid", inOutKind);
    choose("combox_bmid", "综合部");
    choose("combox_sellid", "李四");
}

void InOutTest::received(double quantity, double price) {
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    addLine("A2", quantity, price);
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    closeWindow();
}

}  // namespace tl::test
