#pragma once
#include "platform/db/connection.h"

namespace tl::db::server_admin {

// Puts the database `replacement` in the place of `target` on the engine that
// `settings` names: afterwards `target` holds what `replacement` held, and `replacement`
// and the old content are gone. Nothing may have `replacement` open. False, with both
// databases left as they were, while any client is connected to `target`; DbError when
// the engine fails, and then too `target` is as it was.
bool replaceDatabase(const ConnectionSettings& settings, const QString& target, const QString& replacement);

// Whether any connection (other than the caller's own) uses the database now.
bool anyClientConnected(const ConnectionSettings& settings, const QString& name);

}  // namespace tl::db::server_admin
