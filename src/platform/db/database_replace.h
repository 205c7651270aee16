#pragma once
#include "platform/db/connection.h"

namespace tl::db::server_admin {

// Puts the database `replacement` in the place of `target` on the engine that
// `settings` names: afterwards `target` holds what `replacement` held, and `replacement`
// and the old content are gone. Nothing may have `replacement` open. At every moment a
// crash leaves `target` whole, with the old content or the new; on PostgreSQL the old may
// stay aside as `<target>_replaced`, which the next replace drops (or puts back where an
// earlier build left the set missing). False, with both
// databases left as they were, while any client is connected to `target`; DbError when
// the engine fails, and then too `target` is as it was.
bool replaceDatabase(const ConnectionSettings& settings, const QString& target, const QString& replacement);

// Drops the database unless a client is connected to it; false then, and nothing is
// dropped. On SQLite a client that opens it meanwhile waits and then finds it gone.
bool dropUnusedDatabase(const ConnectionSettings& settings, const QString& name);

// Whether any connection (other than the caller's own) uses the database now.
bool anyClientConnected(const ConnectionSettings& settings, const QString& name);

}  // namespace tl::db::server_admin
