#pragma once
#include "floor.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// An engine with a database of the benchmark's own for as long as it runs.
struct BenchEngine {
    BenchEngine(std::string label, tl::db::ConnectionSettings server,
                std::unique_ptr<Floor> (*openFloor)(const tl::db::ConnectionSettings&));
    ~BenchEngine();
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    std::string label;
    tl::db::ConnectionSettings server;
    tl::db::ConnectionSettings database;
    std::unique_ptr<Floor> (*openFloor)(const tl::db::ConnectionSettings&);
};

// The PostgreSQL server TL_PG_HOST, TL_PG_PORT (5432 when unset), TL_PG_USER and
// TL_PG_PASSWORD name, as the tests take them.
tl::db::ConnectionSettings postgres_server();

// SQLite in `sqliteFolder`, and PostgreSQL when TL_PG_HOST names a server (TL_PG_PORT,
// TL_PG_USER and TL_PG_PASSWORD as the tests take them).
std::vector<std::unique_ptr<BenchEngine>> engines(const QString& sqliteFolder);

}  // namespace bench
