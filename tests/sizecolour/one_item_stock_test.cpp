// The size-colour stock of one goods item, opened by a double click on a stock report's
// row: only while goods are kept by size and colour, for the row's item and warehouse.
#include "sizecolour/one_item_stock.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "sizecolour/size_colour_fixture.h"
#include "support/modal_dialog.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

using tl::sizecolour::Tfrm_jxc_cc_kcsl_one;
using OneItemStock = SizeColourTest;

TEST_P(OneItemStock, ARowOfAStockReportShowsItsItemBySizeAndColour) {
    receivedByMatrix({{"红", "M", "2"}, {"蓝", "XL", "3"}});
    // the report's grid on the row of A2 in its warehouse
    QWidget report;
    tl::db::Dataset rows(tl::shell::DM->adoc_main);
    rows.open("select H.h_code, C.name ck_name from zl_hp H, zl_ck C where H.h_code = 'A2' and C.name = '一号仓库'");
    auto* grid = new tl::ui::DataGrid(&report);
    grid->setObjectName("DBGridEh1");
    grid->setDataset(&rows);

    tl::shell::sys_bit_fz = false;
    EXPECT_EQ(tl::shell::open_registered_window("Tfrm_jxc_cc_kcsl_one", &report), nullptr);
    tl::shell::sys_bit_fz = true;
    with_modal<Tfrm_jxc_cc_kcsl_one>([&] { tl::shell::open_registered_window("Tfrm_jxc_cc_kcsl_one", &report); },
                                     [](Tfrm_jxc_cc_kcsl_one& d) {
                                         EXPECT_EQ(d.target_ck_name, "一号仓库");
                                         EXPECT_EQ(d.findChild<QLabel*>("lb_h_code")->text(), "A2");
                                         auto* stock = d.findChild<tl::ui::DataGrid*>("DBGridEh_kc");
                                         ASSERT_EQ(stock->dataset()->recordCount(), 2);
                                         EXPECT_EQ(stock->column(2).title, "仓库");
                                         EXPECT_EQ(stock->footerText(2), "合计");
                                         EXPECT_EQ(stock->footerText(6), "2") << "M";
                                         EXPECT_EQ(stock->footerText(8), "3") << "XL";
                                     });
    // The size-colour stock report opens it whatever the setting.
    report.setObjectName("frm_jxc_cc_kcsl_rep");
    with_modal<Tfrm_jxc_cc_kcsl_one>([&] { tl::shell::open_registered_window("Tfrm_jxc_cc_kcsl_one", &report); },
                                     [](Tfrm_jxc_cc_kcsl_one& d) { EXPECT_EQ(d.target_h_code, "A2"); });
}

TL_ENGINES(OneItemStock);

}  // namespace
}  // namespace tl::test
