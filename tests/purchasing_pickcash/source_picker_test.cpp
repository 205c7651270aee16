// The order picker driven from a real receipt window: what it offers as orders are
// received and reversed, what 确定 hands the receipt, and its filters.
#include "docengine/document_field_panel.h"
#include "docpick/source_picker.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "purchasing_pickcash/pickcash_fixture.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tl::test {

using tl::docpick::SourcePicker;
using Pickers = PickCashTest;

// An order of 10 received 6 and then 4: offered with 4 outstanding after the first
// receipt, no longer after the second, again with 4 once the second is reversed.
TEST_P(Pickers, AnOrderIsOfferedUntilWhollyReceived) {
    order("CD0001", 10);
    openReceipt();
    fillHeader();
    EXPECT_EQ(offered(), (QMap<QString, double>{{"CD0001", 10}}));

    const QString first = receiveFromOrder(6);
    EXPECT_EQ(line(0, "old_dh"), "CD0001");
    EXPECT_EQ(scalar("select orderid1 from jxc_cg_rk_mx where dh=?", {first}).toInt(), 7);
    EXPECT_EQ(stock("A1"), 6);
    EXPECT_EQ(offered(), (QMap<QString, double>{{"CD0001", 4}}));

    receiveFromOrder(4);
    EXPECT_TRUE(offered().isEmpty());

    reverse();
    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(offered(), (QMap<QString, double>{{"CD0001", 4}}));
}

// Ordered 2 boxes of 12 and 18 received: the picker shows the 6 left as half a box and
// taking the order over again proposes them; receiving them books 24 in all and the order
// is done. A return taken over from the first receipt proposes the 18 it received (the
// order's count is not the receipt's), and once 6 went back, the 12 left.
TEST_P(Pickers, ATakeOverProposesWhatIsStillOutstandingOnItsSource) {
    order("CD0001", 24);
    exec("update jxc_cg_yd_mx set jy_hjid=(select autoid from zl_h_jldw where name='箱'), jy_h_bv=12, jy_h_sl=2, "
         "jy_h_dj=24");
    openReceipt();
    fillHeader();
    const QString first = receiveFromOrder(1.5);
    EXPECT_EQ(stock("A1"), 18);

    run("Action_add");
    fillHeader();
    with_modal<SourcePicker>([this] { run("Action_lk_dh"); }, [](SourcePicker& picker) {
        ASSERT_EQ(picker.findChild<tl::ui::DataGrid*>("DBGridEh_zhu")->dataset()->recordCount(), 1);
        picker.Action_mx_selectExecute();
        const tl::db::Dataset* lines = picker.findChild<tl::ui::DataGrid*>("DBGridEh_mx")->dataset();
        EXPECT_DOUBLE_EQ(lines->field("jy_h_sl").asDouble(), 0.5);
        EXPECT_DOUBLE_EQ(lines->field("h_sl").asDouble(), 6);
        picker.actions()->action("Action_ok")->trigger();
    });
    const struct {
        const char* field;
        double proposed;
    } fields[] = {{"jy_h_sl", 0.5}, {"h_sl", 6}, {"jy_h_dj", 24}, {"h_je", 12}, {"HT_je", 12}, {"old_sl", 0}};
    for (const auto& f : fields) EXPECT_DOUBLE_EQ(line(0, f.field).toDouble(), f.proposed) << f.field;
    ASSERT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A1"), 24);
    EXPECT_EQ(scalar("select old_sl from jxc_cg_yd_mx where dh='CD0001'").toDouble(), 24);
    EXPECT_TRUE(offered().isEmpty());
    closeWindow();

    for (const double left : {18.0, 12.0}) {
        openWindow("Tfrm_jxc_cg_th_zhu");
        choose("combox_kid", "G01-华东五金");
        auto* source = w->findChild<QLineEdit*>("Edit_old_dh");
        source->setText(first);
        w->Action_showExecute();
        source->clear();
        ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
        EXPECT_DOUBLE_EQ(line(0, "h_sl").toDouble(), left);
        EXPECT_DOUBLE_EQ(line(0, "jy_h_sl").toDouble(), left / 12);
        setLine("jy_h_sl", 0.5);
        w->Action_mouse_clickExecute();
        ASSERT_EQ(save(), "保存成功");
        approve();
        EXPECT_EQ(w->statusText(), "审核成功");
        closeWindow();
    }
    EXPECT_EQ(stock("A1"), 12);
}

// A box of 12 ordered at 25 and 5 pieces received: taking the order over proposes the 7
// pieces left as 0.5833 box and their amount to the places a line keeps, so the receipt
// saves as proposed; the 0.0004 piece those places leave does not keep the order open.
TEST_P(Pickers, ARestOfPartBoxesIsProposedToThePlacesALineKeeps) {
    order("CD0001", 12);
    exec("update jxc_cg_yd_mx set jy_hjid=(select autoid from zl_h_jldw where name='箱'), jy_h_bv=12, jy_h_sl=1, "
         "jy_h_dj=25, h_dj=25.0/12, zk_dj=25.0/12, h_je=25, HT_je=25, old_sl=5");
    openReceipt();
    fillHeader();
    takeOverFrom("CD0001");
    const std::pair<const char*, double> proposed[] = {{"jy_h_sl", 0.5833}, {"h_sl", 7}, {"h_je", 14.5833}};
    for (const auto& [field, value] : proposed) EXPECT_DOUBLE_EQ(line(0, field).toDouble(), value) << field;
    ASSERT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_DOUBLE_EQ(scalar("select jy_h_sl from jxc_cg_rk_mx").toDouble(), 0.5833);
    EXPECT_TRUE(offered().isEmpty());
}

// An order of 10 taken over whole by two receipts before either was approved: both
// approve, the order counts 20 received and is no longer offered, and reversing either
// leaves it wholly received.
TEST_P(Pickers, AnOrderTakenTwiceCountsBothReceipts) {
    order("CD0001", 10);
    openReceipt();
    QStringList receipts;
    for (int i = 0; i < 2; ++i) {
        run("Action_add");
        fillHeader();
        takeOverFrom("CD0001");
        ASSERT_EQ(save(), "保存成功");
        receipts << text("edit_dh");
    }
    for (const QString& dh : receipts) {
        showDocument(dh);
        approve();
        EXPECT_EQ(w->statusText(), "审核成功");
    }
    EXPECT_EQ(stock("A1"), 20);
    EXPECT_EQ(scalar("select old_sl from jxc_cg_yd_mx").toDouble(), 20);
    EXPECT_TRUE(offered().isEmpty());
    reverse();
    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(scalar("select old_sl from jxc_cg_yd_mx").toDouble(), 10);
    EXPECT_TRUE(offered().isEmpty());
}

// An order whose second line was wholly received: taking the order over brings only the
// line with something left, so the receipt saves without a line of nothing.
TEST_P(Pickers, AWhollyTakenLineIsNotTakenOverAgain) {
    order("CD0001", 10);
    exec("insert into jxc_cg_yd_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, jy_h_bv, jy_h_sl, "
         "jy_h_dj, h_sl, h_dj, zk_dj, h_je, HT_je, old_sl) "
         "select dh, 8, hid, jy_hjid, hkid, ckid, bmid, sellid, 1, 5, 2, 5, 2, 2, 10, 10, 5 from jxc_cg_yd_mx "
         "where dh='CD0001'");
    openReceipt();
    receiveFromOrder(10);
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(stock("A1"), 10);
    EXPECT_TRUE(offered().isEmpty());
}

// 确定 hands over the document under the cursor for one show: the receipt shows the
// order's lines as new lines, and its hidden source number is empty again.
TEST_P(Pickers, ConfirmTakesTheCurrentDocumentOverOnce) {
    order("CD0001", 10);
    order("CD0002", 3);
    openReceipt();
    fillHeader();
    with_modal<SourcePicker>([this] { run("Action_lk_dh"); }, [](SourcePicker& picker) {
        auto* documents = picker.findChild<tl::ui::DataGrid*>("DBGridEh_zhu")->dataset();
        ASSERT_EQ(documents->recordCount(), 2);
        documents->moveTo(0);
        picker.Action_mx_selectExecute();  // the first one's lines are shown ...
        documents->moveTo(1);              // ... the second is under the cursor
        picker.actions()->action("Action_ok")->trigger();
        EXPECT_FALSE(picker.isVisible());
    });
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(line(0, "old_dh"), "CD0002");
    EXPECT_EQ(line(0, "h_sl").toDouble(), 3);
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_TRUE(text("edit_dh").isEmpty());
    EXPECT_TRUE(w->bottomPanel()->text("Edit_old_dh").isEmpty());
}

// With nothing to choose 确定 says so and the receipt keeps its unsaved line.
TEST_P(Pickers, ConfirmWithNothingChosenLeavesTheOpenerAsItWas) {
    openReceipt();
    fillHeader();
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    with_modal<SourcePicker>([this] { run("Action_lk_dh"); }, [](SourcePicker& picker) {
        ScriptedMessages script;
        picker.actions()->action("Action_ok")->trigger();
        EXPECT_EQ(script.texts(), QStringList{"请先选择一张单据。"});
        EXPECT_TRUE(picker.isVisible());
    });
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(line(0, "h_code"), "A2");
}

// The partner is matched exactly; every typed filter is a bound text, quotes and all;
// the number filter matches a part; unticking shows documents wholly taken over too.
TEST_P(Pickers, FiltersMatchThePartnerExactlyAndBindWhatIsTyped) {
    // a caption holding the receipt's supplier's caption
    exec("insert into zl_qy_gys (K_code, K_name, qyid) values ('XG01', '华东五金分店', 1)");
    order("CD0001", 10);
    order("CD0002", 5, "XG01-华东五金分店");
    order("CD0013", 2);
    exec("update jxc_cg_yd_mx set old_sl=h_sl where dh='CD0013'");
    openReceipt();
    fillHeader();
    with_modal<SourcePicker>([this] { run("Action_lk_dh"); }, [](SourcePicker& picker) {
        auto* documents = picker.findChild<tl::ui::DataGrid*>("DBGridEh_zhu")->dataset();
        const auto numbers = [documents] {
            QStringList dh;
            for (int row = 0; row < documents->recordCount(); ++row) dh << documents->value(row, "dh").toString();
            return dh;
        };
        EXPECT_EQ(picker.findChild<QCheckBox*>("CheckBox1")->text(), "未入库");
        EXPECT_EQ(numbers(), QStringList{"CD0001"});
        picker.findChild<QCheckBox*>("CheckBox1")->setChecked(false);
        picker.Action_selectExecute();
        EXPECT_EQ(numbers(), (QStringList{"CD0001", "CD0013"}));
        picker.findChild<QLineEdit*>("Edit_dh")->setText("13");
        picker.Action_selectExecute();
        EXPECT_EQ(numbers(), QStringList{"CD0013"});
        picker.findChild<QLineEdit*>("Edit_dh")->setText("CD' or '1'='1");
        picker.Action_selectExecute();
        EXPECT_TRUE(numbers().isEmpty());
        picker.Action_chongExecute();
        EXPECT_TRUE(picker.findChild<QComboBox*>("combox_kid")->currentText().isEmpty());
        picker.Action_selectExecute();
        EXPECT_EQ(numbers(), (QStringList{"CD0001", "CD0002", "CD0013"}));
    });
}

TL_ENGINES(Pickers);

}  // namespace tl::test
