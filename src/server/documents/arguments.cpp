/*
 * Turns the loosely typed values of a document procedure call into checked values ready to bind.
 * The field's type picks a converter, and a value that does not convert is refused with a DbError.
 * FieldReader adds the column: it first tries a cheap look at the value, otherwise fits it and
 * then converts it, so the shortcut has to agree with the long way. The id checks build their SQL
 * and their parameters from one list, whose order pairs each marker with its id.
 */
#include "server/documents/arguments.h"

#include "platform/db/column_types.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/stored_date.h"
#include "platform/db/value_text.h"
#include "server/table_names.h"

#include <cmath>

namespace tl::server::documents {

namespace {

// The three texts go in with one arg call, so a "%3" typed by the operator is shown as typed
// rather than filled in again. Being noreturn lets flag_value end on this call without a return.
[[noreturn]] void refuse_value(const QString& name, const QString& text, const char* what) {
    throw tl::db::DbError(QStringLiteral("“%1”的值“%2”%3").arg(name, text, QString::fromUtf8(what)));
}

QString given_text(const QVariant& given) { return tl::db::valueText(given).trimmed(); }

QVariant number_value(const QVariant& given, const SaveField& f) {
    if (tl::db::isNumeric(given)) return given.toDouble();
    const QString text = given_text(given);
    if (text.isEmpty()) return f.whenEmpty;
    if (!tl::db::textDouble(text)) refuse_value(f.name, text, "不是数字。");
    // read as a double: digits one would change are refused, never changed
    return tl::db::typedDouble(text, f.name);
}

QVariant id_value(const QVariant& given, const SaveField& f) {
    // A numeric without a fraction is taken as an integer, so 7.0 gives 7; 7.5 fails the
    // comparison and goes on to the text parse, which accepts whole numbers only.
    if (tl::db::isNumeric(given) && given.toDouble() == double(given.toLongLong())) return given.toLongLong();
    bool ok = false;
    const qint64 id = given_text(given).toLongLong(&ok);
    if (!ok) throw tl::db::DbError(QStringLiteral("找不到%1（编号“%2”）").arg(f.label, given_text(given)));
    return id;
}

QVariant flag_value(const QVariant& given, const SaveField& f) {
    const QString text = given_text(given);
    if (text.isEmpty() || text == QLatin1String("0")) return 0;
    if (text == QLatin1String("1")) return 1;
    refuse_value(f.name, text, "只能是0或1。");
}

// The dates a document may carry: the document numbers, the monthly and yearly stock
// balances and the period close read the year as four digits, and a typing slip ("0224",
// "2924") would otherwise file the document where no report looks.
const QString kFirstDate = QStringLiteral("1900-01-01 00:00:00");
const QString kLastDate = QStringLiteral("2099-12-31 23:59:59");

QString date_time_text(const QString& given, const QString& name) {
    QString text = given;
    if (!tl::db::isStoredDateTime(text)) {
        const QDateTime value = tl::db::parseDateText(text);
        if (!value.isValid()) refuse_value(name, text, "不是日期时间。");
        text = value.toString(tl::db::kDateTimeFormat);
    }
    // Both sides have the same fixed-width layout, year first, so comparing strings compares
    // dates: "0224-05-01 00:00:00" sorts before the first bound, "2924-05-01 00:00:00" after the
    // last. The bounds themselves pass.
    if (text < kFirstDate || text > kLastDate) refuse_value(name, given, "不在1900-01-01至2099-12-31之间。");
    return text;
}

QVariant date_time_value(const QVariant& given, const SaveField& f) {
    const QString text = given_text(given);
    // Only a pure line field may be left empty. Elsewhere the empty text goes on to
    // date_time_text, which refuses it: at the latest because it sorts before the first date.
    if (text.isEmpty() && f.target == FieldTarget::Line) return QVariant(QMetaType(QMetaType::QString));
    return date_time_text(text, f.name);
}

}  // namespace

QVariant field_value(const QVariant& given, const SaveField& field) {
    switch (field.type) {
    case FieldType::Key: return given_text(given);
    case FieldType::Text:
        if (field.required && given_text(given).isEmpty())
            throw tl::db::DbError(field.label + QStringLiteral("不能为空。"));
        return given_text(given);
    case FieldType::Number: return number_value(given, field);
    case FieldType::Id: return id_value(given, field);
    case FieldType::DateTime: return date_time_value(given, field);
    case FieldType::Flag: return flag_value(given, field);
    }
    return {};
}

QVariant field_value(const tl::db::ProcContext& p, const SaveField& field) { return field_value(p.arg(field.name), field); }

QVariant FieldReader::operator()(const QVariant& given) const {
    // A field the server keeps has no shortcut: it is fitted, and read hands the fitted value back
    // without applying the field's rules.
    if (field_->target != FieldTarget::ServerKept)
        if (std::optional<QVariant> value = atOnce(given)) return *std::move(value);
    return read(fitted(given));
}

QVariant FieldReader::fitted(const QVariant& given) const {
    return column_ ? tl::db::fitToColumn(given, *column_, field_->name, field_->decimals) : given;
}

QVariant FieldReader::read(const QVariant& fitted) const {
    if (field_->target == FieldTarget::ServerKept) return fitted;
    if (column_ && column_->keepsDigits) return kept_field_value(fitted, *field_);
    return field_value(fitted, *field_);
}

QVariant kept_field_value(const QVariant& fitted, const SaveField& field) {
    // Only a text can carry more digits than a double: "2.5" goes on to become a double, while
    // "12345678901234567.89" stays text. A text that does not read as digits goes on to
    // number_value, which gives the default or refuses.
    if (field.type == FieldType::Number && fitted.typeId() == QMetaType::QString) {
        const std::optional<tl::db::DecimalDigits> digits = tl::db::DecimalDigits::read(fitted.toString());
        if (digits && !digits->heldByDouble()) return digits->text();
    }
    return field_value(fitted, field);
}

// What fitting and reading would give back, where that needs no more than a look.
std::optional<QVariant> FieldReader::atOnce(const QVariant& given) const {
    using Kind = tl::db::ColumnType::Kind;
    const Kind column = column_ ? column_->kind : Kind::Other;
    if (given.isNull()) return std::nullopt;  // read as a value of its type
    switch (given.typeId()) {
    case QMetaType::Double: return takes(given.toDouble()) ? std::optional<QVariant>(given) : std::nullopt;
    case QMetaType::LongLong: return takes(given.toLongLong()) ? std::optional<QVariant>(given) : std::nullopt;
    case QMetaType::QString: break;
    default: return std::nullopt;
    }
    const QString& text = *static_cast<const QString*>(given.constData());
    switch (field_->type) {
    case FieldType::Key:
    case FieldType::Text: return takes(text) ? std::optional<QVariant>(given) : std::nullopt;
    case FieldType::Number: {
        // a whole number needs no rounding: its text reads as the number it fits as
        const std::optional<double> number = column_ ? tl::db::textDouble(text) : std::nullopt;
        // "12" gives 12.0 here, while "12.5" takes the long way, where the field's decimals rule
        // decides between rounding and refusing.
        if (number && std::floor(*number) == *number && tl::db::keepsAsItIs(*column_, *number)) return *number;
        return std::nullopt;
    }
    case FieldType::DateTime:
        if (text.isEmpty() && field_->target == FieldTarget::Line) return QVariant(QMetaType(QMetaType::QString));
        return std::nullopt;
    case FieldType::Flag:
        if ((column == Kind::Integer || !column_) && (text.isEmpty() || text == QLatin1String("0"))) return 0;
        return std::nullopt;
    case FieldType::Id: return std::nullopt;
    }
    return std::nullopt;
}

// A number its decimal column keeps as it is.
bool FieldReader::takes(double number) const {
    return field_->target != FieldTarget::ServerKept && field_->type == FieldType::Number && column_ &&
           tl::db::keepsAsItIs(*column_, number);
}

// An id within its integer column.
bool FieldReader::takes(qint64 id) const {
    // The lower bound lies one further from zero than the upper: with a largest of 32767 the
    // smallest id taken is -32768.
    return field_->target != FieldTarget::ServerKept && field_->type == FieldType::Id && column_ &&
           column_->kind == tl::db::ColumnType::Kind::Integer && id <= column_->largest && id >= -column_->largest - 1;
}

// A text within its column with nothing to trim reads as itself.
bool FieldReader::takes(const QString& text) const {
    // trimmed() strips only the two ends, so a look at the first and last character is enough. A
    // required empty text is left to field_value, which refuses it.
    return field_->target != FieldTarget::ServerKept &&
           (field_->type == FieldType::Key || field_->type == FieldType::Text) && fitsText(text) &&
           (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace())) &&
           !(field_->required && text.isEmpty());
}

// Within the column's length without counting: a text has no more characters than units.
bool FieldReader::fitsText(const QString& text) const {
    if (!column_) return true;
    // A length of 0 sets no limit. size() counts UTF-16 units, so a text with surrogate pairs may
    // be sent the long way although it fits.
    return column_->kind == tl::db::ColumnType::Kind::Text && (column_->length == 0 || text.size() <= column_->length);
}

QString date_time_argument(const tl::db::ProcContext& p, const QString& name) {
    return date_time_text(p.text(name), name);
}

// Table names cannot be bound, so they enter the text through checked_identifier. No ids give an
// empty text, which a caller must not put after a "where" or an "and".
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
    // Column k counts the rows for id k: counts of 1 and 0 for ids 7 and 9 refuse 9. A count
    // absent from the result reads as 0 and refuses too.
    for (int k = 0; k < ids.size(); ++k)
        if (found.rows.value(0).value(k).toInt() == 0)
            p.fail(QStringLiteral("找不到%1（编号“%2”）").arg(ids[k].field->label).arg(ids[k].id));
}

}  // namespace tl::server::documents
