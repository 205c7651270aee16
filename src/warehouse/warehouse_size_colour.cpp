#include "warehouse/warehouse_size_colour.h"

#include "sizecolour/size_colour_dialog.h"

namespace tl::warehouse {

namespace {

using tl::sizecolour::document_member;
using tl::sizecolour::SizeColourKind;

// The count's matrix gives the counted difference, which its line keeps in h_sl.
SizeColourKind count_member() {
    SizeColourKind k = document_member("jxc_kc_pd", "DM_JXC_KC", false);
    k.quantityField = QStringLiteral("h_sl");
    return k;
}

// Each opening-stock row is a line of its own in jxc_kucun_csh.
SizeColourKind opening_stock_member() {
    SizeColourKind k = document_member("jxc_kucun_csh", "DM_JXC_KC", false);
    k.windowClass = QStringLiteral("Tfrm_jxc_kucun_cc");
    k.linesTable = QStringLiteral("jxc_kucun_csh");
    k.owner = tl::sizecolour::Owner::OpeningStock;
    return k;
}

}  // namespace

void register_warehouse_size_colour_dialogs() {
    using tl::sizecolour::register_size_colour_dialog;
    // the transfer checks the stock of the warehouse and attribute the goods leave
    register_size_colour_dialog(document_member("jxc_kc_db", "DM_JXC_KC", true));
    register_size_colour_dialog(count_member());
    register_size_colour_dialog(document_member("jxc_qtru", "DM_JXC_QTCHURU", false, "其他入库-颜色尺码"));
    register_size_colour_dialog(document_member("jxc_qtchu", "DM_JXC_QTCHURU", true, "其他出库颜色尺码"));
    register_size_colour_dialog(opening_stock_member());
}

}  // namespace tl::warehouse
