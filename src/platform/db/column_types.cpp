#include "platform/db/column_types.h"

#include "platform/db/connection.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/stored_date.h"
#include "platform/db/value_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace tl::db {

namespace {

const QStringList kIntegerNames{"integer", "int", "int4", "bigint", "int8", "smallint", "int2"};
const QStringList kDecimalNames{"numeric", "decimal"};
const QStringList kFloatNames{"real", "double precision", "double", "float", "float4", "float8"};
const QStringList kTextNames{"varchar", "character varying", "nvarchar", "char", "character", "nchar", "text"};
const QStringList kDateTimeNames{"timestamp", "datetime", "date"};

qint64 largestInteger(const QString& name) {
    if (name == u"smallint" || name == u"int2") return std::numeric_limits<qint16>::max();
    if (name == u"bigint" || name == u"int8") return std::numeric_limits<qint64>::max();
    return std::numeric_limits<qint32>::max();
}

FieldNamer& field_namer() {
    static FieldNamer namer;
    return namer;
}

[[noreturn]] void refuse(const QString& field, const QString& text, const QString& why) {
    throw DbError(QStringLiteral("“%1”的值“%2”%3").arg(fieldCaptionInUse(field), text, why));
}

const QString kOutOfRange = QStringLiteral("超出了可保存的范围。");

// 10^n for the scales and precisions of a numeric column, without pow().
double power_of_ten(int n) {
    static const auto powers = [] {
        std::array<double, 23> p{};
        p[0] = 1;
        for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    return n >= 0 && n < int(powers.size()) ? powers[n] : std::pow(10.0, n);
}

// The shortest decimal text that reads back as `v`, rounded on its digits half away from
// zero: 0.00005 to four places is 0.0001 and 1.00005 is 1.0001, as a numeric column
// stores them, where the binary value alone would round 1.00005 down. `v` is below
// 10^18 / 10^scale, so its digits fit a 64-bit integer.
double roundedToScale(double v, int scale) {
    const double units = power_of_ten(scale);
    const double scaled = std::fabs(v) * units;
    // Away from a half, v and its shortest text round alike (they differ by far less than
    // 10^-9 of a unit at this size), and the text need not be built.
    if (scaled < 1e9) {
        const double below = std::floor(scaled);
        if (std::fabs(scaled - below - 0.5) > 1e-6) {
            const double whole = scaled - below > 0.5 ? below + 1 : below;
            return whole == 0 ? 0.0 : std::copysign(whole / units, v);
        }
    }
    const QString text = QString::number(std::fabs(v), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0 || text.size() - point - 1 <= scale) return v;
    qint64 digits = (text.left(point) + text.mid(point + 1, scale)).toLongLong();
    if (text.at(point + 1 + scale) >= u'5') ++digits;
    return digits == 0 ? 0.0 : std::copysign(double(digits) / units, v);
}

// The places after the point of `v` written with 15 significant digits, as a window
// shows the double it sends: 12.3 has one, whatever its binary form holds beyond that.
int decimal_places(double v) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 15);
    double shown = v;
    std::from_chars(text, written.ptr, shown);
    const QString digits = QString::number(shown, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = digits.indexOf(u'.');
    return point < 0 ? 0 : int(digits.size() - point - 1);
}

// Whether `v` holds digits below the last of `scale` places: more places than that in the
// digits a window shows, and more than the noise a subtraction leaves there (a count's
// 8.0001 - 8 is 0.0001, though its 15 digits show 0.000100000000000655).
bool finer_than(double v, int scale) {
    const double scaled = std::fabs(v) * power_of_ten(scale);
    return std::fabs(scaled - std::nearbyint(scaled)) > 1e-6 && decimal_places(v) > scale;
}

[[noreturn]] void refuseBeyond(const QString& field, const QString& shown, int wholeDigits) {
    refuse(field, shown,
           QStringLiteral("超出了可保存的范围（绝对值须小于1%1）。").arg(QString(qMax(0, wholeDigits), u'0')));
}

[[noreturn]] void refuseDoubleChange(const QString& field, const QString& text, const DecimalDigits& kept) {
    refuse(field, text, QStringLiteral("位数太多，无法精确保存（会变成“%1”）。").arg(shortestDigits(kept.toDouble())));
}

// A number typed, judged on its digits: 99999999999999.9999 fits numeric(18,4), which its
// double, 100000000000000, would not. A refusal quotes the number as it was typed.
QVariant fitTypedDecimal(const QVariant& value, const QString& text, const ColumnType& t, const QString& field,
                         ExtraDecimals extra) {
    // a short plain text holds at most 15 digits, which its double holds as they are
    if (const std::optional<double> v = textDouble(text); v && text.size() <= 15 && keepsAsItIs(t, *v)) return value;
    const std::optional<DecimalDigits> typed = DecimalDigits::read(text);
    if (!typed) refuse(field, text, QStringLiteral("不是数字。"));
    if (t.precision == 0) return value;
    const int whole = t.precision - t.scale;
    if (typed->wholeDigits() > whole) refuseBeyond(field, text, whole);
    if (extra == ExtraDecimals::Refuse && typed->places() > t.scale)
        refuse(field, text, QStringLiteral("有%1位小数，最多只能有%2位。").arg(typed->places()).arg(t.scale));
    const DecimalDigits kept = typed->roundedTo(t.scale);
    if (kept.wholeDigits() > whole) refuseBeyond(field, text, whole);
    if (kept.heldByDouble()) return kept.places() == typed->places() ? value : QVariant(kept.toDouble());
    if (t.keepsDigits) return kept.text();
    refuseDoubleChange(field, text, kept);
}

// A number worked out (a division, a sum), as a double.
QVariant fitDecimal(const QVariant& value, const ColumnType& t, const QString& field, ExtraDecimals extra) {
    if (isNumeric(value) && keepsAsItIs(t, value.toDouble())) return value;
    const QString text = valueText(value).trimmed();
    if (text.isEmpty()) return value;
    if (!isNumeric(value)) return fitTypedDecimal(value, text, t, field, extra);
    const double v = value.toDouble();
    // a number shown in its digits, but one beyond any column's hundreds of them as its exponent
    const QString shown = std::fabs(v) < 1e21 ? numberText(v) : QString::number(v, 'g', 15);
    if (std::isnan(v)) refuse(field, shown, QStringLiteral("不是数字。"));
    if (std::isinf(v)) refuse(field, shown, kOutOfRange);
    if (t.precision == 0) return value;
    const double limit = power_of_ten(t.precision - t.scale);
    if (std::fabs(v) >= limit) refuseBeyond(field, shown, t.precision - t.scale);
    if (extra == ExtraDecimals::Refuse && finer_than(v, t.scale))
        refuse(field, shown, QStringLiteral("有%1位小数，最多只能有%2位。").arg(decimal_places(v)).arg(t.scale));
    const double rounded =
        t.precision > 18 ? std::round(v * power_of_ten(t.scale)) / power_of_ten(t.scale) : roundedToScale(v, t.scale);
    if (std::fabs(rounded) >= limit) refuseBeyond(field, shown, t.precision - t.scale);
    return rounded == v ? value : QVariant(rounded);
}

// The value's number, if it is one: a numeric value's, or a text's that reads as one.
std::optional<double> numberOf(const QVariant& value) {
    if (isNumeric(value)) return value.toDouble();
    return textDouble(valueText(value));
}

QVariant fitFloat(const QVariant& value, const QString& field) {
    const std::optional<double> v = numberOf(value);
    if (v && (std::isnan(*v) || (std::isinf(*v) && !isNumeric(value))))
        refuse(field, valueText(value).trimmed(), QStringLiteral("不是数字。"));
    if (v && std::isinf(*v)) refuse(field, valueText(value).trimmed(), kOutOfRange);
    return value;
}

QVariant fitInteger(const QVariant& value, const ColumnType& t, const QString& field) {
    const std::optional<double> v = numberOf(value);
    if (!v) return value;
    if (!std::isfinite(*v) || *v > double(t.largest) || *v < -double(t.largest) - 1)
        refuse(field, valueText(value).trimmed(), kOutOfRange);
    return value;
}

QVariant fitText(const QVariant& value, const ColumnType& t, const QString& field) {
    if (t.length == 0) return value;
    // characters, as the engines count them: a character beyond the 16-bit range (an emoji)
    // takes two UTF-16 units of the text but one place of the column
    const QString text = valueText(value);
    const qsizetype length =
        text.size() - std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLowSurrogate(); });
    if (length > t.length)
        throw DbError(QStringLiteral("“%1”的内容有%2个字符，最多只能有%3个字符。")
                          .arg(fieldCaptionInUse(field))
                          .arg(length)
                          .arg(t.length));
    return value;
}

QVariant fitDateTime(const QVariant& value, const QString& field) {
    if (value.typeId() == QMetaType::QString) {
        // the two forms a window sends, taken without parsing: a stored date-time, a day
        const QString text = value.toString();
        if (isStoredDateTime(text)) return value;
        if (const QString midnight = text + QStringLiteral(" 00:00:00"); isStoredDateTime(midnight)) return midnight;
    }
    const QString text = valueText(value).trimmed();
    if (text.isEmpty()) return value;
    const QDateTime d = valueDateTime(value);
    if (!d.isValid()) refuse(field, text, QStringLiteral("不是日期时间。"));
    const QString normal = d.toString(kDateTimeFormat);
    return normal == valueText(value) ? value : QVariant(normal);
}

}  // namespace

ColumnType parseColumnType(const QString& declared) {
    static const QRegularExpression re(QStringLiteral(R"(^\s*([a-z][a-z0-9 ]*)(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?)"));
    const auto m = re.match(declared.toLower());
    ColumnType t;
    if (!m.hasMatch()) return t;
    const QString name = m.captured(1).trimmed();
    const int first = m.captured(2).toInt();
    if (kIntegerNames.contains(name)) {
        t.kind = ColumnType::Kind::Integer;
        t.largest = largestInteger(name);
    } else if (kDecimalNames.contains(name)) {
        t.kind = ColumnType::Kind::Decimal;
        t.precision = first;
        t.scale = m.captured(3).toInt();
    } else if (kFloatNames.contains(name)) {
        t.kind = ColumnType::Kind::Float;
    } else if (kTextNames.contains(name)) {
        t.kind = ColumnType::Kind::Text;
        t.length = name == u"text" ? 0 : first;
    } else if (kDateTimeNames.contains(name)) {
        t.kind = ColumnType::Kind::DateTime;
    }
    return t;
}

QHash<QString, ColumnType> readColumnTypes(Connection& c, const QString& table) {
    const QString sql = c.engine() == Engine::Sqlite
                            ? QStringLiteral("select name, type from pragma_table_info(?)")
                            : QStringLiteral(
                                  "select a.attname, format_type(a.atttypid, a.atttypmod) from pg_attribute a "
                                  "where a.attrelid = to_regclass(?) and a.attnum > 0 and not a.attisdropped");
    QHash<QString, ColumnType> types;
    for (const QVariantList& row : c.select(sql, {table}).rows) {
        ColumnType type = parseColumnType(valueText(row.value(1)));
        type.keepsDigits = type.kind == ColumnType::Kind::Decimal && c.engine() == Engine::Postgres;
        types.insert(valueText(row.value(0)).toLower(), type);
    }
    return types;
}

QVariantMap fitToTable(Connection& c, const QString& table, QVariantMap values, ExtraDecimals extra) {
    for (auto it = values.begin(); it != values.end(); ++it)
        if (const ColumnType* type = c.columnType(table, it.key())) *it = fitToColumn(*it, *type, it.key(), extra);
    return values;
}

QVariantList fitToTable(Connection& c, const QString& table, const QStringList& columns, QVariantList values,
                        ExtraDecimals extra) {
    for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i)
        if (const ColumnType* type = c.columnType(table, columns[i]))
            values[i] = fitToColumn(values[i], *type, columns[i], extra);
    return values;
}

void setFieldNamer(FieldNamer namer) { field_namer() = std::move(namer); }

QString fieldCaptionInUse(const QString& field) {
    const FieldNamer& namer = field_namer();
    if (!namer) return field;
    const QString caption = namer(field);
    return caption.isEmpty() ? field : caption;
}

const ColumnType& declaredColumnType(const QString& declared) {
    thread_local QHash<QString, ColumnType> parsed;
    auto type = parsed.constFind(declared);
    if (type == parsed.cend()) type = parsed.insert(declared, parseColumnType(declared));
    return *type;
}

double roundedToPlaces(double v, int places) {
    if (!std::isfinite(v) || std::fabs(v) * power_of_ten(places) >= 9e15) return v;
    return roundedToScale(v, places);
}

double keptAs(double value, const QString& declared) { return keptAs(value, declaredColumnType(declared)); }

double keptAs(double value, const ColumnType& type) {
    if (keepsAsItIs(type, value)) return value;
    try {
        return fitToColumn(value, type, QString()).toDouble();
    } catch (const DbError&) {
        return value;
    }
}

double typedDouble(const QVariant& value, const QString& field) {
    if (value.typeId() != QMetaType::QString) return valueDouble(value);
    const QString text = value.toString().trimmed();
    const std::optional<double> v = textDouble(text);
    // a short plain text holds at most 15 digits, which its double holds as they are
    if (!v || text.size() <= 15) return valueDouble(value);
    const std::optional<DecimalDigits> typed = DecimalDigits::read(text);
    if (typed && !typed->heldByDouble()) refuseDoubleChange(field, text, *typed);
    return *v;
}

QVariant keptFigure(const DecimalDigits& figure, const ColumnType& t, const QString& field, const QStringList& typed) {
    const DecimalDigits kept = t.kind == ColumnType::Kind::Decimal ? figure.roundedTo(t.scale) : figure;
    QVariant fitted;
    try {
        // judged on its digits, which a refusal quotes
        fitted = fitToColumn(kept.text(), t, field);
    } catch (const DbError& e) {
        QStringList from;
        for (const QString& box : typed)
            if (box.compare(field, Qt::CaseInsensitive) != 0)
                from << QStringLiteral("“%1”").arg(fieldCaptionInUse(box));
        if (from.isEmpty()) throw;
        throw DbError(QStringLiteral("由%1算出的%2").arg(from.join(u'、'), e.text()));
    }
    return fitted.typeId() == QMetaType::QString ? kept.held() : fitted;
}

qint64 fixedPoint(double v, int places, const QString& field) {
    if (const std::optional<qint64> units = toUnits(v, places)) return *units;
    refuse(field, numberText(v), kOutOfRange);
}

// A number that needs no rounding to the scale and fits below the precision, the shortest
// text of which has no more places than the scale.
bool keepsAsItIs(const ColumnType& t, double v) {
    if (t.kind != ColumnType::Kind::Decimal || t.precision <= 0 || t.precision > 18) return false;
    if (!std::isfinite(v) || std::fabs(v) >= power_of_ten(t.precision - t.scale)) return false;
    const double units = power_of_ten(t.scale);
    const double scaled = v * units;
    return std::fabs(scaled) < 9e15 && std::nearbyint(scaled) / units == v;
}

QVariant fitToColumn(const QVariant& value, const ColumnType& t, const QString& field, ExtraDecimals extra) {
    if (!value.isValid() || value.isNull()) return value;
    switch (t.kind) {
    case ColumnType::Kind::Decimal: return fitDecimal(value, t, field, extra);
    case ColumnType::Kind::Float: return fitFloat(value, field);
    case ColumnType::Kind::Integer: return fitInteger(value, t, field);
    case ColumnType::Kind::Text: return fitText(value, t, field);
    case ColumnType::Kind::DateTime: return fitDateTime(value, field);
    case ColumnType::Kind::Other: return value;
    }
    return value;
}

}  // namespace tl::db
