#pragma once
#include <QDateTime>
#include <QVariant>
#include <optional>

// The conversions a field, a procedure argument and a grid cell share: how a database
// value reads as text, number, flag or date whatever engine delivered it.
namespace tl::db {

inline const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
inline const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

bool isNumeric(const QVariant& v);
bool isDateValue(const QVariant& v);  // a QDate or QDateTime (PostgreSQL delivers these)

// A number as it is shown (in a box, a cell, a print, an export): on its 15 significant
// digits, so that a sum's noise (0.1 + 0.2) shows as 0.3, and written in its digits, never
// in an exponent: "0.0001", "1200000000000000000".
QString numberText(double d);

// "" for null; numbers as numberText writes them; flags as "1"/"0"; dates as
// "yyyy-MM-dd hh:mm:ss" (a date alone as "yyyy-MM-dd").
QString valueText(const QVariant& v);
// A column or field name as it is looked up, in lower case: a name that is already costs no
// copy, which counts where a line's fields are read by name thousands of times a save.
QString lowerName(const QString& name);
// 0 for null or an empty text; DbError for a text that is not a number.
double valueDouble(const QVariant& v);
// A text's number as QString::toDouble reads it (spaces around it allowed); nullopt for a
// text that is none. A plain decimal ("12", "-0.5") is read without the locale's machinery,
// which cost a long document's save more than its statements: every line sends numbers
// as texts ("0" for an empty one), each read where it is checked.
std::optional<double> textDouble(QStringView text);
// A number typed into a box, kept as the text typed, so that its column judges and stores
// it on its digits (fitToColumn) and not on a double made of them: 0 for an empty box,
// nothing for a text that is no number.
std::optional<QVariant> typedBoxNumber(const QString& text);
// A number a cell holds, as a procedure's argument takes it: as it is held (a double, or
// the digits a double would change, which a cell of a column that keeps them holds), 0 for
// an empty cell. Never through a double on the way.
QVariant heldNumber(const QVariant& v);
qint64 valueInt(const QVariant& v);  // doubles round to the nearest integer; DbError beyond 64 bits
bool valueBool(const QVariant& v);
// Null or unreadable text gives an invalid QDateTime.
QDateTime valueDateTime(const QVariant& v);

// "yyyy-MM-dd", "yyyy-M-d", "yyyy/M/d" (one separator throughout), optionally followed by " " or "T" and "hh:mm[:ss[.zzz]]".
QDateTime parseDateText(const QString& text);

// Refuses, in words the operator reads, a text holding U+0000: SQLite would keep it and cut
// it short wherever the text is compared or shown, PostgreSQL refuses it in English.
void refuseNulText(const QVariant& v);

// The value as it is bound to a statement: dates as text (SQLite keeps dates as text and
// the text compares the same on both engines), booleans as 0/1.
QVariant bindable(const QVariant& v);

}  // namespace tl::db
