/*
 * Runs the floor's statements on PostgreSQL through a LibpqSession. Preparing rewrites the markers
 * and stores the statement on the server under a name made from its id; running sends the values
 * as text and copies every cell into a QVariant. An id must be prepared before it is run, and only
 * once per session, because the server refuses a duplicate name.
 */
#include "floor.h"

#include "libpq_session.h"

#include <QVariant>

namespace bench {

namespace {

// '?' markers as libpq numbers them: $1, $2, ...
QByteArray numbered(const QByteArray& sql) {
    // "values (?, ?)" becomes "values ($1, $2)". Quoting isn't parsed, so a '?' inside a literal
    // would be numbered too.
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
    explicit PostgresFloor(const tl::db::ConnectionSettings& s) : session_(s) {}

    void exec(const char* sql) override { session_.exec(sql); }

    void prepare(int id, const QByteArray& sql) override {
        session_.check(PQprepare(session_.handle(), name(id).constData(), numbered(sql).constData(), 0, nullptr));
    }

    int run(int id, const FloorRow& values) override {
        std::vector<const char*> texts;
        texts.reserve(values.size());
        // Borrowed pointers: `values` must stay alive until the call returns.
        for (const FloorValue& v : values) texts.push_back(v.text.constData());
        PGresult* r = PQexecPrepared(session_.handle(), name(id).constData(), int(texts.size()), texts.data(), nullptr,
                                     nullptr, 0);
        // A failed result has no tuples, so the loop is skipped and check below throws.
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
        session_.check(r);
        return rows;
    }

private:
    static QByteArray name(int id) { return "s" + QByteArray::number(id); }

    LibpqSession session_;
};

}  // namespace

std::unique_ptr<Floor> openPostgresFloor(const tl::db::ConnectionSettings& settings) {
    return std::make_unique<PostgresFloor>(settings);
}

}  // namespace bench
