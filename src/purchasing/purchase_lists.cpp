/*
 * Describes the purchase order, receipt and return lists and registers them. All three start from
 * one supplier-based template and differ in key, shape and dataset. Each descriptor is built on
 * first use and kept for the rest of the program, so references to it stay valid; the source
 * pickers also start from the order and receipt descriptors.
 */
#include "purchasing/purchase_lists.h"

#include "doclist/document_lists.h"
#include "purchasing/dm_jxc_cg.h"

namespace tl::purchasing {

namespace {

using tl::doclist::DocumentListKind;
using tl::doclist::ListShape;

DocumentListKind supplier_list(const QString& key, ListShape shape) {
    return tl::doclist::partner_list(key, QStringLiteral("供应商名："), "zl_qy_gys", shape);
}

}  // namespace

const DocumentListKind& purchase_order_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k = supplier_list("jxc_cg_yd", ListShape::Ordered);
        // DM_JXC_CG is read when the callback runs, not when the descriptor is built, so building
        // the descriptor does not need the module.
        k.dataset = [] { return DM_JXC_CG->ADOQ_jxc_cg_yd_select; };
        return k;
    }();
    return kind;
}

const DocumentListKind& purchase_receipt_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k = supplier_list("jxc_cg_rk", ListShape::Invoiced);
        k.dataset = [] { return DM_JXC_CG->adoq_jxc_cg_rk_select; };
        k.saveWidthsItem = "N4";
        return k;
    }();
    return kind;
}

const DocumentListKind& purchase_return_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k = supplier_list("jxc_cg_th", ListShape::Invoiced);
        k.dataset = [] { return DM_JXC_CG->adoq_jxc_cg_th_select; };
        return k;
    }();
    return kind;
}

void register_purchase_lists() {
    for (const DocumentListKind* k : {&purchase_order_list(), &purchase_receipt_list(), &purchase_return_list()})
        tl::doclist::register_document_list(*k);
}

}  // namespace tl::purchasing
