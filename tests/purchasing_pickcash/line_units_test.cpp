// A receipt of two boxes of A1 (twelve to the box) and six pieces of A2, as its grid shows
// it: the totals of quantities in two units, the prices of a line in its own unit, and the
// same grid after the receipt is settled in cash.
#include "doccash/cash_dialog.h"
#include "platform/ui/data_grid.h"
#include "purchasing_pickcash/pickcash_fixture.h"
#include "support/message_script_guard.h"

#include <QLineEdit>
#include <QPushButton>

namespace tl::test {

class LineUnits : public PickCashTest {
protected:
    // Two boxes of A1 at 360 a box, 10 % off; six A2 at 30 each.
    QString boxesAndPieces() {
        fillHeader();
        addLine("A1", 2, 360);
        typeAndEnter("zk_bl", "90");
        addLine("A2", 6, 30);
        EXPECT_EQ(save(), "保存成功");
        return text("edit_dh");
    }
    QString shown(int row, const char* field) const {
        const int column = w->columnOf(field);
        return w->grid()->model()->index(row, column).data().toString();
    }
    QString footer(const char* field) const { return w->grid()->footerText(w->columnOf(field)); }
    bool visible(const char* field) const { return w->grid()->column(w->columnOf(field)).visible; }
    // What the grid shows of the figures this test is about.
    QString figures() const {
        return QStringList{footer("jy_h_sl"),
                           footer("h_sl"),
                           shown(0, "jy_h_dj"),
                           shown(0, "h_dj"),
                           shown(0, "zk_dj"),
                           shown(1, "zk_dj"),
                           visible("h_sl") ? "基本数量" : "-",
                           visible("h_dj") ? "基本单价" : "-"}
            .join(' ');
    }
    void settleInCash() {
        with_modal<tl::doccash::CashDialog>([this] { run("Action_xk"); },
                                            [](tl::doccash::CashDialog& d) {
                                                ScriptedMessages script;
                                                script.answer(true);
                                                d.findChild<QPushButton*>("BitBtn1")->click();
                                                EXPECT_EQ(script.texts(),
                                                          QStringList{"真的要现款结算吗？请确认数据是否正确"});
                                            });
    }
};

TEST_P(LineUnits, TotalsSumOneUnitAndPricesShowInTheLinesUnitBeforeAndAfterCashSettlement) {
    openReceipt();
    const QString dh = boxesAndPieces();
    // 数量 adds no boxes to pieces; 基本数量 adds 24 and 6. A1's prices in boxes: 360, and
    // 324 after the discount; its base price 30. A2 is in pieces throughout.
    const QString expected = " 30 360 30 324 30 基本数量 基本单价";
    EXPECT_EQ(figures(), expected);
    EXPECT_EQ(scalar("select zk_dj from jxc_cg_rk_mx where dh=? and jy_h_sl=2", {dh}).toDouble(), 27)
        << "kept per base unit, as the minimum-price check reads it";

    settleInCash();
    EXPECT_EQ(scalar("select bit_en from jxc_cg_rk_zhu where dh=?", {dh}).toInt(), 1);
    EXPECT_EQ(figures(), expected);
    showDocument(dh);
    EXPECT_EQ(figures(), expected);
}

TEST_P(LineUnits, OneUnitHasItsTotalAndATypedPriceIsKeptPerBaseUnit) {
    openReceipt();
    fillHeader();
    addLine("A1", 2, 360);
    addLine("A1", 1, 360);
    EXPECT_EQ(footer("jy_h_sl"), "3");
    EXPECT_EQ(footer("h_sl"), "36");
    const QModelIndex price = w->grid()->model()->index(1, w->columnOf("zk_dj"));
    w->grid()->model()->setData(price, "300");
    EXPECT_EQ(line(1, "zk_dj"), "25") << "typed per box, kept per piece";
    EXPECT_EQ(shown(1, "zk_dj"), "300");
}

TL_ENGINES(LineUnits);

}  // namespace tl::test
