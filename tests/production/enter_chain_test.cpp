// Enter through a whole line of every production and assembly window, by keys as the
// operator types: from the warehouse box into the lines, the code looked up, the quantity
// and price typed, each column's Enter where its window sends it, and the next line. The
// base quantity and price are shown, as an operator shows them in the column layout.
#include "assembly/dm_jxc_zuchai.h"
#include "assembly/register_assembly.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "production/production_fixture.h"
#include "shell/dm.h"
#include "support/grid_typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

class EnterChain : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        if (IsSkipped()) return;
        new tl::assembly::TDM_JXC_ZUCHAI(tl::shell::DM);
        tl::assembly::register_assembly();
        for (const char* file : {"set/jxc_zuchai_mb.ini", "set/jxc_zuchai.ini"}) copy_beside_program(file);
    }
    void TearDown() override {
        closeWindow();
        delete tl::assembly::DM_JXC_ZUCHAI;
        ProductionTest::TearDown();
    }

    void showColumns(const QStringList& fields) {
        tl::ui::DataGrid& grid = *w->grid();
        for (int c = 0; c < grid.columnCount(); ++c)
            if (fields.contains(grid.column(c).fieldName)) {
                tl::ui::GridColumn column = grid.column(c);
                column.visible = true;
                grid.setColumn(c, column);
            }
    }

    // Enter from the warehouse box: the focus in the lines grid, in the code column.
    void enterFromWarehouse() {
        auto* warehouse = w->findChild<QComboBox*>("combox_ckid");
        warehouse->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), w->grid());
        ASSERT_EQ(currentField(), "h_code");
    }

    // Presses Enter, typing first where `typed` names the column, until Enter leaves the
    // line or stays where it is: each column it landed in, "| h_code" for the next line's
    // code, "=" for staying.
    QString walkLine(const std::map<QString, QString>& typed) {
        tl::ui::DataGrid& grid = *w->grid();
        const int row = grid.dataset()->recNo();
        QStringList landed;
        for (int step = 0; step < 40; ++step) {
            const QString at = currentField();
            if (const auto it = typed.find(at); it != typed.end()) type_and_enter(grid, row, at, it->second);
            else QTest::keyClick(&grid, Qt::Key_Return);
            if (grid.dataset()->recNo() != row) {
                landed << "|" << currentField();
                break;
            }
            if (currentField() == at) {
                landed << "=";
                break;
            }
            landed << currentField();
        }
        return landed.join(' ');
    }
};

// The issue and the receipt go on from the base price to the amount and on to the next
// shown column; the return and the assembly windows go from the base price to the batch
// and their amount takes no Enter. The receipt's price is its cost over its quantity, and
// its expiry date keeps the cell.
TEST_P(EnterChain, EnterGoesThroughTheLineToTheNextOne) {
    const std::map<QString, QString> quantityAndPrice{{"jy_h_sl", "2"}, {"jy_h_dj", "3"}};
    const QString toTheBatch = "jy_h_sl jy_h_dj hk_name ck_name h_sl h_dj h_pihao h_scrq h_yxrq h_memo | h_code";
    const struct {
        const char* windowClass;
        int pages;
        std::map<QString, QString> typed;
        QString landed;  // from the unit on
    } kinds[] = {
        {"Tfrm_jxc_ling_zhu", 1, quantityAndPrice,
         "jy_h_sl jy_h_dj hk_name ck_name h_sl h_dj h_je h_pihao h_scrq h_yxrq h_memo | h_code"},
        {"Tfrm_jxc_ltui_zhu", 1, quantityAndPrice, toTheBatch},
        {"Tfrm_jxc_scrk_zhu",
         1,
         {{"cailiao", "6"}, {"jy_h_sl", "2"}},
         "cailiao rengong zhizao fuzhu jy_h_sl jy_h_dj hk_name ck_name h_sl h_dj h_je h_pihao h_scrq h_yxrq ="},
        {"Tfrm_jxc_zuchai_mb_zhu", 2, quantityAndPrice, toTheBatch},
        {"Tfrm_jxc_zuchai_zhu", 2, quantityAndPrice, toTheBatch},
    };
    for (const auto& k : kinds) {
        for (int page = 0; page < k.pages; ++page) {
            SCOPED_TRACE(std::string(k.windowClass) + " page " + std::to_string(page));
            openFilled(k.windowClass);
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            if (auto* checkBox = w->findChild<QAbstractButton*>("CheckBox2")) checkBox->setChecked(false);
            if (page) w->findChild<QTabBar*>("PageControl1")->setCurrentIndex(page);
            showColumns({"h_sl", "h_dj"});
            enterFromWarehouse();
            type_and_enter(*w->grid(), 0, "h_code", "A2");
            ASSERT_EQ(currentField(), "jy_h_jldw");
            EXPECT_EQ(walkLine(k.typed).toStdString(), k.landed.toStdString());
            EXPECT_DOUBLE_EQ(line(0, "jy_h_dj").toDouble(), 3);
            EXPECT_DOUBLE_EQ(line(0, "h_je").toDouble(), 6);
        }
    }
}

TL_ENGINES(EnterChain);

}  // namespace
}  // namespace tl::test
