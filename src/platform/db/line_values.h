#pragma once
// A procedure argument that gives many lines their values at once, one value a line. The
// values go as the type they share (a QList<double>, a QList<qint64>, a QStringList), not
// a QVariant each: a long document's lines are read once from the window's grid and once
// by the procedure, and a QVariant per value cost more to build and to read again than
// the values themselves. Values of mixed types go as a QVariantList.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <variant>

namespace tl::db {

using Numbers = QList<double>;
using Integers = QList<qint64>;

// How many lines `given` holds values of; none for one value given for all lines.
std::optional<qsizetype> line_values_count(const QVariant& given);
// Line `k`'s value of `given`: its k-th (k below line_values_count), or `given` itself.
QVariant line_value(const QVariant& given, qsizetype k);
// The distinct texts, trimmed, of `given`'s values (one, or one a line), in their order;
// an empty one left out.
QStringList distinct_texts(const QVariant& given);

// Collects one argument's values, line by line, in the type they share.
class LineValues {
public:
    void reserve(qsizetype lines) { lines_ = lines; }
    void add(double value);
    void add(qint64 value);
    void add(const QString& value);
    // The argument; an empty list for no lines.
    QVariant take();

private:
    template <typename List, typename Value>
    void addTo(const Value& value);
    QVariantList& mixed();

    qsizetype lines_ = 0;
    std::variant<std::monostate, Numbers, Integers, QStringList, QVariantList> values_;
};

}  // namespace tl::db
