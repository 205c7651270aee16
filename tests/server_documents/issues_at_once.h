#pragma once
// Clients issuing one item at once, asking together for more than its stock of 50.
#include "platform/db/connection.h"

#include <functional>

namespace tl::test {

// Clients (20 on PostgreSQL, 4 on SQLite) each save and approve documents issuing 2 of
// the item, in rounds enough to ask for more than 50: `saveDocument` saves one in its
// client's transaction and returns its number, `approval` (dh, uid 0, the time, flag 1)
// takes it out of stock or refuses it for the fixture's tea ("T01红茶库存不够。"). Any other
// failure fails the test. Returns how many were issued.
int issue_at_once(const tl::db::ConnectionSettings& settings, bool postgres,
                  const std::function<QString(tl::db::Connection&)>& saveDocument, const QString& approval);

}  // namespace tl::test
