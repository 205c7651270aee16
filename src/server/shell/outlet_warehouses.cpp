#include "server/shell/shell_procedures.h"

namespace tl::server {

namespace {

// The key passed as `name`, which must name a row of `table`.
qint64 existing_key(tl::db::ProcContext& p, QAnyStringView name, const QString& table, const QString& what) {
    bool whole = false;
    const qint64 key = p.text(name).toLongLong(&whole);
    if (!whole || p.conn.scalar("select count(*) from " + table + " where autoid = ?", {key}).toInt() == 0)
        p.fail(QStringLiteral("找不到%1（编号“%2”）。").arg(what, p.text(name)));
    return key;
}

// Gives the outlet `wid` the warehouse `ckid`. The pair is stored once however often it
// is given, by however many clients at once: the unique pair makes a second insert wait
// for the first and then do nothing.
void zl_wdck_save(tl::db::ProcContext& p) {
    const qint64 wid = existing_key(p, "wid", "csys_wd", "网点");
    const qint64 ckid = existing_key(p, "ckid", "zl_ck", "仓库");
    p.conn.exec("insert into zl_wdck (wid, ckid) values (?, ?) on conflict (wid, ckid) do nothing", {wid, ckid});
}

}  // namespace

void add_outlet_warehouse_procedures(tl::db::ProcRegistry& r) {
    r.add({"zl_wdck_save", {{"wid"}, {"ckid"}}, zl_wdck_save});
}

}  // namespace tl::server
