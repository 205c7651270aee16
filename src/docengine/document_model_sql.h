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
// One select of rows_for_names with its names and tail.
struct NamesSelect {
    QString select;
    QStringList names;
    QString tail;  // a condition, not an order: the selects' rows come together
};
// The rows of every select, each row led by its select's index in `selects`. PostgreSQL
// answers all in one statement, a round trip rather than one a select; the selects' columns
// must then agree in number and kind.
QVector<QVariantList> rows_for_names_of(tl::db::Connection& c, const QVector<NamesSelect>& selects);
// A name to look for in `table`'s `column`, among the rows that satisfy `condition` (empty:
// any row); tables, columns and conditions from the descriptor only.
struct NameLookup {
    QString table;
    QString column;
    QString name;
    QString condition;
};
// Every look-up in one statement: without a condition the autoid id_of gives (0: none), with
// one how many rows match. An id found is kept for the transaction as id_of keeps it.
QVector<qint64> look_up_names(tl::db::Connection& c, const QVector<NameLookup>& lookups);
// The autoid of that row, 0 when none. Inside a transaction a row found is read once: a save
// checks the header's names and then sends their ids (the transaction's end forgets it).
qint64 id_of(tl::db::Connection& c, const QString& table, const QString& column, const QString& name);
// The server's clock.
QDateTime server_now(tl::db::Connection& c);
// The operator's outlet key as a number.
qint64 outlet_key();

}  // namespace tl::docengine::sql
