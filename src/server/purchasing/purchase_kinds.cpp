#include "server/purchasing/purchase_kinds.h"

namespace tl::server::purchasing {

namespace {

using documents::FieldTarget;
using documents::FieldType;
using documents::SaveField;

SaveField key(const char* name) { return {name, FieldType::Key}; }
SaveField id(const char* name, const char* table, const char* label, FieldTarget target = FieldTarget::Line) {
    return {name, FieldType::Id, target, {}, table, QString::fromUtf8(label)};
}
SaveField number(const char* name, const char* column = "", double whenEmpty = 0) {
    return {name, FieldType::Number, FieldTarget::Line, column, {}, {}, whenEmpty};
}
SaveField text(const char* name, FieldTarget target = FieldTarget::Line) { return {name, FieldType::Text, target}; }
SaveField date_time(const char* name, FieldTarget target) { return {name, FieldType::DateTime, target}; }

const SaveField kSupplier = id("kid", "zl_qy_gys", "供应商", FieldTarget::Header);

// The line's own parameters, which open every purchase kind's save: dh, the line's ids,
// prices, quantities, discount, tax, memo, batch and gift flag.
QVector<SaveField> line_fields() {
    return {key("dh"),
            id("ckid", "zl_ck", "仓库"),
            id("hid", "zl_hp", "货品"),
            id("hkid", "zl_hk", "属性"),
            id("jy_hjid", "zl_h_jldw", "计量单位"),
            id("bmid", "zl_bumen", "部门"),
            id("sellid", "zl_yg", "经办人员"),
            number("h_dj_zl"),
            number("h_dj"),
            number("h_sl"),
            number("h_je"),
            number("zk_bl", "", 100),
            number("zk_dj"),
            number("zk_je"),
            number("t_lv", "T_lv"),
            number("t_dj"),
            number("t_je"),
            number("ht_je", "HT_je"),
            text("h_memo"),
            text("h_pihao"),
            date_time("h_scrq", FieldTarget::Line),
            date_time("h_yxrq", FieldTarget::Line),
            {"bit_zp", FieldType::Flag}};
}

// The six formula parameters and the line key, which close every purchase kind's save.
QVector<SaveField> formula_fields_and_key() {
    return {number("canshua"), number("canshub"), number("canshuc"), number("canshud"),
            number("canshue"), number("canshuf"), key("orderid")};
}

// The 45 parameters of jxc_cg_rk_save and jxc_cg_th_save, in the order the window sends them.
QVector<SaveField> receipt_save_fields() {
    const FieldTarget header = FieldTarget::Header;
    return line_fields() + QVector<SaveField>{date_time("rq", header),
                                              kSupplier,
                                              text("lxr", header),
                                              text("tel", header),
                                              text("fp_no", header),
                                              date_time("fk_rq", header),
                                              text("zhaiyao", header),
                                              text("yw_kind", header),
                                              number("fy_je"),
                                              id("tid", "zl_tv", "发票类型", header),
                                              text("old_dh"),
                                              number("old_sl"),
                                              number("jy_h_bv", "", 1),
                                              number("jy_h_dj"),
                                              number("jy_h_sl")} +
           formula_fields_and_key();
}

// The 42 parameters of jxc_cg_yd_save: the delivery address and date in place of the
// invoice number and payment date; no invoice type and no source.
QVector<SaveField> order_save_fields() {
    const FieldTarget header = FieldTarget::Header;
    return line_fields() + QVector<SaveField>{date_time("rq", header),
                                              kSupplier,
                                              text("lxr", header),
                                              text("tel", header),
                                              text("jh_dz", header),
                                              date_time("jh_rq", header),
                                              text("zhaiyao", header),
                                              text("yw_kind", header),
                                              number("fy_je"),
                                              number("jy_h_bv", "", 1),
                                              number("jy_h_sl"),
                                              number("jy_h_dj")} +
           formula_fields_and_key();
}

// What the purchase kinds share: the supplier as number key.
documents::DocumentKind purchase_kind(const char* key, const char* prefix, const char* caption) {
    documents::DocumentKind k;
    k.key = QString::fromLatin1(key);
    k.prefix = QString::fromLatin1(prefix);
    k.caption = QString::fromUtf8(caption);
    k.numberKeys = {kSupplier};
    return k;
}

// A kind that is owed: settled (in cash too) in the payable settlements, whose lines guard
// the reverse approval of every document they name.
void settled_in_payables(documents::DocumentKind& k) {
    k.settlementLines = QStringLiteral("jxc_cg_yy_mx");
    k.settlementRefusal = QStringLiteral("本数据存在应付冲款中使用，请删除应付后才能操作。");
    k.settlementHeader = QStringLiteral("jxc_cg_yy_zhu");
    k.settlementPrefix = QStringLiteral("YY");
}

}  // namespace

documents::DocumentKind purchase_receipt() {
    documents::DocumentKind k = purchase_kind("jxc_cg_rk", "CR", "采购入库");
    k.stock = documents::StockDirection::Receive;
    k.sourceKind = QStringLiteral("jxc_cg_yd");
    settled_in_payables(k);
    k.approvalTakesFlag = true;
    k.saveFields = receipt_save_fields();
    return k;
}

documents::DocumentKind purchase_order() {
    documents::DocumentKind k = purchase_kind("jxc_cg_yd", "CD", "采购订单");
    k.voucherGuard = false;
    k.approvalDateColumn = QStringLiteral("jh_rq");
    k.saveFields = order_save_fields();
    return k;
}

documents::DocumentKind purchase_return() {
    documents::DocumentKind k = purchase_kind("jxc_cg_th", "CT", "采购退货");
    k.stock = documents::StockDirection::Issue;
    k.sourceKind = QStringLiteral("jxc_cg_rk");
    settled_in_payables(k);
    k.approvalTakesFlag = true;
    k.saveFields = receipt_save_fields();
    return k;
}

}  // namespace tl::server::purchasing
