#pragma once
// The floor of a benchmark that writes: the very rows a run of the product wrote, written
// again the fastest way the engine allows, in one transaction, into a second database of
// the same schema, indexes and triggers that held the same rows before the run, and then
// held row for row against the product's. On PostgreSQL COPY for new rows and one
// UPDATE ... FROM unnest(...) or DELETE ... USING unnest(...) per table; on SQLite one
// prepared statement per table and kind of change, a run of it per row, on a connection set
// up as the product's.
#include "platform/db/connection.h"

#include <QByteArray>
#include <memory>

namespace bench {

// The document number of the ledger's past a benchmark fills beside its document (batches
// of other goods, jxc_kucun): no run writes them, and the rewrite neither compares nor
// checks them, which would read the whole ledger twice an action.
inline constexpr char kHistoryDh[] = "HISTORY";

class Rewrite {
public:
    // `product` is the database the product writes, `floor` one of the same schema and rows,
    // on the same engine.
    Rewrite(const tl::db::ConnectionSettings& product, const tl::db::ConnectionSettings& floor);
    ~Rewrite();
    Rewrite(const Rewrite&) = delete;
    Rewrite& operator=(const Rewrite&) = delete;

    // Finds what the product wrote since the two databases last held the same rows: the
    // tables whose rows differ, read on both and compared row by row by their keys, and
    // builds the floor's statements and their values. Not part of the floor's time.
    void takeWritten();
    // Writes what takeWritten() found into the floor's database, in one transaction: the
    // floor's time.
    void write();
    // Throws, naming the table and the row, unless every table holds the same rows on both.
    void check();
    // Leaves `table` to be written by the floor's caller: takeWritten() and write() pass it
    // by, check() holds it against the product's as the rest.
    void setAside(const QByteArray& table);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace bench
