#include "platform/ui/typed_cell.h"

#include "platform/db/decimal_digits.h"
#include "platform/db/error.h"
#include "platform/db/value_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace tl::ui {

namespace {

// The number on its 15 digits, so that a sum's noise (0.1 + 0.2) is not typed back in.
QString number_text(const QVariant& value) {
    return db::isNumeric(value) ? db::numberText(value.toDouble()) : value.toString();
}

QString date_text(const QVariant& value) {
    const QDateTime d = db::valueDateTime(value);
    if (!d.isValid()) return db::valueText(value);
    return d.toString(d.time() == QTime(0, 0) ? db::kDateFormat : db::kDateTimeFormat);
}

QString refusal(const QString& caption, const QString& typed, const QString& why) {
    return QStringLiteral("“%1”的值“%2”%3").arg(caption, typed, why);
}

// The column's own limits (characters, digits, places, range), in the words a save's
// refusal uses, naming the caption; the value as the column keeps it.
TypedCell fitted(const QVariant& value, const CellType& type, const QString& caption) {
    try {
        return {db::fitToColumn(value, type.column, caption, db::ExtraDecimals::Refuse), {}};
    } catch (const db::DbError& e) {
        return {{}, e.text()};
    }
}

TypedCell typed_number(const QString& text, const CellType& type, const QString& caption) {
    const std::optional<double> number = typed_cell_number(text);
    if (!number) return {{}, refusal(caption, text, QStringLiteral("不是数字，请录入数字。"))};
    if (std::isinf(*number)) return {{}, refusal(caption, text, QStringLiteral("超出了可保存的范围。"))};
    if (type.column.kind == db::ColumnType::Kind::Integer && std::floor(*number) != *number)
        return {{}, refusal(caption, text, QStringLiteral("不是整数，请录入整数。"))};
    // a refusal quotes the number as it was typed ("1e308"), not as a double writes it; the
    // cell holds a double where one holds the digits typed, else the digits, which a column
    // that keeps them all takes as they are and any other refuses
    const QString plain = text.normalized(QString::NormalizationForm_KC);
    const TypedCell fit = fitted(plain, type, caption);
    if (!fit.refusal.isEmpty()) return fit;
    if (type.column.keepsDigits)
        if (const std::optional<db::DecimalDigits> digits = db::DecimalDigits::read(plain); !digits->heldByDouble())
            return {digits->text(), {}};
    return {*number, {}};
}

TypedCell typed_date(const QString& text, const QString& caption) {
    if (text.isEmpty()) return {QString(), {}};
    const QDateTime d = db::parseDateText(text.normalized(QString::NormalizationForm_KC));
    if (!d.isValid()) return {{}, refusal(caption, text, QStringLiteral("不是日期，请按2026-01-05的样式录入。"))};
    return {date_text(d), {}};
}

TypedCell typed_flag(const QString& text, const QString& caption) {
    const QString typed = text.normalized(QString::NormalizationForm_KC);
    if (typed.isEmpty() || typed == u"0") return {0, {}};
    if (typed == u"1") return {1, {}};
    return {{}, refusal(caption, text, QStringLiteral("不是1或0，请录入1（是）或0（否）。"))};
}

}  // namespace

CellType cell_type(const db::ColumnType& column, const QString& field) {
    using Kind = db::ColumnType::Kind;
    switch (column.kind) {
    case Kind::Integer:
        return {field.startsWith(QLatin1String("bit_"), Qt::CaseInsensitive) ? CellKind::Flag : CellKind::Number, column};
    case Kind::Decimal:
    case Kind::Float: return {CellKind::Number, column};
    case Kind::DateTime: return {CellKind::Date, column};
    case Kind::Text:
    case Kind::Other: break;
    }
    return {CellKind::Text, column};
}

QString cell_text(const QVariant& value, CellKind kind) {
    if (value.isNull() || !value.isValid()) return {};
    switch (kind) {
    case CellKind::Number:
    case CellKind::Flag: return number_text(value);
    case CellKind::Date: return date_text(value);
    case CellKind::Text: break;
    }
    return db::valueText(value);
}

TypedCell read_typed_cell(const QString& text, const CellType& type, const QString& caption) {
    const QString typed = text.trimmed();
    switch (type.kind) {
    case CellKind::Number: return typed_number(typed, type, caption);
    case CellKind::Date: return typed_date(typed, caption);
    case CellKind::Flag: return typed_flag(typed, caption);
    case CellKind::Text: break;
    }
    return fitted(text, type, caption);
}

std::optional<double> typed_cell_number(const QString& text) {
    static const QRegularExpression plain(QStringLiteral(R"(^([+-]?)(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    const QString typed = text.normalized(QString::NormalizationForm_KC).trimmed();
    if (typed.isEmpty()) return 0.0;
    const QRegularExpressionMatch number = plain.match(typed);
    if (!number.hasMatch()) return std::nullopt;
    bool fits = false;
    const double v = QLocale::c().toDouble(typed, &fits);
    if (fits) return v;
    // an exponent beyond a double's: a number larger than any column keeps, or next to nothing
    if (number.captured(3).contains(u'-')) return 0.0;
    return number.captured(1) == u"-" ? -HUGE_VAL : HUGE_VAL;
}

}  // namespace tl::ui
