// A typist's keys through a new goods line of every goods-document kind, each key going to
// whatever has the focus as it comes, with no pause between them: the code and Enter, Enter
// at 单位, on through the kind's Enter chain to the quantity, the quantity and Enter. Enter
// at 单位 opens no editor there, and the quantity typed lands in the quantity, worked out
// in pieces (a box holds twelve).
#include "window_walk.h"

#include "platform/ui/data_grid.h"
#include "support/documents/document_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tl::test {
namespace {

class TypedUnitKeys : public RegisteredWindowsTest, public DocumentDriver {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        insertRow("zl_ck", {{"name", "一号仓"}, {"wid", 1}, {"bit_en", 1}});
        exec(
            "insert into zl_yg (Y_code, y_wid, y_bid, Y_name, bit_en) select 'Y01', 1, autoid, '张三', 1 from zl_bumen "
            "where name='综合部'");
        for (const char* partners : {"zl_qy_gys", "zl_qy_kehu"})
            insertRow(partners, {{"K_code", "P01"},
                                 {"K_name", "华东"},
                                 {"caption", "P01-华东"},
                                 {"qyid", 1},
                                 {"wid", 1},
                                 {"bit_en", 1}});
        exec("insert into zl_h_jldw (name, bit_en) values ('箱', 1)");
        exec(
            "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_en, h_jia_cg_can) select 'A1', "
            "'螺栓', 1, 1, autoid, 1, 1, 2.5 from zl_h_jldw where name='个'");
        // the piece is the base unit; goods are bought and sold by the box of twelve
        exec(
            "insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg, bit_xs) select H.autoid, J.autoid, "
            "case when J.name='箱' then 12 else 1 end, '固定比例', 1, case when J.name='箱' then 1 else 0 end, "
            "case when J.name='箱' then 1 else 0 end from zl_hp H, zl_h_jldw J where J.name in ('个', '箱')");
    }

    void TearDown() override {
        closeWindow();
        RegisteredWindowsTest::TearDown();
    }

    // Every header list still empty takes its first entry; the memo is written.
    void fillHeader() {
        for (QComboBox* combo : w->findChildren<QComboBox*>())
            if (combo->isEditable() && combo->isEnabled() && combo->currentText().isEmpty() && combo->count() > 0)
                combo->setEditText(combo->itemText(0));
        if (auto* memo = w->findChild<QLineEdit*>("Edit_zhaiyao")) memo->setText("补货");
    }

    // Each key to whatever has the focus as it comes; '\n' is Enter.
    static void typeKeys(const QString& keys) {
        for (const QChar c : keys) {
            QWidget* at = QApplication::focusWidget();
            ASSERT_NE(at, nullptr) << "nothing has the focus for " << QString(c).toStdString();
            if (c == '\n') QTest::keyClick(at, Qt::Key_Return);
            else QTest::keyClick(at, c.toLatin1());
        }
    }
};

TEST_P(TypedUnitKeys, EnterAtTheUnitMovesOnAndTheQuantityTypedNextStays) {
    const struct {
        const char* window;
        const char* unit;       // the new line's unit
        const char* afterUnit;  // where Enter at 单位 lands
        const char* quantity;   // the quantity typed
        double pieces;          // the 5 typed, in pieces
    } kinds[] = {
        {"Tfrm_jxc_cg_yd_zhu", "箱", "jy_h_bv", "jy_h_sl", 60}, {"Tfrm_jxc_cg_rk_zhu", "箱", "jy_h_bv", "jy_h_sl", 60},
        {"Tfrm_jxc_cg_th_zhu", "箱", "jy_h_bv", "jy_h_sl", 60}, {"Tfrm_jxc_xs_bj_zhu", "箱", "jy_h_bv", "jy_h_sl", 60},
        {"Tfrm_jxc_xs_yd_zhu", "箱", "jy_h_bv", "jy_h_sl", 60}, {"Tfrm_jxc_xs_ck_zhu", "箱", "jy_h_bv", "jy_h_sl", 60},
        {"Tfrm_jxc_xs_th_zhu", "箱", "jy_h_bv", "jy_h_sl", 60}, {"Tfrm_jxc_kc_db_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        {"Tfrm_jxc_qtru_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},  {"Tfrm_jxc_qtchu_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        // a count is kept in the base unit, its difference from the book in h_sl
        {"Tfrm_jxc_kc_pd_zhu", "个", "hk_name", "pd_sl", 5},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.window);
        openWindow(k.window);
        ASSERT_NE(w, nullptr);
        w->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
        fillHeader();
        run("Action_rowadd");
        typeKeys("A1\n");
        ASSERT_EQ(currentField(), "jy_h_jldw");
        typeKeys("\n");
        EXPECT_EQ(currentField(), k.afterUnit);
        EXPECT_EQ(w->grid()->indexWidget(w->grid()->currentIndex()), nullptr) << "Enter at 单位 opened an editor";
        for (int press = 0; press < 4 && currentField() != k.quantity; ++press) typeKeys("\n");
        ASSERT_EQ(currentField(), k.quantity);
        typeKeys("5\n");
        EXPECT_EQ(line(0, "jy_h_jldw"), k.unit);
        EXPECT_EQ(line(0, k.quantity).toDouble(), 5);
        EXPECT_EQ(line(0, "h_sl").toDouble(), k.pieces);
        closeWindow();
    }
}

TL_ENGINES(TypedUnitKeys);

}  // namespace
}  // namespace tl::test
