#include "server/shell/shell_procedures.h"

namespace tl::server {

namespace {

// Removes the operation-log rows older than the given moment, which call() has put in the
// stored form ("yyyy-MM-dd hh:mm:ss") so that it compares with the rows on both engines.
void jxc_del_sys_log(tl::db::ProcContext& p) {
    p.conn.exec("delete from csys_log where rq < ?", {p.text("rq")});
}

}  // namespace

void add_operation_log_procedures(tl::db::ProcRegistry& r) {
    r.add({"jxc_del_sys_log", {{"rq", false, "csys_log.rq"}}, jxc_del_sys_log});
}

}  // namespace tl::server
