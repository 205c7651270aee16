#pragma once
// Many clients at once on one database: what numbering, keys and stock moves must
// survive. Each client is a thread with a connection of its own.
#include "platform/db/connection.h"

#include <QStringList>
#include <functional>

namespace tl::test {

// Runs `work(connection, client)` for `clients` clients at the same time, each on its own
// connection opened with `settings`, and returns the errors they raised (empty when none).
QStringList run_concurrent_clients(const tl::db::ConnectionSettings& settings, int clients,
                                   const std::function<void(tl::db::Connection&, int client)>& work);

}  // namespace tl::test
