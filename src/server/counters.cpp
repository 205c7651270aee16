#include "server/counters.h"

#include <QHash>
#include <QMutex>
#include <optional>

namespace tl::server {

namespace {

// Raises the counter by `count` (above `floor` first) and gives its new last number.
QVariant raise(tl::db::Connection& c, const QString& name, qint64 floor, qint64 count) {
    return c.scalar(QStringLiteral("update csys_counter set last_no = case when last_no < :floor then :floor "
                                   "else last_no end + :count where name = :name returning last_no"),
                    {floor, count, name});
}

// The last number of a block of `count` raised from the counter.
qint64 reserve(tl::db::Connection& c, const QString& name, qint64 count, const std::function<qint64()>& floor) {
    if (name.trimmed().isEmpty()) throw tl::db::DbError(QStringLiteral("A counter needs a name."));
    // In the caller's transaction the number shares its fate: no level of its own (which
    // would cost the engine a savepoint per number).
    std::optional<tl::db::Transaction> own;
    if (!c.inTransaction()) own.emplace(c);
    const qint64 above = floor ? floor() : 0;
    QVariant number = raise(c, name, above, count);
    if (number.isNull()) {
        // Two clients starting a counter at once: the second insert waits for the first
        // and then does nothing, and both go on to raise the one row.
        c.exec(QStringLiteral("insert into csys_counter (name) values (?) on conflict (name) do nothing"), {name});
        number = raise(c, name, above, count);
    }
    if (own) own->commit();
    return number.toLongLong();
}

// The keys a connection's transaction has reserved and not given yet, by counter.
struct Block {
    qint64 next = 0;
    qint64 last = -1;
    qint64 size = 0;
};
constexpr qint64 kLargestBlock = 64;

QMutex blocksMutex;
QHash<std::pair<const tl::db::Connection*, QString>, Block> blocks;

}  // namespace

qint64 next_number(tl::db::Connection& c, const QString& name, const std::function<qint64()>& floor) {
    return reserve(c, name, 1, floor);
}

qint64 next_key(tl::db::Connection& c, const QString& name) { return next_keys(c, name, 1).front(); }

QVector<qint64> next_keys(tl::db::Connection& c, const QString& name, qint64 count) {
    QVector<qint64> keys;
    if (count <= 0) return keys;
    keys.reserve(count);
    if (!c.inTransaction()) {
        while (keys.size() < count) keys << next_number(c, name);
        return keys;
    }
    const std::pair<const tl::db::Connection*, QString> at{&c, name.toLower()};
    qint64 size = 1;
    {
        QMutexLocker lock(&blocksMutex);
        const auto known = blocks.find(at);
        if (known != blocks.end()) {
            while (known->next <= known->last && keys.size() < count) keys << known->next++;
            if (keys.size() == count) return keys;
            size = qMin(known->size * 2, kLargestBlock);
        }
    }
    // what the block lacked comes in one raise, with the block's growth beyond it left over
    const qint64 wanted = count - keys.size();
    const qint64 raised = qMax(size, wanted);
    const qint64 last = reserve(c, name, raised, {});
    // the block is the transaction's: its end, or the rollback of the level that raised
    // the counter (which takes the raise back), drops what is left of it
    c.whenSettled([at](bool) {
        QMutexLocker lock(&blocksMutex);
        blocks.remove(at);
    });
    for (qint64 key = last - raised + 1; keys.size() < count; ++key) keys << key;
    QMutexLocker lock(&blocksMutex);
    blocks.insert(at, Block{last - raised + wanted + 1, last, qMin(raised, kLargestBlock)});
    return keys;
}

}  // namespace tl::server
