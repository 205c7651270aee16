#pragma once
// The definition store: the rows of a report-definition table (one per report type, by
// `rep`), read as a report window needs them. Tables and columns come from the window's
// descriptor, never from the operator; the type name is a bound parameter.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tl::db {
class Connection;
}

namespace tl::reportengine {

// Where a window's report types are: its table, and where several windows share the
// table, the column and value that pick the window's rows (`kind` = "调拨").
struct DefinitionSource {
    QString table;  // "jxc_xs_ckrep_set"
    QString kindColumn;
    QString kindValue;
};

// What a window keeps of the row of the type it runs.
struct ReportDefinition {
    QString rep;
    QString sql;  // the base SQL of the chosen SQL column
    QString groupstr;
    QString frf;                    // template file under rep/
    QString ini;                    // layout file under set/
    QList<int> sums;                // grid positions of sum1..sum8 that are not 0, in that order
    QHash<QString, QString> extra;  // the further columns the window reads, by name
};

// The enabled types, in the table's order of rows.
QStringList report_types(tl::db::Connection& c, const DefinitionSource& source);

// The enabled row of `rep`, its base SQL read from `sqlColumn` ("sqlstr", "sqlstr_hg",
// ...) and the columns `extraColumns` as texts (a null as empty); nothing when there is
// no such row.
std::optional<ReportDefinition> read_definition(tl::db::Connection& c, const DefinitionSource& source,
                                                const QString& rep, const QString& sqlColumn = "sqlstr",
                                                const QStringList& extraColumns = {});

}  // namespace tl::reportengine
