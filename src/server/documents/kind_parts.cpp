#include "server/documents/kind_parts.h"

namespace tl::server::documents {

SaveField key_field(const char* name) { return {name, FieldType::Key}; }
SaveField id_field(const char* name, const char* table, const char* label, FieldTarget target) {
    return {name, FieldType::Id, target, {}, table, QString::fromUtf8(label)};
}
SaveField number_field(const char* name, const char* column, double whenEmpty) {
    return {name, FieldType::Number, FieldTarget::Line, column, {}, {}, whenEmpty};
}
SaveField typed_number_field(const char* name) {
    SaveField f = number_field(name);
    f.decimals = tl::db::ExtraDecimals::Refuse;
    return f;
}
SaveField text_field(const char* name, FieldTarget target) { return {name, FieldType::Text, target}; }
SaveField date_time_field(const char* name, FieldTarget target) { return {name, FieldType::DateTime, target}; }

SaveField supplier_field() { return id_field("kid", "zl_qy_gys", "供应商", FieldTarget::Header); }
SaveField customer_field() { return id_field("kid", "zl_qy_kehu", "客户", FieldTarget::Header); }

DocumentKind numbered_kind(const char* key, const char* prefix, const char* caption, QVector<SaveField> numberKeys) {
    DocumentKind k;
    k.key = QString::fromLatin1(key);
    k.prefix = QString::fromLatin1(prefix);
    k.caption = QString::fromUtf8(caption);
    k.numberKeys = std::move(numberKeys);
    return k;
}

DocumentKind partner_kind(const char* key, const char* prefix, const char* caption, const SaveField& partner) {
    return numbered_kind(key, prefix, caption, {partner});
}

void settled_in_payables(DocumentKind& k) {
    k.settlementLines = QStringLiteral("jxc_cg_yy_mx");
    k.settlementRefusal = QStringLiteral("本数据存在应付冲款中使用，请删除应付后才能操作。");
    k.settlementHeader = QStringLiteral("jxc_cg_yy_zhu");
    k.settlementPrefix = QStringLiteral("YY");
}

void settled_in_receivables(DocumentKind& k) {
    k.settlementLines = QStringLiteral("jxc_xs_ss_mx");
    k.settlementRefusal = QStringLiteral("本数据存在应收冲款中使用，请删除应付后才能操作。");
    k.settlementHeader = QStringLiteral("jxc_xs_ss_zhu");
    k.settlementPrefix = QStringLiteral("SS");
}

namespace {

SaveField kept_by_server(const char* name) { return {name, FieldType::Number, FieldTarget::ServerKept}; }

// The six formula parameters and the line key, which close every save.
QVector<SaveField> formula_fields_and_key() {
    return {number_field("canshua"), number_field("canshub"), number_field("canshuc"), number_field("canshud"),
            number_field("canshue"), number_field("canshuf"), key_field("orderid")};
}

// The number, then where the line's goods are: warehouse, goods item, attribute and unit.
QVector<SaveField> goods_and_place() {
    return {key_field("dh"), id_field("ckid", "zl_ck", "仓库"), id_field("hid", "zl_hp", "货品"),
            id_field("hkid", "zl_hk", "属性"), id_field("jy_hjid", "zl_h_jldw", "计量单位")};
}

// The line's memo, batch number and the batch's production and expiry dates.
QVector<SaveField> memo_and_batch() {
    return {text_field("h_memo"), text_field("h_pihao"), date_time_field("h_scrq", FieldTarget::Line),
            date_time_field("h_yxrq", FieldTarget::Line)};
}

}  // namespace

QVector<SaveField> line_fields() {
    return goods_and_place() +
           QVector<SaveField>{id_field("bmid", "zl_bumen", "部门"),
                              id_field("sellid", "zl_yg", "经办人员"),
                              typed_number_field("h_dj_zl"),
                              typed_number_field("h_dj"),
                              typed_number_field("h_sl"),
                              number_field("h_je"),
                              number_field("zk_bl", "", 100),
                              typed_number_field("zk_dj"),
                              number_field("zk_je"),
                              number_field("t_lv", "T_lv"),
                              typed_number_field("t_dj"),
                              number_field("t_je"),
                              number_field("ht_je", "HT_je")} +
           memo_and_batch() + QVector<SaveField>{{"bit_zp", FieldType::Flag}};
}

QVector<SaveField> invoiced_save_fields(const SaveField& partner) {
    const FieldTarget header = FieldTarget::Header;
    return line_fields() +
           QVector<SaveField>{date_time_field("rq", header),  partner,
                              text_field("lxr", header),      text_field("tel", header),
                              text_field("fp_no", header),    date_time_field("fk_rq", header),
                              text_field("zhaiyao", header),  text_field("yw_kind", header),
                              number_field("fy_je"),          id_field("tid", "zl_tv", "发票类型", header),
                              text_field("old_dh"),           kept_by_server("old_sl"),
                              number_field("jy_h_bv", "", 1), typed_number_field("jy_h_dj"),
                              typed_number_field("jy_h_sl")} +
           formula_fields_and_key();
}

QVector<SaveField> order_save_fields(const SaveField& partner) {
    const FieldTarget header = FieldTarget::Header;
    return line_fields() + QVector<SaveField>{date_time_field("rq", header), partner,
                                              text_field("lxr", header),     text_field("tel", header),
                                              text_field("jh_dz", header),   date_time_field("jh_rq", header),
                                              text_field("zhaiyao", header), text_field("yw_kind", header),
                                              number_field("fy_je"),         number_field("jy_h_bv", "", 1),
                                              typed_number_field("jy_h_sl"), typed_number_field("jy_h_dj")} +
           formula_fields_and_key();
}

QVector<SaveField> partnerless_save_fields(SaveField department, SaveField employee, const SaveField& summary,
                                           const QVector<SaveField>& tail) {
    department.target = employee.target = FieldTarget::HeaderAndLine;
    return goods_and_place() +
           QVector<SaveField>{typed_number_field("h_dj_zl"), typed_number_field("h_dj"), typed_number_field("h_sl"),
                              number_field("h_je"), number_field("ht_je", "HT_je")} +
           memo_and_batch() +
           QVector<SaveField>{date_time_field("rq", FieldTarget::Header),
                              department,
                              employee,
                              summary,
                              text_field("yw_kind", FieldTarget::Header),
                              number_field("jy_h_bv", "", 1),
                              typed_number_field("jy_h_dj"),
                              typed_number_field("jy_h_sl")} +
           formula_fields_and_key() + tail;
}

QVector<SaveField> inserted_after(QVector<SaveField> fields, const QString& after, const QVector<SaveField>& more) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].name != after) continue;
        for (qsizetype j = 0; j < more.size(); ++j) fields.insert(i + 1 + j, more[j]);
        return fields;
    }
    Q_ASSERT_X(false, "inserted_after", "no such parameter");
    return fields;
}

}  // namespace tl::server::documents
