#include "server/documents/kind_parts.h"
#include "server/warehouse/warehouse_kinds.h"

namespace tl::server::warehouse {

using namespace documents;

namespace {

// The header keys of the number procedure: the reason, the in/out kind, the department and
// the handling employee, which the header keeps.
QVector<SaveField> in_out_number_keys(const char* inOutLabel) {
    return {text_field("zhaiyao", FieldTarget::Header), id_field("churuid", "zl_churu", inOutLabel, FieldTarget::Header),
            id_field("bmid", "zl_bumen", "部门", FieldTarget::Header),
            id_field("sellid", "zl_yg", "经办人", FieldTarget::Header)};
}

// The line save of both kinds: the line with its unit, the header's date, department,
// employee (kept on the header and named by every line and the stock rows it posts), reason
// and kind text, the formula parameters and the line key; the in/out kind last. There is
// no discount and no tax: the amount with tax is the amount. No line is stored without a
// reason, so no document has lines without one.
QVector<SaveField> in_out_save_fields(const char* inOutLabel, const QVector<SaveField>& beforeInOutKind) {
    const QVector<SaveField> keys = in_out_number_keys(inOutLabel);
    SaveField reason = keys[0];
    reason.required = true;
    reason.label = QStringLiteral("原因/摘要");
    SaveField department = keys[2];
    SaveField employee = keys[3];
    department.target = employee.target = FieldTarget::HeaderAndLine;
    QVector<SaveField> fields = {key_field("dh"),
                                 id_field("ckid", "zl_ck", "仓库"),
                                 id_field("hid", "zl_hp", "货品"),
                                 id_field("hkid", "zl_hk", "属性"),
                                 id_field("jy_hjid", "zl_h_jldw", "计量单位"),
                                 number_field("h_dj_zl"),
                                 number_field("h_dj"),
                                 number_field("h_sl"),
                                 number_field("h_je"),
                                 number_field("ht_je", "HT_je"),
                                 text_field("h_memo"),
                                 text_field("h_pihao"),
                                 date_time_field("h_scrq", FieldTarget::Line),
                                 date_time_field("h_yxrq", FieldTarget::Line),
                                 date_time_field("rq", FieldTarget::Header),
                                 department,
                                 employee,
                                 reason,
                                 text_field("yw_kind", FieldTarget::Header),
                                 number_field("jy_h_bv", "", 1),
                                 number_field("jy_h_dj"),
                                 number_field("jy_h_sl")};
    for (const char* p : {"canshua", "canshub", "canshuc", "canshud", "canshue", "canshuf"}) fields << number_field(p);
    fields << key_field("orderid") << beforeInOutKind << keys[1];
    return fields;
}

DocumentKind in_out_kind(const char* key, const char* prefix, const char* caption, const char* inOutLabel) {
    DocumentKind k;
    k.key = QString::fromLatin1(key);
    k.prefix = QString::fromLatin1(prefix);
    k.caption = QString::fromUtf8(caption);
    k.numberKeys = in_out_number_keys(inOutLabel);
    return k;
}

}  // namespace

DocumentKind other_receipt() {
    DocumentKind k = in_out_kind("jxc_qtru", "QR", "其他入库", "入库方式");
    k.stock = StockDirection::Receive;
    // the source fields it keeps as they were stored
    k.saveFields =
        in_out_save_fields("入库方式", {text_field("old_dh"), {"old_sl", FieldType::Number, FieldTarget::ServerKept}});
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
