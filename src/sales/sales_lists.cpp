/*
 * Describes the four sales document lists and registers them. Each descriptor starts from
 * customer_list, gets a callback for its own query of the sales data module, and is kept as a
 * function-local static.
 */
#include "sales/sales_lists.h"

#include "doclist/document_lists.h"
#include "sales/dm_jxc_xs.h"

namespace tl::sales {

namespace {

using tl::doclist::DocumentListKind;
using tl::doclist::ListShape;

// The lists differ by key and shape: quotations and orders are Ordered, deliveries and returns
// Invoiced.
DocumentListKind customer_list(const QString& key, ListShape shape) {
    return tl::doclist::partner_list(key, QStringLiteral("客户名称："), "zl_qy_kehu", shape);
}

}  // namespace

// The quotation's list has no 保存列宽, and its 列设置 is the action Action_col_set.
const DocumentListKind& quotation_list() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const DocumentListKind kind = [] {
        DocumentListKind k = customer_list("jxc_xs_bj", ListShape::Ordered);
        // A callback, not the pointer itself: DM_JXC_XS is read when the list asks for its
        // dataset, so the descriptor can be built before the module exists.
        k.dataset = [] { return DM_JXC_XS->ADOQ_jxc_xs_bj_select; };
        k.saveWidthsItem.clear();
        k.layoutAction = QStringLiteral("Action_col_set");
        return k;
    }();
    return kind;
}

const DocumentListKind& sales_order_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k = customer_list("jxc_xs_yd", ListShape::Ordered);
        k.dataset = [] { return DM_JXC_XS->adoq_jxc_xs_yd_select; };
        return k;
    }();
    return kind;
}

const DocumentListKind& delivery_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k = customer_list("jxc_xs_ck", ListShape::Invoiced);
        k.dataset = [] { return DM_JXC_XS->adoq_jxc_xs_ck_select; };
        return k;
    }();
    return kind;
}

const DocumentListKind& sales_return_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k = customer_list("jxc_xs_th", ListShape::Invoiced);
        k.dataset = [] { return DM_JXC_XS->adoq_jxc_xs_th_select; };
        return k;
    }();
    return kind;
}

void register_sales_lists() {
    for (const DocumentListKind* k : {&quotation_list(), &sales_order_list(), &delivery_list(), &sales_return_list()})
        tl::doclist::register_document_list(*k);
}

}  // namespace tl::sales
