/*
 * Describes the document lists of the three production documents and registers them. Each
 * description is built on first use and then shared; its dataset is given as a function, so the
 * data module's pointer is read when the list asks and not when the description is built. The
 * module must exist by then.
 */
#include "production/production_lists.h"

#include "doclist/department_lists.h"
#include "doclist/document_lists.h"
#include "production/dm_jxc_ly.h"
#include "production/dm_shengchan.h"

namespace tl::production {

using namespace tl::doclist;

const DocumentListKind& material_issue_list() {
    static const DocumentListKind kind = department_list("jxc_ling", "领用人员：", "JXC_LING_SELECT.frf",
                                                         [] { return DM_JXC_LY->adoq_jxc_ling_select; });
    return kind;
}

const DocumentListKind& material_return_list() {
    static const DocumentListKind kind = department_list("jxc_ltui", "退还人员：", "jxc_ltui_SELECT.frf",
                                                         [] { return DM_JXC_LY->adoq_jxc_ltui_select; });
    return kind;
}

const DocumentListKind& production_receipt_list() {
    static const DocumentListKind kind = department_list("jxc_scrk", "经办人员：", "jxc_scrk_SELECT.frf",
                                                         [] { return DM_SHENGCHAN->adoq_jxc_scrk_select; });
    return kind;
}

void register_production_lists() {
    // Pointers are listed so that the shared static objects themselves are registered from, where
    // a list of values would copy each one first.
    for (const DocumentListKind* k : {&material_issue_list(), &material_return_list(), &production_receipt_list()})
        register_document_list(*k);
}

}  // namespace tl::production
