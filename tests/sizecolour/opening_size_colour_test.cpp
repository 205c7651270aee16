// The opening stock's size-colour member: a row's matrix confirmed in its entry saves the
// row with the matrix total and its cells, and the cells are in stock at once, as the row is.
#include "masterdata/openings/opening_stock_entry.h"
#include "masterdata/openings/opening_stock_list.h"
#include "masterdata_openstock/opening_stock_fixture.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "shell/dm.h"
#include "sizecolour/size_colour_steps.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"
#include "warehouse/dm_jxc_kc.h"
#include "warehouse/warehouse_size_colour.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tl::test {
namespace {

using namespace size_colour;
using tl::masterdata::Tfrm_csh_kucun_mx;
using tl::sizecolour::SizeColourDialog;

class OpeningSizeColour : public OpeningStockWindows {
protected:
    void SetUp() override {
        OpeningStockWindows::SetUp();
        if (IsSkipped()) return;
        stockModule = new tl::warehouse::TDM_JXC_KC(tl::shell::DM);
        keepBySizeAndColour("T01");
        tl::warehouse::register_warehouse_size_colour_dialogs();
    }
    void TearDown() override {
        dropDataModule();
        delete stockModule.data();
        OpeningStockWindows::TearDown();
    }
    // The matrix of the entry's row, opened by a double click on its quantity.
    void inMatrix(Tfrm_csh_kucun_mx* entry, const std::function<void(SizeColourDialog&)>& steps) {
        with_modal<SizeColourDialog>([&] { QTest::mouseDClick(edit(entry, "Edit_jy_h_sl"), Qt::LeftButton); }, steps);
    }
    QString rowNumber() { return scalar("select dh from jxc_kucun_csh").toString(); }

    QPointer<QObject> stockModule;
};

TEST_P(OpeningSizeColour, ARowsCellsAreInStockAsSoonAsConfirmed) {
    saveRow(tea, mainStore, 1, 5);
    auto* list = openList();
    ASSERT_TRUE(list->query().locate("h_code", "T01"));
    ScriptedMessages script;
    inEntry(list, "Action_edit", [&](Tfrm_csh_kucun_mx* entry) {
        inMatrix(entry, [&](SizeColourDialog& d) {
            EXPECT_EQ(d.windowTitle(), "颜色尺码");
            // the goods as every matrix shows them, though the entry shows code and name together
            EXPECT_EQ(d.findChild<QLineEdit*>("DBEdit_h_code")->text(), "T01");
            EXPECT_EQ(d.findChild<QLineEdit*>("DBEdit_h_name")->text(), "红茶");
            type(d, "红", "M", "2");
            type(d, "蓝", "L", "3");
            confirmCells(d);
            EXPECT_FALSE(d.isVisible()) << error(d).toStdString();
        });
        EXPECT_EQ(edit(entry, "Edit_jy_h_sl")->text(), "5");
        // the row changed again in place: a cell cleared leaves the row's stock
        inMatrix(entry, [&](SizeColourDialog& d) {
            EXPECT_EQ(cell(d, "蓝", "L"), "3");
            type(d, "蓝", "L", "0");
            confirmCells(d);
        });
        EXPECT_EQ(edit(entry, "Edit_jy_h_sl")->text(), "2");
    });
    EXPECT_EQ(script.texts(), QStringList({"保存成功！", "保存成功！"}));
    EXPECT_EQ(scalar("select count(*) from jxc_kucun_csh").toInt(), 1);
    EXPECT_EQ(cells("jxc_kucun_csh_cc", rowNumber()), "红M2");
    EXPECT_EQ(cellStock("T01"), "红M2");
    EXPECT_EQ(scalar("select h_sl from jxc_kucun where doc_kind = 'jxc_kucun_csh'").toDouble(), 2);
}

// A row added through its matrix is saved at once; the matrix opened again in the same entry
// shows that row's cells, and confirming it changes that row instead of adding a second one.
TEST_P(OpeningSizeColour, TheMatrixOfARowJustAddedChangesThatRow) {
    auto* list = openList();
    ScriptedMessages script;
    inEntry(list, "Action_add", [&](Tfrm_csh_kucun_mx* entry) {
        QLineEdit* search = edit(entry, "Edit_lr");
        search->setText("T01");
        QTest::keyClick(search, Qt::Key_Return);
        QTest::keyClick(entry->findChild<tl::ui::DataGrid*>("DBGridEh_tishi"), Qt::Key_Return);
        combo(entry, "combox_ckid")->setCurrentText("主仓");
        combo(entry, "combox_hkid")->setCurrentText("无");
        combo(entry, "combox_jy_hjid")->setCurrentText("个");
        inMatrix(entry, [&](SizeColourDialog& d) {
            type(d, "红", "M", "2");
            confirmCells(d);
        });
        inMatrix(entry, [&](SizeColourDialog& d) {
            EXPECT_EQ(cell(d, "红", "M"), "2");
            type(d, "红", "M", "5");
            confirmCells(d);
            EXPECT_FALSE(d.isVisible()) << error(d).toStdString();
        });
        EXPECT_EQ(errorText(entry), "保存成功");
    });
    EXPECT_EQ(script.texts(), QStringList({"保存成功！", "保存成功！"}));
    EXPECT_EQ(scalar("select count(*) from jxc_kucun_csh").toInt(), 1);
    EXPECT_EQ(cells("jxc_kucun_csh_cc", rowNumber()), "红M5");
    EXPECT_EQ(cellStock("T01"), "红M5");
}

// A row in boxes of twelve: the matrix counts pieces, as the cells' stock does, and the row
// the boxes they make.
TEST_P(OpeningSizeColour, ARowInBoxesTakesTheBoxesItsCellsMake) {
    saveRow(tea, mainStore, 1, 5);
    auto* list = openList();
    ASSERT_TRUE(list->query().locate("h_code", "T01"));
    ScriptedMessages script;
    inEntry(list, "Action_edit", [&](Tfrm_csh_kucun_mx* entry) {
        combo(entry, "combox_jy_hjid")->setCurrentText("箱");
        inMatrix(entry, [&](SizeColourDialog& d) {
            type(d, "红", "M", "24");
            confirmCells(d);
            EXPECT_FALSE(d.isVisible()) << error(d).toStdString();
        });
        EXPECT_EQ(edit(entry, "Edit_jy_h_sl")->text(), "2");
    });
    EXPECT_EQ(scalar("select h_sl from jxc_kucun where doc_kind = 'jxc_kucun_csh'").toDouble(), 24);
    EXPECT_EQ(cellStock("T01"), "红M24");
}

TL_ENGINES(OpeningSizeColour);

}  // namespace
}  // namespace tl::test
