// The production documents' size-colour members: products received by matrix, materials
// issued by matrix within the stock of each colour and size, and brought back by matrix.
#include "production/production_fixture.h"
#include "sizecolour/size_colour_steps.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

using namespace size_colour;
using tl::sizecolour::SizeColourDialog;

// Drives three production documents in turn over one goods item kept by colour and size, each
// starting from the stock the one before left. Each is filled, saved and approved, its split by
// colour and size typed into the matrix dialog before or after the save. Approval comes last, and
// the stock per cell is read after it.
class ProductionSizeColour : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // A skip in the base SetUp does not end this one, so it must return before touching the
        // goods.
        if (IsSkipped()) return;
        keepBySizeAndColour("A2");
    }
    void TearDown() override {
        closeWindow();
        dropDataModule();
        ProductionTest::TearDown();
    }
    // The matrix of the shown document's current line, with the caption of its kind.
    void withMatrix(const QString& caption, const std::function<void(SizeColourDialog&)>& steps) {
        size_colour::withMatrix(w, "Tfrm_" + w->kind().key + "_cc", [&](SizeColourDialog& d) {
            EXPECT_EQ(d.windowTitle(), caption);
            steps(d);
        });
    }
    void approved() {
        approve();
        ASSERT_EQ(w->statusText(), "审核成功");
    }
};

TEST_P(ProductionSizeColour, ReceivedIssuedAndReturnedByMatrix) {
    openFilled("Tfrm_jxc_scrk_zhu");
    w->findChild<QCheckBox*>("CheckBox2")->setChecked(false);  // the goods, not a task
    addLine("A2", 1, 5);
    withMatrix("产品入仓-颜色尺码", [](SizeColourDialog& d) {
        type(d, "红", "M", "2");
        type(d, "蓝", "L", "3");
        confirmCells(d);
        EXPECT_FALSE(d.isVisible()) << error(d).toStdString();
    });
    ASSERT_EQ(save(), "保存成功");
    approved();
    EXPECT_EQ(cellStock("A2"), "红M2,蓝L3");

    openFilled("Tfrm_jxc_ling_zhu");
    addLine("A2", 1, 5);
    ASSERT_EQ(save(), "保存成功");
    // Kept now because the return opened later takes its lines over from this number.
    const QString issue = text("edit_dh");
    withMatrix("领用颜色尺码", [](SizeColourDialog& d) {
        type(d, "红", "M", "3");
        confirmCells(d);
        // Only 2 of 红M were received, so 3 is refused and the dialog stays open for the
        // correction.
        EXPECT_EQ(error(d), "//红M库存:2");
        type(d, "红", "M", "2");
        type(d, "蓝", "L", "1");
        confirmCells(d);
        EXPECT_FALSE(d.isVisible()) << error(d).toStdString();
    });
    EXPECT_EQ(cells("jxc_ling_cc", issue), "红M2,蓝L1");
    // The matrix total replaces the 5 entered on the line: 2 + 1 = 3.
    EXPECT_EQ(line(0, "jy_h_sl").toDouble(), 3);
    approved();
    // 红M falls to 2 - 2 = 0 and drops out of the list; 蓝L is 3 - 1 = 2.
    EXPECT_EQ(cellStock("A2"), "蓝L2");

    openFilled("Tfrm_jxc_ltui_zhu");
    takeOverFrom(issue);
    ASSERT_EQ(save(), "保存成功");
    withMatrix("退还管理-颜色尺码", [](SizeColourDialog& d) {
        type(d, "红", "M", "1");
        type(d, "蓝", "L", "1");
        confirmCells(d);
        EXPECT_FALSE(d.isVisible()) << error(d).toStdString();
    });
    EXPECT_EQ(line(0, "jy_h_sl").toDouble(), 2);
    approved();
    // The return adds to what the issue left: 红M 0 + 1, 蓝L 2 + 1.
    EXPECT_EQ(cellStock("A2"), "红M1,蓝L3");
}

TL_ENGINES(ProductionSizeColour);

}  // namespace
}  // namespace tl::test
