#pragma once
// The closed period's guard of every procedure that writes stock, cost or money: such a
// procedure is registered with the dates it writes under (tl::db::ProcDef::booksDates), and
// its call is refused with "本数据已经结帐，如要操作请进行反结帐。" before its body runs when
// one of them lies in a period a close left closed. A close waits for the calls that passed
// the guard and the guard for a close (one lock on PostgreSQL; SQLite's writers take turns).
#include "platform/db/procedures.h"

#include <optional>

namespace tl::server {

// `def`, marked with `dates` and guarded.
tl::db::ProcDef writing_books(tl::db::ProcDef def, const QVector<tl::db::BooksDate>& dates);

// Marks and guards the registered procedure `name` in place.
void guard_books(tl::db::ProcRegistry& r, const QString& name, const QVector<tl::db::BooksDate>& dates);

// Guards the registered procedure `name`, where one is registered under that name, by the
// rows of `table` whose `column` its argument `key` gives (the column of the same name
// unless named) and by the date it takes as "rq", each where it takes it as input: the
// procedures of a document kept in `table`.
void guard_document_books(tl::db::ProcRegistry& r, const QString& name, const QString& table,
                          const QString& key = QStringLiteral("dh"), const QString& column = {});

// A condition of SQL, true when the moment `dateExpression` lies in a closed period.
QString closed_at(const QString& dateExpression);

// The first moment after the latest close that stands, as dates are stored; none while no
// close stands (the books are open from their start). Read by a guarded call, it stays so
// until the call ends: a close waits for it.
std::optional<QString> first_open_moment(tl::db::Connection& c);

// The lock a close takes before it closes anything: it waits for every guarded call still
// running, and keeps new ones waiting until it is done.
void lock_out_writers_of_books(tl::db::Connection& c);

}  // namespace tl::server
