#include "floor.h"

#include "platform/db/database_names.h"

#include <QVariant>
#include <libpq-fe.h>
#include <stdexcept>

namespace bench {

namespace {

// '?' markers as libpq numbers them: $1, $2, ...
QByteArray numbered(const QByteArray& sql) {
    QByteArray out;
    int n = 0;
    for (char ch : sql) {
        if (ch == '?') out += '$' + QByteArray::number(++n);
        else out += ch;
    }
    return out;
}

class PostgresFloor final : public Floor {
public:
    explicit PostgresFloor(const tl::db::ConnectionSettings& s) {
        const QByteArray host = s.host.toUtf8(), port = QByteArray::number(s.port), user = s.user.toUtf8(),
                         password = s.password.toUtf8(), db = tl::db::postgresDatabaseName(s.database).toUtf8();
        const char* keys[] = {"host", "port", "user", "password", "dbname", nullptr};
        const char* values[] = {host.constData(), port.constData(), user.constData(), password.constData(),
                                db.constData(), nullptr};
        conn_ = PQconnectdbParams(keys, values, 0);
        if (PQstatus(conn_) != CONNECTION_OK) fail();
    }
    ~PostgresFloor() override { PQfinish(conn_); }

    void exec(const char* sql) override { check(PQexec(conn_, sql)); }

    void prepare(int id, const QByteArray& sql) override {
        check(PQprepare(conn_, name(id).constData(), numbered(sql).constData(), 0, nullptr));
    }

    int run(int id, const FloorRow& values) override {
        std::vector<const char*> texts;
        texts.reserve(values.size());
        for (const FloorValue& v : values) texts.push_back(v.text.constData());
        PGresult* r = PQexecPrepared(conn_, name(id).constData(), int(texts.size()), texts.data(), nullptr, nullptr, 0);
        const int rows = PQntuples(r), columns = PQnfields(r);
        QVector<QVariantList> held;
        held.reserve(rows);
        for (int i = 0; i < rows; ++i) {
            QVariantList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row.append(PQgetisnull(r, i, c) ? QVariant() : QVariant(QString::fromUtf8(PQgetvalue(r, i, c))));
            held.append(std::move(row));
        }
        check(r);
        return rows;
    }

private:
    static QByteArray name(int id) { return "s" + QByteArray::number(id); }

    void check(PGresult* r) const {
        const ExecStatusType status = PQresultStatus(r);
        PQclear(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail();
    }

    [[noreturn]] void fail() const { throw std::runtime_error(PQerrorMessage(conn_)); }

    PGconn* conn_ = nullptr;
};

}  // namespace

std::unique_ptr<Floor> openPostgresFloor(const tl::db::ConnectionSettings& settings) {
    return std::make_unique<PostgresFloor>(settings);
}

}  // namespace bench
