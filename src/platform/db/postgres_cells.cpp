#include "platform/db/postgres_cells.h"

#include "platform/db/decimal_digits.h"

#include <QSqlField>
#include <QSqlRecord>
#include <algorithm>
#include <charconv>

namespace tl::db::detail {

namespace {

PostgresCells::Kind kindOf(const QSqlField& field) {
    const int typeId = field.typeID();
    enum Oid { Int8 = 20, Int2 = 21, Int4 = 23, Text = 25, Float4 = 700, Float8 = 701, Bpchar = 1042,
               Varchar = 1043, Numeric = 1700 };
    using Kind = PostgresCells::Kind;
    switch (typeId) {
    case Text: case Bpchar: case Varchar: return Kind::Text;
    case Int2: case Int4: return Kind::Int;
    case Int8: return Kind::Int64;
    case Float4:
    case Float8: return Kind::Double;
    case Numeric: return field.length() > 0 ? Kind::DeclaredNumeric : Kind::Double;
    default: return Kind::Driver;
    }
}

// Digits, after a minus at most: how the server writes every number but NaN and the infinities.
bool writtenInDigits(const char* text, qsizetype size) {
    const qsizetype first = size > 0 && text[0] == '-' ? 1 : 0;
    return first < size && text[first] >= '0' && text[first] <= '9';
}

// The number the whole text gives; an invalid value where it gives none.
template <typename Number>
QVariant number(const char* text, qsizetype size) {
    Number n{};
    const char* end = text + size;
    const auto [at, error] = std::from_chars(text, end, n);
    return error == std::errc() && at == end ? QVariant::fromValue(n) : QVariant();
}

// A declared numeric's digits where a double would change them (99999999999999.9999 in a
// numeric(18,4)), so that a box shows and saves again the number stored; else its double.
QVariant declared_numeric(const char* text, qsizetype size) {
    QVariant read = number<double>(text, size);
    if (std::count_if(text, text + size, [](char c) { return c >= '0' && c <= '9'; }) <= 15) return read;
    const std::optional<DecimalDigits> digits = DecimalDigits::read(QString::fromLatin1(text, size));
    return digits && !digits->heldByDouble() ? QVariant(digits->text()) : read;
}

}  // namespace

void PostgresCells::reset(const QSqlRecord& columns) {
    kinds_.resize(columns.count());
    for (int i = 0; i < columns.count(); ++i) kinds_[i] = kindOf(columns.field(i));
}

QVariant PostgresCells::value(Kind kind, const char* text, qsizetype size) {
    if (kind == Kind::Text) return QString::fromUtf8(text, size);
    if (kind == Kind::Driver || !writtenInDigits(text, size)) return {};
    switch (kind) {
    case Kind::Int: return number<int>(text, size);
    // as the driver gives a bigint: unsigned unless it is negative
    case Kind::Int64: return text[0] == '-' ? number<qlonglong>(text, size) : number<qulonglong>(text, size);
    case Kind::Double: return number<double>(text, size);
    case Kind::DeclaredNumeric: return declared_numeric(text, size);
    default: return {};
    }
}

}  // namespace tl::db::detail
