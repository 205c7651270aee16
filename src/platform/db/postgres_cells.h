#pragma once
#include <QVariant>
#include <QVector>

class QSqlRecord;

namespace tl::db::detail {

// The values of a PostgreSQL result's texts and numbers, made straight from the cell's text
// as the driver makes them: a text as its characters, a smallint or an integer as an int, a
// bigint as a 64-bit integer (unsigned unless negative, as the driver has it), a numeric or a
// float as a double (the connection reads numerics as doubles), but a declared numeric's
// digits that a double would change as their text. Asking the driver's query for
// each cell cost more than making the value. A cell of another type, or a text a number is
// not written as here (NaN, Infinity, more than a double holds), is left to the driver.
class PostgresCells {
public:
    enum class Kind : quint8 { Driver, Text, Int, Int64, Double, DeclaredNumeric };

    // The run's columns, as the driver describes them.
    void reset(const QSqlRecord& columns);
    void clear() { kinds_.clear(); }

    // The value of the cell `text` (`size` bytes, not null) in `column`; made by `driver()`
    // where this does not make it.
    template <typename Driver>
    QVariant value(int column, const char* text, qsizetype size, Driver driver) const {
        const QVariant made = column >= 0 && column < kinds_.size() ? value(kinds_[column], text, size) : QVariant();
        return made.isValid() ? made : driver();
    }

private:
    static QVariant value(Kind kind, const char* text, qsizetype size);
    QVector<Kind> kinds_;
};

}  // namespace tl::db::detail
