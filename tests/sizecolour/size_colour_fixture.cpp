/*
 * Each test gets a database where A2 is already kept by size and colour, and helpers that reach
 * the matrix through the open window `w`.
 */
#include "sizecolour/size_colour_fixture.h"

#include <gtest/gtest.h>

namespace tl::test {

using tl::sizecolour::SizeColourDialog;

void SizeColourTest::SetUp() {
    InOutTest::SetUp();
    // A skip in the base SetUp does not end this one, so it must return itself.
    if (IsSkipped()) return;
    keepBySizeAndColour("A2");
}

void SizeColourTest::TearDown() {
    closeWindow();
    dropDataModule();
    InOutTest::TearDown();
}

void SizeColourTest::withMatrix(const std::function<void(SizeColourDialog&)>& steps) {
    size_colour::withMatrix(w, "Tfrm_" + w->kind().key + "_cc", steps);
}

void SizeColourTest::receivedByMatrix(const QVector<std::tuple<QString, QString, QString>>& entered) {
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    // The quantity 1 is a placeholder: confirmed cells of 2, 3 and 3 make it 8.
    addLine("A2", 1, 5);
    withMatrix([&](SizeColourDialog& d) {
        for (const auto& [colour, size, quantity] : entered) type(d, colour, size, quantity);
        confirmCells(d);
        EXPECT_FALSE(d.isVisible()) << error(d).toStdString();
    });
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    closeWindow();
}

}  // namespace tl::test
