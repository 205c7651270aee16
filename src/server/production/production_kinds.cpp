#include "server/production/production_kinds.h"

#include "server/documents/kind_parts.h"

namespace tl::server::production {

using namespace documents;

namespace {

SaveField department(FieldTarget target) { return id_field("bmid", "zl_bumen", "部门", target); }
SaveField employee(FieldTarget target) { return id_field("sellid", "zl_yg", "人员", target); }

// What the kind keeps of its own and, last, the production task its line serves.
QVector<SaveField> production_save_fields(const QVector<SaveField>& ownFields) {
    return production_line_fields() << ownFields << text_field("scrw_dh");
}

}  // namespace

QVector<SaveField> production_line_fields() {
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
                                 department(FieldTarget::HeaderAndLine),
                                 employee(FieldTarget::HeaderAndLine),
                                 text_field("zhaiyao", FieldTarget::Header),
                                 text_field("yw_kind", FieldTarget::Header),
                                 number_field("jy_h_bv", "", 1),
                                 number_field("jy_h_dj"),
                                 number_field("jy_h_sl")};
    for (const char* p : {"canshua", "canshub", "canshuc", "canshud", "canshue", "canshuf"}) fields << number_field(p);
    return fields << key_field("orderid");
}

DocumentKind production_kind(const char* key, const char* prefix, const char* caption) {
    DocumentKind k;
    k.key = QString::fromLatin1(key);
    k.prefix = QString::fromLatin1(prefix);
    k.caption = QString::fromUtf8(caption);
    k.numberKeys = {department(FieldTarget::Header), employee(FieldTarget::Header)};
    return k;
}

DocumentKind material_issue() {
    DocumentKind k = production_kind("jxc_ling", "LY", "领用管理");
    k.stock = StockDirection::Issue;
    k.approvalTakesFlag = true;
    k.flagPricesAtIssueCost = true;
    k.saveFields = production_save_fields({});
    return k;
}

DocumentKind material_return() {
    DocumentKind k = production_kind("jxc_ltui", "LT", "退还管理");
    k.stock = StockDirection::Receive;
    // the goods come back at the cost the issue took them out with
    k.receiptCost = ReceiptCost::IssuedCost;
    k.sourceKind = QStringLiteral("jxc_ling");
    k.sourceMustStandApproved = true;
    k.sourceCapsQuantity = true;
    k.saveFields =
        production_save_fields({text_field("old_dh"), {"old_sl", FieldType::Number, FieldTarget::ServerKept}});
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
