/*
 * Builds the parts a goods-document kind is declared from: its identity, its settlement tables and
 * the ordered list of its save parameters. line_field turns a shared line column into a parameter,
 * and the list builders join such parameters with header fields and close with the formula
 * parameters and the line key. LineSave walks the finished list both to write its SQL and to bind
 * the values, so each field's type and target decide which statement it reaches. A parameter
 * belongs in a list once, since a repeated line value would name its column twice in the insert.
 */
#include "server/documents/kind_parts.h"

#include "platform/goodsline/goods_line_columns.h"

namespace tl::server::documents {

// LineSave leaves Key fields out of its set lists and picks out dh, orderid and orderid1 by name,
// so those names must be kept exactly.
SaveField key_field(const char* name) { return {name, FieldType::Key}; }
// LineSave lets a line through only when the table has a row whose autoid is the value sent; the
// label names the field in the refusal.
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
// Sends the same kid as supplier_field and differs only in table and label, so the wrong one would
// check the id against the other partner table. LineSave also looks for the name kid to fill the
// member card of kinds that keep one.
SaveField customer_field() { return id_field("kid", "zl_qy_kehu", "客户", FieldTarget::Header); }

// Sets these four members only; save fields, settlement and the rest keep their defaults until the
// caller fills them in. Key and prefix are read as Latin-1 and must stay plain ASCII, while the
// caption may hold Chinese text.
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

// Fills the four settlement members together, so that the refusal, the tables and the number
// prefix belong to one ledger. A later call for the other ledger replaces them all.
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

// Keeps the order of the columns given and looks each one up again by its parameter name, so every
// shared column goes through the one translation in line_field.
QVector<SaveField> fields_of(const QVector<const goodsline::Column*>& columns) {
    QVector<SaveField> fields;
    for (const goodsline::Column* c : columns) fields << line_field(c->parameter());
    return fields;
}

// The six formula parameters and the line key, which close every save.
QVector<SaveField> formula_fields_and_key() { return fields_of(goodsline::closing_save_columns()); }

}  // namespace

// Starts from a plain number on the line and lets the column's way of saving change only what
// differs.
SaveField line_field(const QString& name) {
    using goodsline::SaveAs;
    const goodsline::Column& c = goodsline::column(name);
    const QString parameter = c.parameter();
    // a column named with capitals (T_lv) is sent in lower case
    const QString column = parameter == QLatin1String(c.name) ? QString() : QString::fromLatin1(c.name);
    SaveField f{parameter, FieldType::Number, FieldTarget::Line, column};
    switch (c.save) {
    // All three become keys, which identify lines and are not among the values an update sets.
    case SaveAs::DocumentNumber:
    case SaveAs::LineKey:
    case SaveAs::SourceLine: f.type = FieldType::Key; break;
    case SaveAs::Id:
        f.type = FieldType::Id;
        f.refTable = QString::fromLatin1(c.link.table);
        f.label = QString::fromUtf8(c.link.label);
        break;
    case SaveAs::Exact: f.decimals = tl::db::ExtraDecimals::Refuse; break;
    case SaveAs::Text:
    case SaveAs::EmptyParameters: f.type = FieldType::Text; break;
    case SaveAs::DateTime: f.type = FieldType::DateTime; break;
    case SaveAs::Flag: f.type = FieldType::Flag; break;
    // LineSave skips such a field when it reads the arguments and when it builds its statements,
    // so a value the caller sends has no effect.
    case SaveAs::ServerKept: f.target = FieldTarget::ServerKept; break;
    case SaveAs::Number: f.whenEmpty = c.emptyNumber; break;
    // Ends the program: a kind that lists such a column is declared wrongly, which no user input
    // can cause.
    case SaveAs::Nothing: qFatal("the line save does not take %s", c.name);
    }
    return f;
}

QVector<SaveField> line_fields() { return fields_of(goodsline::line_save_columns()); }

// Names are compared with their case, so t_lv drops the tax rate parameter and T_lv would not. A
// name that matches nothing is passed over silently.
QVector<SaveField> line_fields_without(const QStringList& dropped) {
    QVector<SaveField> fields = line_fields();
    fields.removeIf([&](const SaveField& f) { return dropped.contains(f.name); });
    return fields;
}

// The partner goes on the header in the caller's form, normally supplier_field or customer_field.
// orderid1 is a key here, which lets LineSave store the source line's key with a new line.
QVector<SaveField> invoiced_save_fields(const SaveField& partner) {
    const FieldTarget header = FieldTarget::Header;
    return line_fields() +
           QVector<SaveField>{date_time_field("rq", header), partner,
                              text_field("lxr", header),     text_field("tel", header),
                              text_field("fp_no", header),   date_time_field("fk_rq", header),
                              text_field("zhaiyao", header), text_field("yw_kind", header),
                              line_field("fy_je"),           id_field("tid", "zl_tv", "发票类型", header),
                              line_field("old_dh"),          line_field("old_sl"),
                              line_field("orderid1"),        line_field("jy_h_bv"),
                              line_field("jy_h_dj"),         line_field("jy_h_sl")} +
           formula_fields_and_key();
}

// Without an orderid1 in the list LineSave finds no source line and stores null in that column.
QVector<SaveField> order_save_fields(const SaveField& partner) {
    const FieldTarget header = FieldTarget::Header;
    return line_fields() + QVector<SaveField>{date_time_field("rq", header), partner,
                                              text_field("lxr", header),     text_field("tel", header),
                                              text_field("jh_dz", header),   date_time_field("jh_rq", header),
                                              text_field("zhaiyao", header), text_field("yw_kind", header),
                                              line_field("fy_je"),           line_field("jy_h_bv"),
                                              line_field("jy_h_sl"),         line_field("jy_h_dj")} +
           formula_fields_and_key();
}

QVector<SaveField> partnerless_save_fields(SaveField department, SaveField employee, const SaveField& summary,
                                           const QVector<SaveField>& tail) {
    // Both values go into the header update and into the line's own columns. The plain bmid and
    // sellid are dropped from the line's list below so that fields of those names can be given
    // here without naming a column twice.
    department.target = employee.target = FieldTarget::HeaderAndLine;
    // no discount and no tax; department and employee come with the header's values
    return line_fields_without({"bmid", "sellid", "zk_bl", "zk_dj", "zk_je", "t_lv", "t_dj", "t_je", "bit_zp"}) +
           QVector<SaveField>{date_time_field("rq", FieldTarget::Header),
                              department,
                              employee,
                              summary,
                              text_field("yw_kind", FieldTarget::Header),
                              line_field("jy_h_bv"),
                              line_field("jy_h_dj"),
                              line_field("jy_h_sl")} +
           formula_fields_and_key() + tail;
}

// Works on its own copy, so the caller's list stays as it was. Inserting x and y after b in a, b,
// c puts x at index 2 and y at index 3, giving a, b, x, y, c.
QVector<SaveField> inserted_after(QVector<SaveField> fields, const QString& after, const QVector<SaveField>& more) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].name != after) continue;
        for (qsizetype j = 0; j < more.size(); ++j) fields.insert(i + 1 + j, more[j]);
        return fields;
    }
    // Stops a debug build only; with assertions off the list comes back without the additions.
    Q_ASSERT_X(false, "inserted_after", "no such parameter");
    return fields;
}

}  // namespace tl::server::documents
