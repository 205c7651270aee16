#include "server/procedures.h"
#include "server/serials/serial_procedures.h"

namespace tl::server {

// The S/N procedures of the document kinds come with their kinds; the opening stock's
// are this folder's own.
void register_serials(tl::db::ProcRegistry& r) { serials::register_opening_serials(r); }

}  // namespace tl::server
