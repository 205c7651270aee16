/*
 * Describes the two assembly lists and the template picker, and hands them to their registries.
 * Both lists come from assembly_list and differ in key, print template and dataset; the picker is
 * derived from the templates' descriptor. The datasets are given as lambdas that read
 * DM_JXC_ZUCHAI when called, so registering does not need the data module to exist yet, while
 * calling one of them does.
 */
#include "assembly/assembly_lists.h"

#include "assembly/dm_jxc_zuchai.h"
#include "doclist/department_lists.h"
#include "doclist/document_lists.h"
#include "docpick/source_picker.h"

namespace tl::assembly {

namespace {

using tl::doclist::DocumentListKind;

// The lines are both sets, through the kind's lines view.
DocumentListKind assembly_list(const QString& key, const QString& templateFile,
                               const std::function<tl::db::Dataset*()>& dataset) {
    DocumentListKind k = tl::doclist::department_list(key, QStringLiteral("人员姓名："), templateFile, dataset);
    // The view's name is built from the key: "jxc_zuchai" reads its lines from "vjxc_zuchai_mx",
    // so a new key needs a view of that pattern.
    k.lines = "v" + key + "_mx";
    return k;
}

// 选择模板: the templates, whose lines a document takes over; a double click takes one.
tl::docpick::SourcePickerKind templates_for_documents(const DocumentListKind& templates) {
    tl::docpick::SourcePickerKind k = tl::docpick::picker_of(templates);
    k.windowClass = QStringLiteral("Tfrm_jxc_zuchai_mbdh");
    k.caption = QStringLiteral("选择模板");
    k.openLinesCaption = QStringLiteral("有货品");
    k.printTemplate = templates.templateFile;
    k.doubleClickTakes = true;
    k.inHost = true;
    return k;
}

}  // namespace

void register_assembly_lists() {
    static const DocumentListKind templates = assembly_list("jxc_zuchai_mb", "JXC_zuchai_mb_SELECT.frf",
                                                            [] { return DM_JXC_ZUCHAI->adoq_jxc_zuchai_mb_select; });
    static const DocumentListKind documents =
        assembly_list("jxc_zuchai", "JXC_zuchai_SELECT.frf", [] { return DM_JXC_ZUCHAI->adoq_jxc_zuchai_select; });
    for (const DocumentListKind* k : {&templates, &documents}) tl::doclist::register_document_list(*k);
    // The picker has its own pair of datasets, so searching in it leaves the templates list's rows
    // alone.
    tl::docpick::register_source_picker(templates_for_documents(templates), [] {
        return tl::docpick::PickerDatasets{DM_JXC_ZUCHAI->adoq_jxc_zuchai_mbdh_zhu,
                                           DM_JXC_ZUCHAI->adoq_jxc_zuchai_mbdh_mx};
    });
}

}  // namespace tl::assembly
