#include "server/production/production_kinds.h"

#include "server/documents/kind_parts.h"

namespace tl::server::production {

using namespace documents;

namespace {

SaveField department() { return id_field("bmid", "zl_bumen", "部门", FieldTarget::Header); }
SaveField employee() { return id_field("sellid", "zl_yg", "人员", FieldTarget::Header); }

}  // namespace

// No kind takes lines from the return or the assembly, so their line's old_sl is free to keep
// what it was copied with: the base quantity of its source line (an issue's, a template's);
// orderid1 names that line.
QVector<SaveField> source_line_fields() {
    return {text_field("old_dh"), number_field("old_sl"), line_field("orderid1")};
}

// What every production kind (and each line set of the assembly kinds) saves of a line.
QVector<SaveField> production_line_fields() {
    return partnerless_save_fields(department(), employee(), text_field("zhaiyao", FieldTarget::Header), {});
}

namespace {

// What the kind keeps of its own and, last, the production task its line serves.
QVector<SaveField> production_save_fields(const QVector<SaveField>& ownFields) {
    return production_line_fields() << ownFields << text_field("scrw_dh");
}

}  // namespace

DocumentKind production_kind(const char* key, const char* prefix, const char* caption) {
    return numbered_kind(key, prefix, caption, {department(), employee()});
}

DocumentKind material_issue() {
    DocumentKind k = production_kind("jxc_ling", "LY", "领用管理");
    k.stock = StockDirection::Issue;
    k.approvalTakesFlag = true;
    k.flagPricesAtIssueCost = true;
    k.refusesShortKeys = true;
    k.saveFields = production_save_fields({});
    return k;
}

DocumentKind material_return() {
    DocumentKind k = production_kind("jxc_ltui", "LT", "退还管理");
    // The goods come back at the return line's own price, which a line taken over from an
    // issue brings from it (the issue's price, or the cost its approval priced it at), so
    // that the document shows the value that goes back into stock.
    k.stock = StockDirection::Receive;
    k.sourceKind = QStringLiteral("jxc_ling");
    k.sourceMustStandApproved = true;
    k.sourceCapsQuantity = true;
    k.saveFields = production_save_fields(source_line_fields());
    return k;
}

DocumentKind production_receipt() {
    DocumentKind k = production_kind("jxc_scrk", "SR", "产品入仓");
    k.stock = StockDirection::Receive;
    k.saveFields = production_save_fields(
        {number_field("cailiao"), number_field("rengong"), number_field("zhizao"), number_field("fuzhu")});
    return k;
}

}  // namespace tl::server::production
