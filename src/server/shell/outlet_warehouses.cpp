#include "server/shell/shell_procedures.h"

namespace tl::server {

namespace {

// The key passed at position i, which must name a row of `table`.
qint64 existing_key(tl::db::ProcContext& p, int i, const QString& table, const QString& what) {
    bool whole = false;
    const qint64 key = p.text(i).toLongLong(&whole);
    if (!whole || p.conn.scalar("select count(*) from " + table + " where autoid = ?", {key}).toInt() == 0)
        p.fail(QStringLiteral("找不到%1（编号“%2”）。").arg(what, p.text(i)));
    return key;
}

// Gives the outlet `wid` the warehouse `ckid`. The pair is stored once however often it
// is given, by however many clients at once: the unique pair makes a second insert wait
// for the first and then do nothing.
void zl_wdck_save(tl::db::ProcContext& p) {
    const qint64 wid = existing_key(p, 0, "csys_wd", "网点");
    const qint64 ckid = existing_key(p, 1, "zl_ck", "仓库");
    p.conn.exec("insert into zl_wdck (wid, ckid) values (?, ?) on conflict (wid, ckid) do nothing", {wid, ckid});
}

}  // namespace

void add_outlet_warehouse_procedures(tl::db::ProcRegistry& r) {
    r.add({"zl_wdck_save", {{"wid"}, {"ckid"}}, zl_wdck_save});
}

}  // namespace tl::server
