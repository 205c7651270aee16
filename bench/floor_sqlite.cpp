/*
 * Runs the floor's statements on SQLite with handles compiled once and kept by id. A run binds the
 * values, steps through the rows while copying each cell by its stored type, then resets the
 * handle for the next run. The map owns the handles, and an id must be prepared before it is run.
 */
#include "floor.h"
#include "sqlite_session.h"

#include <QVariant>
#include <map>

namespace bench {

namespace {

class SqliteFloor final : public Floor {
public:
    explicit SqliteFloor(const tl::db::ConnectionSettings& settings) : session_(settings) {}
    // This body runs before the members are destroyed, so the statements are finalized while
    // session_ still exists.
    ~SqliteFloor() override {
        for (auto& [id, stmt] : statements_) sqlite3_finalize(stmt);
    }

    void exec(const char* sql) override { session_.exec(sql); }

    void prepare(int id, const QByteArray& sql) override { statements_[id] = session_.prepare(sql); }

    int run(int id, const FloorRow& values) override {
        // at() throws for an id that was not prepared, where [] would insert a null handle.
        sqlite3_stmt* stmt = statements_.at(id);
        // SQLite counts parameters from 1, so values[0] goes to parameter 1.
        for (int i = 0; i < int(values.size()); ++i) bind(stmt, i + 1, values[i]);
        QVector<QVariantList> held;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const int n = sqlite3_column_count(stmt);
            QVariantList row;
            row.reserve(n);
            for (int c = 0; c < n; ++c) row.append(value(stmt, c));
            held.append(std::move(row));
        }
        session_.check(rc, SQLITE_DONE);
        // Without the reset, binding new values to the stepped statement would be refused.
        sqlite3_reset(stmt);
        return int(held.size());
    }

private:
    static void bind(sqlite3_stmt* stmt, int at, const FloorValue& v) {
        switch (v.type) {
        case FloorValue::Type::Integer: sqlite3_bind_int64(stmt, at, v.integer); break;
        case FloorValue::Type::Real: sqlite3_bind_double(stmt, at, v.real); break;
        case FloorValue::Type::Text:
            // SQLITE_STATIC makes no copy: the bytes must outlive the stepping, which the caller's
            // `values` does.
            sqlite3_bind_text(stmt, at, v.text.constData(), int(v.text.size()), SQLITE_STATIC);
            break;
        }
    }

    static QVariant value(sqlite3_stmt* stmt, int c) {
        switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(stmt, c));
        case SQLITE_FLOAT: return sqlite3_column_double(stmt, c);
        case SQLITE_NULL: return {};
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                     sqlite3_column_bytes(stmt, c));
        }
    }

    SqliteSession session_;
    std::map<int, sqlite3_stmt*> statements_;
};

}  // namespace

std::unique_ptr<Floor> openSqliteFloor(const tl::db::ConnectionSettings& settings) {
    return std::make_unique<SqliteFloor>(settings);
}

}  // namespace bench
