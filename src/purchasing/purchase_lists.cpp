#include "purchasing/purchase_lists.h"

#include "doclist/document_lists.h"
#include "purchasing/dm_jxc_cg.h"

namespace tl::purchasing {

namespace {

using tl::doclist::DocumentListKind;

const QStringList kTotals = {"ZH.h_je", "ZH.t_je", "ZH.zk_je", "ZH.ys_je"};
const QStringList kPeople = {"W.name wd", "U.username", "SH.username shname", "ZH.shrq", "ZH.zhaiyao"};

// A purchase kind's list: supplier, contact columns after the contact person and phone,
// the totals (summed), the people, then `tail`.
DocumentListKind supplier_list(const QString& key, const QStringList& contactColumns, const QStringList& tail) {
    DocumentListKind k;
    k.listClass = "Tfrm_" + key + "_select";
    k.key = key;
    k.documentWindow = "Tfrm_" + key + "_zhu";
    k.columns = QStringList{"ZH.dh", "ZH.rq", "K.caption k_name", "ZH.lxr", "ZH.tel"} + contactColumns + kTotals +
                kPeople + tail;
    k.headerJoins = tl::doclist::header_joins("zl_qy_gys", false);
    k.lineJoins = tl::doclist::line_joins();
    k.filters =
        tl::doclist::partner_kind_filters(tl::doclist::partner_filter(QStringLiteral("供应商名："), "zl_qy_gys"),
                                          QStringList{"ZH.lxr", "ZH.tel"} + contactColumns.mid(0, 1));
    k.sums = {7, 8, 9, 10};
    k.templateFile = key.toUpper() + "_SELECT.frf";
    k.layoutDialog = k.listClass + "_set";
    k.saveWidthsItem = "N5";
    return k;
}

}  // namespace

const DocumentListKind& purchase_order_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k = supplier_list("jxc_cg_yd", {"ZH.jh_dz", "ZH.jh_rq"}, {});
        k.dataset = [] { return DM_JXC_CG->ADOQ_jxc_cg_yd_select; };
        return k;
    }();
    return kind;
}

const DocumentListKind& purchase_receipt_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k =
            supplier_list("jxc_cg_rk", {"ZH.fp_no", "ZH.fk_rq"}, {"ZH.ss_je", "ZH.ws_je", "ZH.dhzk_je"});
        k.dataset = [] { return DM_JXC_CG->adoq_jxc_cg_rk_select; };
        k.saveWidthsItem = "N4";
        return k;
    }();
    return kind;
}

const DocumentListKind& purchase_return_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k =
            supplier_list("jxc_cg_th", {"ZH.fp_no", "ZH.fk_rq"}, {"ZH.ss_je", "ZH.ws_je", "ZH.dhzk_je"});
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
