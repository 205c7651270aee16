#pragma once
// Which column a PostgreSQL server's refusal of one value was about, where the server does
// not say (a text too long, a number out of range, a date that is none): the one value bound
// to the statement that the refusal fits, in the column the statement writes it into.
#include <QString>
#include <QVariantList>
#include <QVector>

namespace tl::db::detail {

// The statement's k-th '?' stands at `at[k]` and takes `values[bindings[k]]`; the column is
// the one an assignment ("name = ?") or an insert's column list (at the value's place in
// its VALUES) gives that '?'. "" when no single column answers.
QString refusedColumn(const QString& statement, const QVector<qsizetype>& at, const QVector<int>& bindings,
                      const QVariantList& values, const QString& sqlState, const QString& message,
                      const QString& detail);

}  // namespace tl::db::detail
