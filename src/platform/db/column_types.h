#pragma once
// What a table's column declares it holds, as the engine's catalog says, and a value made
// to fit it. Procedure arguments and table writers pass their values through the same
// check, so both engines store the same value or refuse it in the same words: SQLite
// would store anything, PostgreSQL would refuse with its own English text or keep NaN.
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

namespace tl::db {

class Connection;
class DecimalDigits;

// What a decimal column does with more places than it keeps: rounds them away (amounts
// and prices worked out from others), or refuses the value (a quantity, which rounding
// would change into stock made of nothing).
enum class ExtraDecimals { Round, Refuse };

struct ColumnType {
    enum class Kind { Other, Integer, Decimal, Float, Text, DateTime };
    Kind kind = Kind::Other;
    int precision = 0;   // Decimal: all its digits; 0 for no limit
    int scale = 0;       // Decimal: the digits after the point
    int length = 0;      // Text: characters at most; 0 for no limit
    qint64 largest = 0;  // Integer: the largest value; the smallest is -largest - 1
    // Decimal: the engine keeps every digit of a number bound as its text (PostgreSQL's
    // numeric); else what it keeps is a double, which holds some 15 significant digits
    bool keepsDigits = false;
};

// A declaration as either engine spells it: "numeric(18,4)", "varchar(50)", "character
// varying(50)", "integer", "bigint", "timestamp(0) without time zone", "text"...
ColumnType parseColumnType(const QString& declared);

// The same, each declaration parsed once per thread: for the few declarations read again
// and again (every query's columns, every price a window keeps).
const ColumnType& declaredColumnType(const QString& declared);

// The columns of `table` by lower-case name; empty for a table the database lacks.
QHash<QString, ColumnType> readColumnTypes(Connection& c, const QString& table);

// `value` as a column of type `t` holds it, or a refusal (a DbError in Chinese) that names
// the field by fieldCaptionInUse(`field`):
// - Decimal: a number within the precision (an infinite one is out of range), rounded to the scale half away from
//   zero on its decimal digits, as the engine's numeric rounds, or, with
//   ExtraDecimals::Refuse, refused when it has more places than the scale; a text that is
//   no number, "nan" and "inf" are refused. A text (a number typed) is judged on its
//   decimal digits, never through a double, and comes back as those digits where a double
//   would change them and the column `keepsDigits`; where it does not, it is refused. A
//   double (a number worked out) is read on its 15 significant digits and beyond a
//   subtraction's noise, so that 0.1 + 0.2 is 0.3 and 8.0001 - 8 is 0.0001;
// - Float: a finite number (an infinite one is out of range);
// - Integer: a number within the type's range (a text that is no number is left to the
//   caller, which names what it looks for);
// - Text: at most `length` characters;
// - DateTime: "yyyy-MM-dd hh:mm:ss", however the date was typed ("2026/1/5", "2026-1-5");
//   a text that is no date is refused.
// Null and empty texts pass unchanged, as does a value that already fits.
QVariant fitToColumn(const QVariant& value, const ColumnType& t, const QString& field,
                     ExtraDecimals extra = ExtraDecimals::Round);
// The number `value` holds, as a double for work done in doubles: 0 for null or an empty
// text; a text (a number typed) whose digits a double would change is refused, naming
// `field` by fieldCaptionInUse and quoting the text as typed.
double typedDouble(const QVariant& value, const QString& field);
// `values` by column name, each as the same-named column of `table` holds it (fitToColumn,
// with `extra`): what is written into one row of the table. A column the table lacks
// passes as it is.
QVariantMap fitToTable(Connection& c, const QString& table, QVariantMap values,
                       ExtraDecimals extra = ExtraDecimals::Refuse);
// The same for `values` listed beside their `columns`.
QVariantList fitToTable(Connection& c, const QString& table, const QStringList& columns, QVariantList values,
                        ExtraDecimals extra = ExtraDecimals::Refuse);

// What a refusal of a value calls the field it was meant for (a column, a procedure's
// parameter): the caption the operator reads over the box it was typed into, which the
// program's windows know (tl::ui installs the lookup, refusal_captions.h); `field` itself
// where they know none, and a caption given already passes as it is.
using FieldNamer = std::function<QString(const QString& field)>;
void setFieldNamer(FieldNamer namer);
QString fieldCaptionInUse(const QString& field);

// Whether a decimal column of type `t` keeps the number `v` as it is: fitToColumn gives it
// back unchanged without looking at its text (most numbers a window sends).
bool keepsAsItIs(const ColumnType& t, double v);

// `v` to `places` decimal places, half away from zero on its decimal digits, as a numeric
// column of that scale keeps it: 2.675 is 2.68, though its binary value lies just below. A
// number too large to hold those places comes back as it is.
double roundedToPlaces(double v, int places);

// A number a window worked out (a division, a product), as a column declared `declared`
// ("numeric(18,6)") keeps it: rounded to its places as fitToColumn rounds, so that the save
// takes it; one beyond the column comes back unchanged, for the save to refuse.
double keptAs(double value, const QString& declared);
// The same for a column type parsed once by the caller.
double keptAs(double value, const ColumnType& type);

// A figure worked out exactly (a product, a quotient of typed numbers) as a column of type
// `t` keeps it: rounded half away from zero to a decimal column's places and held as a
// typed number is (DecimalDigits::held: its digits as text only where a double would change
// them, which only a column keeping every digit stores). One beyond the column, or whose
// digits the column would change, is refused quoting its digits under `field`'s caption
// (fieldCaptionInUse), saying first the boxes `typed` it was worked out from, by their
// captions: "由“数量”算出的“金额”的值“…”超出了可保存的范围…".
QVariant keptFigure(const DecimalDigits& figure, const ColumnType& t, const QString& field,
                    const QStringList& typed = {});

// `v` as a whole number of 10^-places units (toUnits), where a worked-out number becomes
// fixed point; refused, naming `field` by fieldCaptionInUse, where they lie beyond 64 bits.
qint64 fixedPoint(double v, int places, const QString& field);

}  // namespace tl::db
