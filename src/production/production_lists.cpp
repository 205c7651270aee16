#include "production/production_lists.h"

#include "doclist/document_lists.h"
#include "production/dm_jxc_ly.h"
#include "production/dm_shengchan.h"
#include "warehouse/other_inout_lists.h"

namespace tl::production {

using namespace tl::doclist;

DocumentListKind production_list(const QString& key, const QString& personLabel, const QString& templateFile,
                                 const std::function<tl::db::Dataset*()>& dataset) {
    DocumentListKind k;
    k.listClass = "Tfrm_" + key + "_select";
    k.key = key;
    k.documentWindow = "Tfrm_" + key + "_zhu";
    k.dataset = dataset;
    k.columns = {"ZH.dh",    "ZH.rq",     "BM.name bm_name", "Y.y_name sell_name",
                 "ZH.ys_je", "W.name wd", "U.username",      "SH.username shname",
                 "ZH.shrq",  "ZH.zhaiyao"};
    k.headerJoins = header_joins({}) + QVector<ListJoin>{{"BM", "zl_bumen", "BM.autoid=ZH.bmid", true},
                                                         {"Y", "zl_yg", "Y.autoid=ZH.sellid", true}};
    k.lineJoins = {{"H", "zl_hp", "H.autoid=M.hid", true}, {"C", "zl_ck", "C.autoid=M.ckid", true}};
    k.filters = tl::warehouse::department_filters(personLabel);
    k.sums = {4};
    k.templateFile = templateFile;
    k.layoutDialog = k.listClass + "_set";
    k.saveWidthsItem = "N5";
    return k;
}

const DocumentListKind& material_issue_list() {
    static const DocumentListKind kind = production_list("jxc_ling", "领用人员：", "JXC_LING_SELECT.frf",
                                                         [] { return DM_JXC_LY->adoq_jxc_ling_select; });
    return kind;
}

const DocumentListKind& material_return_list() {
    static const DocumentListKind kind = production_list("jxc_ltui", "退还人员：", "jxc_ltui_SELECT.frf",
                                                         [] { return DM_JXC_LY->adoq_jxc_ltui_select; });
    return kind;
}

const DocumentListKind& production_receipt_list() {
    static const DocumentListKind kind = production_list("jxc_scrk", "经办人员：", "jxc_scrk_SELECT.frf",
                                                         [] { return DM_SHENGCHAN->adoq_jxc_scrk_select; });
    return kind;
}

void register_production_lists() {
    for (const DocumentListKind* k : {&material_issue_list(), &material_return_list(), &production_receipt_list()})
        register_document_list(*k);
}

}  // namespace tl::production
