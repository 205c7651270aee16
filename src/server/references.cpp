#include "server/references.h"

#include "server/table_names.h"

#include <QVector>

namespace tl::server {

namespace {

struct Reference {
    QString master;
    QString table;
    QString column;

    bool refersTo(const QString& master_table) const { return master.compare(master_table, Qt::CaseInsensitive) == 0; }
    bool operator==(const Reference& o) const {
        return refersTo(o.master) && table.compare(o.table, Qt::CaseInsensitive) == 0 &&
               column.compare(o.column, Qt::CaseInsensitive) == 0;
    }
};

QVector<Reference>& references() {
    static QVector<Reference> all;
    return all;
}

}  // namespace

void register_reference(const QString& master_table, const QString& referring_table, const QString& column) {
    const Reference r{checked_identifier(master_table), checked_identifier(referring_table),
                      checked_identifier(column)};
    if (!references().contains(r)) references().append(r);
}

void register_outlet_and_operators(const QString& table, Approver approved) {
    register_reference(QStringLiteral("csys_wd"), table, QStringLiteral("wid"));
    register_reference(QStringLiteral("csys_user"), table, QStringLiteral("uid"));
    if (approved == Approver::Yes) register_reference(QStringLiteral("csys_user"), table, QStringLiteral("shid"));
}

bool row_in_use(tl::db::Connection& c, const QString& master_table, qint64 autoid) {
    for (const Reference& r : references()) {
        if (!r.refersTo(master_table) || !table_exists(c, r.table)) continue;
        if (c.scalar("select count(*) from " + r.table + " where " + r.column + " = ?", {autoid}).toInt() > 0)
            return true;
    }
    return false;
}

}  // namespace tl::server
