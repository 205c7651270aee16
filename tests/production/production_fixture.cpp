/*
 * Builds the production tests on the receipt fixture and drives the windows to make the documents
 * they start from. The data modules are made before the windows are registered, and the open
 * window is closed before they are deleted. The helpers share the one window w: each closes it
 * before opening its own, and purchased and issued leave none open.
 */
#include "production/production_fixture.h"

#include "production/dm_jxc_ly.h"
#include "production/dm_shengchan.h"
#include "production/register_production.h"
#include "shell/dm.h"

#include <gtest/gtest.h>

namespace tl::test {

void ProductionTest::SetUp() {
    ReceiptTest::SetUp();
    // A skip in the base SetUp returns from that function only, so it is checked here before
    // anything is made.
    if (IsSkipped()) return;
    new tl::production::TDM_JXC_LY(tl::shell::DM);
    new tl::production::TDM_SHENGCHAN(tl::shell::DM);
    tl::production::register_production();
    for (const char* file : {"rep/JXC_ling.frf", "rep/JXC_ltui.frf", "rep/jxc_scrk.frf", "set/jxc_ling.ini",
                             "set/jxc_ltui.ini", "set/jxc_scrk.ini", "set/jxc_ling_select.ini"})
        copy_beside_program(file);
}

void ProductionTest::TearDown() {
    closeWindow();
    delete tl::production::DM_JXC_LY;
    delete tl::production::DM_SHENGCHAN;
    ReceiptTest::TearDown();
}

void ProductionTest::openFilled(const QString& windowClass) {
    closeWindow();
    openWindow(windowClass);
    ASSERT_NE(w, nullptr);
    choose("combox_bmid", "综合部");
    choose("combox_sellid", "李四");
    choose("combox_ckid", "一号仓库");
}

void ProductionTest::purchased(const QString& code, double quantity, double price) {
    closeWindow();
    openReceipt();
    fillHeader();
    addLine(code, quantity, price);
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    closeWindow();
}

QString ProductionTest::issued(const QVector<std::pair<QString, double>>& lines) {
    openFilled("Tfrm_jxc_ling_zhu");
    for (const auto& [code, quantity] : lines) addLine(code, quantity, 1);
    // ASSERT_ macros need a void function, so these checks are EXPECT_: after a failure the steps
    // go on and a number is still returned.
    EXPECT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
    const QString dh = text("edit_dh");
    closeWindow();
    return dh;
}

}  // namespace tl::test
