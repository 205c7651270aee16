#include "server/procedures.h"

namespace tl::server {

void register_all(tl::db::ProcRegistry& r) {
    register_shell(r);
    register_masterdata(r);
    register_purchasing(r);
}

}  // namespace tl::server
