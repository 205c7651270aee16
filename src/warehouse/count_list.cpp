#include "warehouse/count_list.h"

#include "doclist/document_lists.h"
#include "shell/data_modules.h"

namespace tl::warehouse {

using namespace tl::doclist;

namespace {

DocumentListKind make_count_list() {
    DocumentListKind k;
    k.key = "jxc_kc_pd";
    k.listClass = "Tfrm_jxc_kc_pd_select";
    k.documentWindow = "Tfrm_jxc_kc_pd_zhu";
    k.dataset = [] { return &tl::shell::module_dataset("DM_JXC_KC", "adoq_jxc_kc_pd_select"); };
    k.columns = {"ZH.dh",   "ZH.rq",     "K.caption k_name", "ZH.h_je", "W.name wd", "U.username", "SH.username shname",
                 "ZH.shrq", "ZH.zhaiyao"};
    // a count whose supplier is gone is listed all the same
    k.headerJoins = header_joins("zl_qy_gys");
    k.lineJoins = line_joins();
    // the count keeps no contact of its own: the supplier's is searched
    k.filters = partner_kind_filters(partner_filter("供应商名：", "zl_qy_gys"), {"K.K_lxr", "K.K_tel"});
    k.sums = {3};
    k.templateFile = "JXC_KC_PD_SELECT.frf";
    k.layoutDialog = k.listClass + "_set";
    return k;
}

}  // namespace

const DocumentListKind& stock_count_list() {
    static const DocumentListKind kind = make_count_list();
    return kind;
}

void register_count_list() { register_document_list(stock_count_list()); }

}  // namespace tl::warehouse
