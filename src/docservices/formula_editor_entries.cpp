// The line-formula editors of the client, one entry per editor class.
#include "docservices/formula_editor_registry.h"

namespace tl::docservices {

namespace {

// The editor of a document kind: class "Tfrm_<kind>_gs", table "<kind>_gs", and the
// owner's layout file "<kind>.ini" unless another is named.
FormulaEntry editor_of(const QString& kind, QVector<int> quantitySections = {11, 12, 15, 16}, QString layoutFile = {}) {
    FormulaEntry e;
    e.editorClass = "Tfrm_" + kind + "_gs";
    e.table = kind + "_gs";
    e.layoutFile = layoutFile.isEmpty() ? kind + ".ini" : layoutFile;
    e.quantitySections = std::move(quantitySections);
    return e;
}

// The production receipt's lines carry their cost parts, which formulas may read and fill.
FormulaEntry with_costs(FormulaEntry e) {
    e.kindOperands = {{"cailiao", "lb_cailiao", 10}, {"rengong", "lb_rengong", 11}, {"zhizao", "lb_zhizao", 12},
                      {"fuzhu", "lb_fuzhu", 13}};
    return e;
}

FormulaEntry saved_message(FormulaEntry e, const QString& text) {
    e.savedMessage = text;
    return e;
}

FormulaEntry resizable_titled(FormulaEntry e, const QString& caption) {
    e.caption = caption;
    e.minMaxButtons = true;
    return e;
}

}  // namespace

QVector<FormulaEntry> build_formula_entries() {
    const QVector<int> stock{10, 11, 15, 17};
    return {editor_of("jxc_cg_yd"),
            editor_of("jxc_cg_rk"),
            editor_of("jxc_cg_th"),
            editor_of("jxc_xs_bj"),
            saved_message(editor_of("jxc_xs_yd"), QStringLiteral("保存成功,重新打开本开单模块后生效")),
            editor_of("jxc_xs_ck"),
            editor_of("jxc_xs_th"),
            editor_of("jxc_kc_db", {10, 11, 17, 18}),
            editor_of("jxc_qtru", stock),
            editor_of("jxc_qtchu", stock),
            editor_of("jxc_ling", stock),
            editor_of("jxc_ltui", stock),
            resizable_titled(editor_of("jxc_zuchai_mb", stock), QStringLiteral("列设置")),
            editor_of("jxc_zuchai", stock),
            with_costs(editor_of("jxc_scrk", {14, 15, 19, 21})),
            editor_of("h_huan", {11, 12, 15, 16}, "h_huan_zhu.ini")};
}

}  // namespace tl::docservices
