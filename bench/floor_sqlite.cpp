#include "floor.h"

#include "platform/db/database_names.h"
#include "platform/db/sql_functions.h"

#include <QVariant>
#include <map>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

class SqliteFloor final : public Floor {
public:
    explicit SqliteFloor(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fail();
        sqlite3_busy_timeout(db_, 10000);
        exec("PRAGMA temp_store = MEMORY");  // as the product's connections run
        tl::db::registerSqliteFunctions(db_);  // the statements' portable functions, as the layer has them
    }
    ~SqliteFloor() override {
        for (auto& [id, stmt] : statements_) sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    void exec(const char* sql) override {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }

    void prepare(int id, const QByteArray& sql) override {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) fail();
        statements_[id] = stmt;
    }

    int run(int id, const FloorRow& values) override {
        sqlite3_stmt* stmt = statements_.at(id);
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
        if (rc != SQLITE_DONE) fail();
        sqlite3_reset(stmt);
        return int(held.size());
    }

private:
    static void bind(sqlite3_stmt* stmt, int at, const FloorValue& v) {
        switch (v.type) {
        case FloorValue::Type::Integer: sqlite3_bind_int64(stmt, at, v.integer); break;
        case FloorValue::Type::Real: sqlite3_bind_double(stmt, at, v.real); break;
        case FloorValue::Type::Text:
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

    [[noreturn]] void fail() const { throw std::runtime_error(sqlite3_errmsg(db_)); }

    sqlite3* db_ = nullptr;
    std::map<int, sqlite3_stmt*> statements_;
};

}  // namespace

std::unique_ptr<Floor> openSqliteFloor(const tl::db::ConnectionSettings& settings) {
    return std::make_unique<SqliteFloor>(tl::db::sqliteDatabasePath(settings.sqliteFolder, settings.database));
}

}  // namespace bench
