#include "warehouse/transfer_list.h"

#include "doclist/document_lists.h"
#include "shell/data_modules.h"

namespace tl::warehouse {

using namespace tl::doclist;

// The supplier's list without what a transfer does not have: no invoice number or payment
// date, nothing settled. The supplier is joined outer, so a transfer whose supplier is gone
// is listed too.
const DocumentListKind& transfer_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k = partner_list("jxc_kc_db", QStringLiteral("供应商名："), "zl_qy_gys", ListShape::Invoiced);
        static const QStringList notOurs = {"ZH.fp_no", "ZH.fk_rq", "ZH.ss_je", "ZH.ws_je", "ZH.dhzk_je"};
        k.columns.removeIf([](const QString& c) { return notOurs.contains(c); });
        k.sums = {5, 6, 7, 8};
        k.headerJoins = header_joins("zl_qy_gys");
        k.filters =
            partner_kind_filters(partner_filter(QStringLiteral("供应商名："), "zl_qy_gys"), {"ZH.lxr", "ZH.tel"});
        k.dataset = [] { return &tl::shell::module_dataset("DM_JXC_KC", "ADOQ_jxc_kc_db_select"); };
        return k;
    }();
    return kind;
}

void register_transfer_list() { register_document_list(transfer_list()); }

}  // namespace tl::warehouse
