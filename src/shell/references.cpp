#include "shell/references.h"

#include "server/table_names.h"
#include "shell/dm.h"

#include <QVector>

namespace tl::shell {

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
    using tl::server::checked_identifier;
    const Reference r{checked_identifier(master_table), checked_identifier(referring_table), checked_identifier(column)};
    if (!references().contains(r)) references().append(r);
}

bool row_in_use(const QString& master_table, qint64 autoid) {
    Connection& c = *DM->adoc_main;
    for (const Reference& r : references()) {
        if (!r.refersTo(master_table) || !tl::server::table_exists(c, r.table)) continue;
        if (c.scalar("select count(*) from " + r.table + " where " + r.column + " = ?", {autoid}).toInt() > 0)
            return true;
    }
    return false;
}

void register_shell_references() {
    register_reference("csys_wd", "csys_user", "wid");
    register_reference("csys_wd", "zl_wdck", "wid");
    register_reference("csys_role", "csys_user", "roleid");
    register_reference("csys_user", "cpz_zhu", "zdrid");
}

}  // namespace tl::shell
