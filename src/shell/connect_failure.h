#pragma once
#include "platform/db/error.h"

namespace tl::shell {

// Why a connection to the catalog failed decides whether config.ini stays: a server
// that answered and refused this configuration (login refused, catalog missing) means
// the configuration is wrong; a server that could not be reached, timed out or failed
// for any other reason may be back on the next start, so its configuration is kept.
bool configuration_refused(const tl::db::DbError& error);

}  // namespace tl::shell
