#include "server/counters.h"

#include <optional>

namespace tl::server {

namespace {

QVariant raise(tl::db::Connection& c, const QString& name, qint64 floor) {
    return c.scalar(QStringLiteral("update csys_counter set last_no = case when last_no < :floor then :floor "
                                   "else last_no end + 1 where name = :name returning last_no"),
                    {floor, name});
}

}  // namespace

qint64 next_number(tl::db::Connection& c, const QString& name, const std::function<qint64()>& floor) {
    if (name.trimmed().isEmpty()) throw tl::db::DbError(QStringLiteral("A counter needs a name."));
    // In the caller's transaction the number shares its fate: no level of its own (which
    // would cost the engine a savepoint per number).
    std::optional<tl::db::Transaction> own;
    if (!c.inTransaction()) own.emplace(c);
    const qint64 above = floor ? floor() : 0;
    QVariant number = raise(c, name, above);
    if (number.isNull()) {
        // Two clients starting a counter at once: the second insert waits for the first
        // and then does nothing, and both go on to raise the one row.
        c.exec(QStringLiteral("insert into csys_counter (name) values (?) on conflict (name) do nothing"), {name});
        number = raise(c, name, above);
    }
    if (own) own->commit();
    return number.toLongLong();
}

}  // namespace tl::server
