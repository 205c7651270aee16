#include "server/documents/arguments.h"

#include "platform/db/stored_date.h"
#include "platform/db/value_text.h"
#include "server/table_names.h"

namespace tl::server::documents {

namespace {

[[noreturn]] void refuse_value(const tl::db::ProcContext& p, const QString& name, const QString& text,
                               const char* what) {
    p.fail(QStringLiteral("“%1”的值“%2”%3").arg(name, text, QString::fromUtf8(what)));
}

QVariant number_value(const tl::db::ProcContext& p, int i, const SaveField& f) {
    if (const QVariant given = p.arg(i); tl::db::isNumeric(given)) return given.toDouble();
    const QString text = p.text(i);
    if (text.isEmpty()) return f.whenEmpty;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) refuse_value(p, f.name, text, "不是数字。");
    return value;
}

QVariant id_value(const tl::db::ProcContext& p, int i, const SaveField& f) {
    if (const QVariant given = p.arg(i); tl::db::isNumeric(given) && given.toDouble() == double(given.toLongLong()))
        return given.toLongLong();
    bool ok = false;
    const qint64 id = p.text(i).toLongLong(&ok);
    if (!ok) p.fail(QStringLiteral("找不到%1（编号“%2”）").arg(f.label, p.text(i)));
    return id;
}

QVariant flag_value(const tl::db::ProcContext& p, int i, const SaveField& f) {
    const QString text = p.text(i);
    if (text.isEmpty() || text == QLatin1String("0")) return 0;
    if (text == QLatin1String("1")) return 1;
    refuse_value(p, f.name, text, "只能是0或1。");
}

QVariant date_time_value(const tl::db::ProcContext& p, int i, const SaveField& f) {
    if (p.text(i).isEmpty() && f.target == FieldTarget::Line) return QVariant(QMetaType(QMetaType::QString));
    return date_time_argument(p, i, f.name);
}

}  // namespace

QVariant field_value(const tl::db::ProcContext& p, int i, const SaveField& field) {
    switch (field.type) {
    case FieldType::Key: return p.text(i);
    case FieldType::Text:
        if (field.required && p.text(i).isEmpty()) p.fail(field.label + QStringLiteral("不能为空。"));
        return p.text(i);
    case FieldType::Number: return number_value(p, i, field);
    case FieldType::Id: return id_value(p, i, field);
    case FieldType::DateTime: return date_time_value(p, i, field);
    case FieldType::Flag: return flag_value(p, i, field);
    }
    return {};
}

namespace {

// The dates a document may carry: the document numbers, the monthly and yearly stock
// balances and the period close read the year as four digits, and a typing slip ("0224",
// "2924") would otherwise file the document where no report looks.
const QString kFirstDate = QStringLiteral("1900-01-01 00:00:00");
const QString kLastDate = QStringLiteral("2099-12-31 23:59:59");

}  // namespace

QString date_time_argument(const tl::db::ProcContext& p, int i, const QString& name) {
    QString text = p.text(i);
    if (!tl::db::isStoredDateTime(text)) {
        const QDateTime value = tl::db::parseDateText(text);
        if (!value.isValid()) refuse_value(p, name, text, "不是日期时间。");
        text = value.toString(tl::db::kDateTimeFormat);
    }
    if (text < kFirstDate || text > kLastDate) refuse_value(p, name, p.text(i), "不在1900-01-01至2099-12-31之间。");
    return text;
}

QString rows_exist_condition(const QVector<IdValue>& ids) {
    QStringList exist;
    for (const IdValue& v : ids)
        exist << "exists (select 1 from " + checked_identifier(v.field->refTable) + " where autoid = ?)";
    return exist.join(QStringLiteral(" and "));
}

QVariantList id_params(const QVector<IdValue>& ids) {
    QVariantList params;
    for (const IdValue& v : ids) params << v.id;
    return params;
}

void refuse_missing_rows(const tl::db::ProcContext& p, const QVector<IdValue>& ids) {
    if (ids.isEmpty()) return;
    QStringList counts;
    for (const IdValue& v : ids)
        counts << "(select count(*) from " + checked_identifier(v.field->refTable) + " where autoid = ?)";
    const tl::db::ResultSet found = p.conn.select("select " + counts.join(", "), id_params(ids));
    for (int k = 0; k < ids.size(); ++k)
        if (found.rows.value(0).value(k).toInt() == 0)
            p.fail(QStringLiteral("找不到%1（编号“%2”）").arg(ids[k].field->label).arg(ids[k].id));
}

}  // namespace tl::server::documents
