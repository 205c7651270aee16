/*
 * Numbers, checks, stores and deletes documents that consist of a header table and a lines table,
 * with the table names taken from a PlanDocument. Numbering creates the header row first; lines
 * are then stored and removed one by one under its dh, keyed by goods item. The table and column
 * names are joined into the SQL text, while the values are bound. The store and delete helpers
 * check nothing themselves, so callers run their refusals before them.
 */
#include "server/planning/plan_document.h"

#include "server/counters.h"
#include "server/documents/arguments.h"
#include "server/documents/document_procedures.h"

namespace tl::server::planning {

namespace {

// The outlet and operator are checked before next_number is called, so a request refused for
// either takes no number from the counter.
void number(tl::db::ProcContext& p, const PlanDocument& doc) {
    using namespace tl::server::documents;
    const QString rq = date_time_argument(p, QStringLiteral("rq"));
    const QVariant wid = field_value(p, kOutletField);
    const QVariant uid = field_value(p, kOperatorField);
    refuse_missing_rows(p, {{&kOutletField, wid.toLongLong()}, {&kOperatorField, uid.toLongLong()}});
    const QString head = p.text("my_head");
    // An empty my_head is accepted; a given one must equal the prefix exactly, so a task numbered
    // under SC refuses BM.
    if (!head.isEmpty() && head != doc.prefix)
        p.fail(QStringLiteral("单号前缀“%1”不是%2的前缀“%3”。").arg(head, doc.caption, doc.prefix));
    // The counter is named after the document key, as in jxc_scrw_zhu_dh, so documents with
    // different keys count apart.
    const QString dh = document_number(doc.prefix, rq, next_number(p.conn, doc.key + QStringLiteral("_zhu_dh")));
    // the product comes with the first line saved, in the same transaction
    p.conn.exec("insert into " + doc.header() + " (dh, rq, wid, uid, hid) values (?, ?, ?, ?, 0)", {dh, rq, wid, uid});
    p.setOutput("dh", dh);
}

}  // namespace

void register_numbering(tl::db::ProcRegistry& r, const PlanDocument& doc) {
    // The handler captures doc by value, so it does not depend on the caller's object staying
    // alive.
    r.add({doc.key + QStringLiteral("_zhu_dh"),
           {{"rq"}, {"wid"}, {"uid"}, {"my_head"}, {"dh", true}},
           [doc](tl::db::ProcContext& p) { number(p, doc); }});
}

void refuse_missing_document(const tl::db::ProcContext& p, const PlanDocument& doc, const QString& dh) {
    if (p.conn.scalar("select count(*) from " + doc.header() + " where dh = ?", {dh}).toInt() == 0)
        p.fail(QStringLiteral("%1单号“%2”不存在。").arg(doc.caption, dh));
}

qint64 goods_id(const tl::db::ProcContext& p, qint64 hid, const QString& label) {
    if (p.conn.scalar("select count(*) from zl_hp where autoid = ?", {hid}).toInt() == 0)
        p.fail(QStringLiteral("%1不存在（编号“%2”）。").arg(label).arg(hid));
    return hid;
}

void store_line(tl::db::ProcContext& p, const PlanDocument& doc, const QString& dh, qint64 hid,
                const QStringList& columns, const QVariantList& values) {
    // Deleting first keeps one row for each goods item in a document: saving the same hid again
    // replaces the earlier line.
    p.conn.exec("delete from " + doc.lines() + " where dh = ? and hid = ?", {dh, hid});
    const QStringList all = QStringList{"dh", "hid"} + columns;
    // One placeholder is made per column, so values must match columns in number and order; three
    // columns give five question marks, the first two for dh and hid.
    p.conn.exec("insert into " + doc.lines() + " (" + all.join(", ") + ") values (" +
                    QStringList(all.size(), QStringLiteral("?")).join(", ") + ")",
                QVariantList{dh, hid} + values);
}

void delete_document(tl::db::ProcContext& p, const PlanDocument& doc, const QString& dh) {
    p.conn.exec("delete from " + doc.lines() + " where dh = ?", {dh});
    p.conn.exec("delete from " + doc.header() + " where dh = ?", {dh});
}

void delete_line(tl::db::ProcContext& p, const PlanDocument& doc, const QString& dh, qint64 hid) {
    p.conn.exec("delete from " + doc.lines() + " where dh = ? and hid = ?", {dh, hid});
}

}  // namespace tl::server::planning
