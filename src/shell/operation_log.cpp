/*
 * Writes operation-log rows through DM's adoq_pub query and removes old ones with a stored
 * procedure on its adoc_main connection.
 */
#include "shell/operation_log.h"

#include "platform/db/procedures.h"
#include "platform/os/host.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"

namespace tl::shell {

void write_log(const QString& text) {
    // Values are bound by position, so their order must follow the column list; quotes in the text
    // need no escaping.
    DM->adoq_pub->execSql("insert into csys_log(usercode,username,ip,computer,neirong) values(?,?,?,?,?)",
                          {cur_usercode, cur_username, tl::os::local_ip(), tl::os::local_host_name(), text});
}

void purge_operation_log() {
    const QDateTime limit = server_date_minus(DM->adoc_main, "60");
    tl::db::call(*DM->adoc_main, "jxc_del_sys_log", {limit.toString("yyyy-MM-dd hh:mm:ss")});
}

}  // namespace tl::shell
