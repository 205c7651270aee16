#include "server/documents/kind_parts.h"
#include "server/warehouse/warehouse_kinds.h"

namespace tl::server::warehouse {

using namespace documents;

namespace {

// The header keys of the number procedure: the reason, the in/out kind, the department and
// the handling employee, which the header keeps.
QVector<SaveField> in_out_number_keys(const char* inOutLabel) {
    return {text_field("zhaiyao", FieldTarget::Header),
            id_field("churuid", "zl_churu", inOutLabel, FieldTarget::Header),
            id_field("bmid", "zl_bumen", "部门", FieldTarget::Header),
            id_field("sellid", "zl_yg", "经办人", FieldTarget::Header)};
}

// The line save of both kinds, the in/out kind last. No line is stored without a reason, so
// no document has lines without one.
QVector<SaveField> in_out_save_fields(const char* inOutLabel, const QVector<SaveField>& beforeInOutKind) {
    const QVector<SaveField> keys = in_out_number_keys(inOutLabel);
    SaveField reason = keys[0];
    reason.required = true;
    reason.label = QStringLiteral("原因/摘要");
    return partnerless_save_fields(keys[2], keys[3], reason, beforeInOutKind + QVector<SaveField>{keys[1]});
}

DocumentKind in_out_kind(const char* key, const char* prefix, const char* caption, const char* inOutLabel) {
    return numbered_kind(key, prefix, caption, in_out_number_keys(inOutLabel));
}

}  // namespace

DocumentKind other_receipt() {
    DocumentKind k = in_out_kind("jxc_qtru", "QR", "其他入库", "入库方式");
    k.stock = StockDirection::Receive;
    // the source fields it keeps as they were stored
    k.saveFields = in_out_save_fields(
        "入库方式",
        {text_field("old_dh"), {"old_sl", FieldType::Number, FieldTarget::ServerKept}, line_field("orderid1")});
    return k;
}

DocumentKind other_issue() {
    DocumentKind k = in_out_kind("jxc_qtchu", "QC", "其他出库", "出库方式");
    k.stock = StockDirection::Issue;
    k.approvalTakesFlag = true;
    k.flagPricesAtIssueCost = true;
    k.saveFields = in_out_save_fields("出库方式", {});
    return k;
}

}  // namespace tl::server::warehouse
