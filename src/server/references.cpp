/*
 * Finds the table columns that refer to master rows and tells whether a given row is used.
 * References come from two sources: column names recognised in the live schema, and a process-wide
 * list filled by register_reference. references_in merges both without repeats, and row_in_use
 * then queries the ones for its master until one has a match. The list has no lock, so
 * registration should be finished before checks run concurrently.
 */
#include "server/references.h"

#include "server/table_names.h"

#include <QSet>
#include <algorithm>

namespace tl::server {

namespace {

// Table and column names are compared without regard to case throughout, so differently cased
// spellings count as one reference.
bool same_name(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool same_reference(const Reference& a, const Reference& b) {
    return same_name(a.master, b.master) && same_name(a.table, b.table) && same_name(a.column, b.column);
}

// A function-local static exists from its first use, whichever source file registers first.
QVector<Reference>& registered() {
    static QVector<Reference> all;
    return all;
}

// The column names that say their master wherever they stand.
struct NamedColumns {
    const char* master;
    QStringList columns;
    QStringList ownedTables;  // rows that go with the master row: not a use of it
};

const QVector<NamedColumns>& named_columns() {
    static const QVector<NamedColumns> all = {
        {"csys_wd", {"wid", "y_wid", "jwid"}, {}},
        {"csys_user", {"uid", "shid", "zdrid"}, {}},
        {"zl_hp", {"hid"}, {"zl_hp_hj", "zl_hp_hk", "zl_hp_gram"}},
        {"zl_ck", {"ckid", "ckid_m"}, {}},
        {"zl_zhanghu", {"zhid", "zhid_r", "zhid_c"}, {}},
        {"zl_bumen", {"bmid"}, {}},
        {"zl_yg", {"sellid"}, {}},
        {"zl_hk", {"hkid", "hkid_m"}, {}},
        {"zl_h_jldw", {"jy_hjid", "hjid"}, {}},
        {"zl_fangshi", {"fsid"}, {}},
        {"zl_tv", {"tid"}, {}},
        {"zl_color", {"colorid"}, {}},
        {"zl_chima", {"chimaid"}, {}},
    };
    return all;
}

}  // namespace

void register_reference(const QString& master_table, const QString& referring_table, const QString& column) {
    // The names are later joined into SQL, where identifiers cannot be bound as values, so they
    // are checked before being kept.
    const Reference r{checked_identifier(master_table), checked_identifier(referring_table),
                      checked_identifier(column)};
    for (const Reference& known : registered())
        if (same_reference(known, r)) return;
    registered().append(r);
}

QVector<Reference> references_in(tl::db::Connection& c) {
    QVector<Reference> out;
    QSet<QString> present;
    for (const TableColumn& tc : table_columns(c)) {
        // Lowercase table.column keys record what the schema really has, for the test of
        // registered references below.
        present.insert(tc.table.toLower() + '.' + tc.column.toLower());
        for (const NamedColumns& named : named_columns()) {
            const QString master = QString::fromLatin1(named.master);
            // For example, bmid in jxc_scrw_zhu becomes a reference to zl_bumen, while hid in
            // zl_hp_hk is passed over because that table is owned by zl_hp.
            if (named.columns.contains(tc.column, Qt::CaseInsensitive) && !same_name(tc.table, master) &&
                !named.ownedTables.contains(tc.table, Qt::CaseInsensitive))
                out.append({master, tc.table, tc.column});
        }
    }
    for (const Reference& r : registered()) {
        // A registered table or column may be absent from this database, and querying it in
        // row_in_use would then fail.
        if (!present.contains(r.table.toLower() + '.' + r.column.toLower())) continue;
        // A registered column that was already recognised by its name is not listed twice.
        const bool counted =
            std::any_of(out.cbegin(), out.cend(), [&](const Reference& o) { return same_reference(o, r); });
        if (!counted) out.append(r);
    }
    return out;
}

bool row_in_use(tl::db::Connection& c, const QString& master_table, qint64 autoid) {
    for (const Reference& r : references_in(c)) {
        if (!same_name(r.master, master_table)) continue;
        // The inner limit lets the count be only 0 or 1, so a heavily used row need not be counted
        // in full.
        if (c.scalar("select count(*) from (select 1 from " + r.table + " where " + r.column + " = ? limit 1) x",
                     {autoid})
                .toInt() > 0)
            return true;
    }
    return false;
}

}  // namespace tl::server
