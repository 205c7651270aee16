/*
 * Derives the two source pickers from the order and delivery lists and registers them with their
 * header and line queries.
 */
#include "sales/sales_pickers.h"

#include "docpick/source_picker.h"
#include "sales/dm_jxc_xs.h"
#include "sales/sales_lists.h"

namespace tl::sales {

namespace {

using tl::docpick::SourcePickerKind;

SourcePickerKind orders_for_delivery() {
    // Changes a picker descriptor of its own; the list's is const and stays as it was.
    SourcePickerKind k = tl::docpick::picker_of(sales_order_list());
    // The delivery's descriptor opens its source picker by this class name, so both must change
    // together.
    k.windowClass = QStringLiteral("Tfrm_jxc_xs_ck_yddh");
    k.caption = QStringLiteral("销售订单选择");
    k.openLinesCaption = QStringLiteral("未出库");
    return k;
}

// A delivery's lines show the member points they carried.
SourcePickerKind deliveries_for_return() {
    SourcePickerKind k = tl::docpick::picker_of(delivery_list());
    k.windowClass = QStringLiteral("Tfrm_jxc_xs_th_ckdh");
    k.caption = QStringLiteral("销售出库单选择");
    k.openLinesCaption = QStringLiteral("未退货");
    // Appended to the tail picker_of supplies; the leading comma continues the column list.
    k.linesTail += QStringLiteral(",M.fen,M.fen_kou");
    return k;
}

}  // namespace

void register_sales_pickers() {
    // The datasets are looked up when the callback runs, so registering needs no data module yet.
    tl::docpick::register_source_picker(orders_for_delivery(), [] {
        return tl::docpick::PickerDatasets{DM_JXC_XS->adoq_jxc_xs_ck_yddhzhu, DM_JXC_XS->adoq_jxc_xs_ck_yddhmx};
    });
    tl::docpick::register_source_picker(deliveries_for_return(), [] {
        return tl::docpick::PickerDatasets{DM_JXC_XS->adoq_jxc_xs_th_ckdhzhu, DM_JXC_XS->adoq_jxc_xs_th_ckdhmx};
    });
}

}  // namespace tl::sales
