#pragma once
// What the BOM and the task share: a header keyed by its number and a lines table whose
// line is known by (dh, hid); numbered by <key>_zhu_dh, deleted whole or by line.
#include "platform/db/procedures.h"

#include <QString>

namespace tl::server::planning {

struct PlanDocument {
    QString key;      // "zl_bom"
    QString prefix;   // "BM"
    QString caption;  // "BOM"

    QString header() const { return key + QStringLiteral("_zhu"); }
    QString lines() const { return key + QStringLiteral("_mx"); }
};

// <key>_zhu_dh(rq, wid, uid, my_head, dh output): a new number and its header row, dated
// and made by the operator at the outlet.
void register_numbering(tl::db::ProcRegistry& r, const PlanDocument& doc);
// Refuses a number whose header does not exist.
void refuse_missing_document(const tl::db::ProcContext& p, const PlanDocument& doc, const QString& dh);
// The goods item `hid`, refused by `label` when it does not exist.
qint64 goods_id(const tl::db::ProcContext& p, qint64 hid, const QString& label);
// Inserts or replaces the line (dh, hid) with the named values.
void store_line(tl::db::ProcContext& p, const PlanDocument& doc, const QString& dh, qint64 hid,
                const QStringList& columns, const QVariantList& values);
// The whole document, or one line of it.
void delete_document(tl::db::ProcContext& p, const PlanDocument& doc, const QString& dh);
void delete_line(tl::db::ProcContext& p, const PlanDocument& doc, const QString& dh, qint64 hid);

}  // namespace tl::server::planning
