/*
 * Describes the document lists of the other receipts and other issues through one builder, since
 * they differ only in key and dataset. Each description is built on its first request and lives
 * until the program ends, so the references handed out stay valid.
 */
#include "warehouse/other_inout_lists.h"

#include "doclist/department_lists.h"
#include "doclist/document_lists.h"
#include "warehouse/dm_jxc_qtchuru.h"

namespace tl::warehouse {

namespace {

using namespace tl::doclist;

// The in/out kind after the summary, the total before the department.
DocumentListKind in_out_list(const QString& key, const std::function<tl::db::Dataset*()>& dataset) {
    // The key also forms the print form's name: "jxc_qtru" gives "jxc_qtru_SELECT.frf".
    DocumentListKind k = department_list(key, QStringLiteral("经办人员："), key + "_SELECT.frf", dataset);
    k.columns = {"ZH.dh",
                 "ZH.rq",
                 "ZH.zhaiyao",
                 "CR.name churuname",
                 "ZH.ys_je",
                 "BM.name bm_name",
                 "Y.y_name sell_name",
                 "W.name wd",
                 "U.username",
                 "SH.username shname",
                 "ZH.shrq"};
    // Supplies the alias CR, without which the column CR.name above has no source.
    k.headerJoins << ListJoin{"CR", "zl_churu", "CR.autoid=ZH.churuid", true};
    return k;
}

}  // namespace

const DocumentListKind& other_receipt_list() {
    // The lambda reads the module pointer when it is called, not when the description is built, so
    // the list can be registered before the module exists.
    static const DocumentListKind kind = in_out_list("jxc_qtru", [] { return DM_JXC_QTCHURU->adoq_jxc_qtru_select; });
    return kind;
}

const DocumentListKind& other_issue_list() {
    static const DocumentListKind kind = in_out_list("jxc_qtchu", [] { return DM_JXC_QTCHURU->adoq_jxc_qtchu_select; });
    return kind;
}

void register_other_inout_lists() {
    for (const DocumentListKind* k : {&other_receipt_list(), &other_issue_list()})
        tl::doclist::register_document_list(*k);
}

}  // namespace tl::warehouse
