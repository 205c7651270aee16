/*
 * Converts QVariant values to text, numbers, booleans and dates by one set of rules. The readers
 * settle null and the types that convert directly, then send the rest through valueText and parse
 * that text, numbers by textDouble and dates by parseDateText. Null reads as empty text, zero,
 * false or an invalid date. Text that is no number raises DbError, while text that is no date
 * gives an invalid QDateTime, which the caller has to check.
 */
#include "platform/db/value_text.h"

#include "platform/db/decimal_digits.h"
#include "platform/db/error.h"
#include "platform/db/stored_date.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace tl::db {

namespace {

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Blank text counts as 0 and is settled first, because textDouble has no value for it.
double textNumber(const QString& text) {
    if (text.trimmed().isEmpty()) return 0;
    const std::optional<double> d = textDouble(text);
    if (!d) throw DbError(QStringLiteral("“%1”不是数字。").arg(text.trimmed()));
    return *d;
}

// A sign, then digits with at most one point among them, copied into `out` as Latin-1.
bool plainDecimal(QStringView t, char* out) {
    int digits = 0, points = 0;
    for (qsizetype k = 0; k < t.size(); ++k) {
        const char16_t ch = t[k].unicode();
        if (ch >= u'0' && ch <= u'9') ++digits;
        else if (ch == u'.') ++points;
        else if (k > 0 || (ch != u'-' && ch != u'+')) return false;
        out[k] = char(ch);
    }
    // "5." and ".5" pass; a lone sign or point does not, nor does "1e5", which stops at the
    // letter.
    return digits > 0 && points <= 1;
}

}  // namespace

QString numberText(double d) {
    // Below 1e15 a whole double converts to qint64 exactly, so 3.0 reads "3" with no point or
    // exponent, and -0.0 reads "0".
    if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
    if (!std::isfinite(d)) return QString::number(d);
    char text[32];
    // Rounding to 15 significant digits drops binary noise: 0.1 + 0.2, held as
    // 0.30000000000000004, is written as 0.3 and read back as the double nearest to that.
    const auto written = std::to_chars(text, text + sizeof text, d, std::chars_format::general, 15);
    double shown = d;
    std::from_chars(text, written.ptr, shown);
    return shortestDigits(shown);
}

std::optional<double> textDouble(QStringView text) {
    const QStringView t = text.trimmed();
    char plain[32];
    if (t.size() < qsizetype(sizeof plain) && plainDecimal(t, plain)) {
        // from_chars takes a leading minus but no plus, so a plus is stepped over.
        const char* first = plain + (plain[0] == '+');
        const char* last = plain + t.size();
        double d = 0;
        const auto [end, error] = std::from_chars(first, last, d);
        if (error == std::errc() && end == last) return d;
    }
    bool ok = false;
    // Exponents and text of 32 characters or more come this way.
    const double d = t.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<QVariant> typedBoxNumber(const QString& text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return QVariant(0);
    if (!DecimalDigits::read(typed)) return std::nullopt;
    // The trimmed text itself, not a double, so that every digit typed is kept.
    return QVariant(typed);
}

QVariant heldNumber(const QVariant& v) {
    // Only null and blank text become 0.0; other text passes unchanged, even when it is no number.
    if (isNull(v) || (!isNumeric(v) && valueText(v).trimmed().isEmpty())) return QVariant(0.0);
    return v;
}

bool isNumeric(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isDateValue(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

QString lowerName(const QString& name) {
    for (const QChar c : name)
        if (c.isUpper()) return name.toLower();
    return name;
}

QString valueText(const QVariant& v) {
    if (isNull(v)) return {};
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double: case QMetaType::Float: return numberText(v.toDouble());
    case QMetaType::QDateTime: return v.toDateTime().toString(kDateTimeFormat);
    case QMetaType::QDate: return v.toDate().toString(kDateFormat);
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

double valueDouble(const QVariant& v) {
    if (isNull(v)) return 0;
    if (isNumeric(v) || v.typeId() == QMetaType::Bool) return v.toDouble();
    return textNumber(valueText(v));
}

qint64 valueInt(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::Bool:
        // Not by way of double, which is exact only up to 2^53: 9007199254740993 would come back
        // as 9007199254740992.
        return v.toLongLong();
    default: break;
    }
    const double d = valueDouble(v);
    const std::optional<qint64> whole = toUnits(d, 0);
    if (!whole) throw DbError(QStringLiteral("“%1”超出了整数的范围。").arg(numberText(d)));
    return *whole;
}

bool valueBool(const QVariant& v) {
    if (isNull(v)) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (isNumeric(v)) return v.toDouble() != 0;
    // The two words are matched before textNumber, which would raise on them. Blank text ends as
    // 0, so false, and "0.5" is true.
    const QString t = valueText(v).trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    return textNumber(t) != 0;
}

QDateTime parseDateText(const QString& text) {
    if (const auto stored = readStoredDate(text, Qt::LocalTime)) return *stored;
    // The \2 asks for the same separator twice: 2024/3/5 matches, 2024-3/5 does not.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\d{4})([-/])(\d{1,2})\2(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3})\d*)?)?)?\s*$)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return {};
    const QDate date(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    // Groups that did not match read as 0, so a date alone means midnight. The fraction is padded
    // to milliseconds: ".5" becomes 500, and digits past the third are dropped.
    const QTime time(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt(),
                     m.captured(8).leftJustified(3, u'0').toInt());
    // The pattern checks only the shape; 2024-02-30 matches it and is turned away here.
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}

QDateTime valueDateTime(const QVariant& v) {
    if (isNull(v)) return {};
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    // startOfDay rather than 00:00, which a clock change can leave out of a day.
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    return parseDateText(valueText(v));
}

// PostgreSQL text cannot hold U+0000. Only a QString is looked at; byte arrays may contain zero
// bytes.
void refuseNulText(const QVariant& v) {
    if (v.typeId() == QMetaType::QString && v.toString().contains(QChar(0)))
        throw DbError(QStringLiteral("文本中含有空字符（U+0000），不能保存，请删除该字符后再试。"));
}

// Dates are bound in the same formats valueText writes, and a null date as an invalid QVariant
// rather than as empty text.
QVariant bindable(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.isNull() ? QVariant() : QVariant(v.toDateTime().toString(kDateTimeFormat));
    case QMetaType::QDate: return v.isNull() ? QVariant() : QVariant(v.toDate().toString(kDateFormat));
    case QMetaType::Bool: return QVariant(v.toBool() ? 1 : 0);
    default: return v;
    }
}

}  // namespace tl::db
