#pragma once
// A session on the engine's own client library, libpq, for the benchmarks' floors.
#include "platform/db/connection.h"

#include <QByteArray>
#include <libpq-fe.h>
#include <memory>
#include <optional>
#include <vector>

namespace bench {

// A column's text as libpq gives it; nullopt for null.
using PgCell = std::optional<QByteArray>;
using PgRow = std::vector<PgCell>;

class LibpqSession {
public:
    // `settings` names the database, as the layer's connection would.
    explicit LibpqSession(const tl::db::ConnectionSettings& settings);
    ~LibpqSession();
    LibpqSession(const LibpqSession&) = delete;
    LibpqSession& operator=(const LibpqSession&) = delete;

    PGconn* handle() const { return conn_; }
    // Runs `sql` with `params` as texts ($1, $2, ...); throws the server's text when it fails.
    void exec(const QByteArray& sql, const std::vector<QByteArray>& params = {});
    // Every row `sql` gives, as texts.
    std::vector<PgRow> rows(const QByteArray& sql);
    // COPY ... FROM STDIN with `data`, rows in COPY's text form.
    void copy(const QByteArray& sql, const QByteArray& data);
    // Throws unless `r` succeeded; clears it.
    void check(PGresult* r) const;
    [[noreturn]] void fail() const;

private:
    PGconn* conn_ = nullptr;
};

}  // namespace bench
