#include "server/shell/shell_procedures.h"
#include "server/table_names.h"

namespace tl::server {

namespace {

// The business data: documents, their lines, settlements, vouchers and everything they
// booked in the stock ledger. The report definitions kept among them (ending in "_set")
// stay, as do master data, settings, operators and the number counters (a number once
// given is never given again).
bool holds_business_data(const QString& table) {
    const QString name = table.toLower();
    if (name.endsWith(QStringLiteral("_set"))) return false;
    return name.startsWith(QStringLiteral("jxc_")) || name.startsWith(QStringLiteral("a_")) ||
           name.startsWith(QStringLiteral("cpz_"));
}

// Clears every business table and the goods' stock on hand, in the call's one transaction.
void wx_deleteall(tl::db::ProcContext& p) {
    for (const QString& table : table_names(p.conn) + tables_kept_by_triggers())
        if (holds_business_data(table)) p.conn.exec("delete from " + checked_identifier(table));
    p.conn.exec("update zl_hp set kc_sl = 0, kc_dj = 0, kc_je = 0 where kc_sl <> 0 or kc_dj <> 0 or kc_je <> 0");
}

}  // namespace

void add_business_data_procedures(tl::db::ProcRegistry& r) { r.add({"wx_deleteall", {}, wx_deleteall}); }

}  // namespace tl::server
