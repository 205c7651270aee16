#pragma once
#include "platform/db/connection.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

// The engine's own client library doing a case's work with prepared statements: the
// floor that the layer's cost is measured against.
namespace bench {

// One value for the client library: bound by its type on SQLite, as its text by libpq.
struct FloorValue {
    enum class Type { Integer, Real, Text };
    Type type = Type::Text;
    qint64 integer = 0;
    double real = 0;
    QByteArray text;
};
using FloorRow = std::vector<FloorValue>;

inline FloorValue integer(qint64 v) { return {FloorValue::Type::Integer, v, 0, QByteArray::number(v)}; }
// Its text keeps every digit, so libpq's value is the one SQLite binds.
inline FloorValue real(double v) { return {FloorValue::Type::Real, 0, v, QByteArray::number(v, 'g', 17)}; }
inline FloorValue text(const QString& v) { return {FloorValue::Type::Text, 0, 0, v.toUtf8()}; }

class Floor {
public:
    virtual ~Floor() = default;
    virtual void exec(const char* sql) = 0;
    // Prepares statement number `id`, written with '?' markers.
    virtual void prepare(int id, const QByteArray& sql) = 0;
    // Runs statement `id` with the values and holds every row it gives; returns how many.
    virtual int run(int id, const FloorRow& values) = 0;
};

// `settings` names the database, as the layer's connection would.
std::unique_ptr<Floor> openSqliteFloor(const tl::db::ConnectionSettings& settings);
std::unique_ptr<Floor> openPostgresFloor(const tl::db::ConnectionSettings& settings);

}  // namespace bench
