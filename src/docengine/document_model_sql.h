#pragma once
// Small readers the document model runs on its connection.
#include "platform/db/connection.h"

#include <QDateTime>
#include <QStringList>

namespace tl::docengine::sql {

// The first column of the first row as text ("" when there is no row or it is null).
QString text(tl::db::Connection& c, const QString& statement, const QVariantList& params = {});
// The first column of every row as text.
QStringList texts(tl::db::Connection& c, const QString& statement, const QVariantList& params = {});
// A count or key of the first row (0 when there is none).
qint64 integer(tl::db::Connection& c, const QString& statement, const QVariantList& params = {});
// The rows of `select` + " in (?, ...)" + `tail` for every name of `names`, a few hundred
// names to a statement: `select` ends with the column the names are compared to, `tail`
// (an "order by") applies within each statement.
QVector<QVariantList> rows_for_names(tl::db::Connection& c, const QString& select, const QStringList& names,
                                     const QString& tail = {});
// True when `table` has a row whose `column` is `name` and that satisfies `condition` (empty:
// any row; names and condition from the descriptor only).
bool name_exists(tl::db::Connection& c, const QString& table, const QString& column, const QString& name,
                 const QString& condition = {});
// The autoid of that row, 0 when none. Inside a transaction a row found is read once: a save
// checks the header's names and then sends their ids (the transaction's end forgets it).
qint64 id_of(tl::db::Connection& c, const QString& table, const QString& column, const QString& name);
// A name to look up in a column of a table, as id_of does.
struct NameLookup {
    QString table, column, name;
};
// Inside a transaction, looks up every name of `names` at once, in one statement, keeping the
// ids found for id_of to answer; outside one, nothing (id_of then reads each when asked).
void find_ids(tl::db::Connection& c, const QVector<NameLookup>& names);
// The server's clock.
QDateTime server_now(tl::db::Connection& c);
// The operator's outlet key as a number.
qint64 outlet_key();

}  // namespace tl::docengine::sql
