#include "platform/db/postgres_cells.h"

#include <QSqlField>
#include <QSqlRecord>
#include <charconv>

namespace tl::db::detail {

namespace {

PostgresCells::Kind kindOf(int typeId) {
    enum Oid { Int8 = 20, Int2 = 21, Int4 = 23, Text = 25, Float4 = 700, Float8 = 701, Bpchar = 1042,
               Varchar = 1043, Numeric = 1700 };
    using Kind = PostgresCells::Kind;
    switch (typeId) {
    case Text: case Bpchar: case Varchar: return Kind::Text;
    case Int2: case Int4: return Kind::Int;
    case Int8: return Kind::Int64;
    case Float4: case Float8: case Numeric: return Kind::Double;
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

}  // namespace

void PostgresCells::reset(const QSqlRecord& columns) {
    kinds_.resize(columns.count());
    for (int i = 0; i < columns.count(); ++i) kinds_[i] = kindOf(columns.field(i).typeID());
}

QVariant PostgresCells::value(Kind kind, const char* text, qsizetype size) {
    if (kind == Kind::Text) return QString::fromUtf8(text, size);
    if (kind == Kind::Driver || !writtenInDigits(text, size)) return {};
    switch (kind) {
    case Kind::Int: return number<int>(text, size);
    // as the driver gives a bigint: unsigned unless it is negative
    case Kind::Int64: return text[0] == '-' ? number<qlonglong>(text, size) : number<qulonglong>(text, size);
    case Kind::Double: return number<double>(text, size);
    default: return {};
    }
}

}  // namespace tl::db::detail
