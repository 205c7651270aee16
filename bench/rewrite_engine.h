#pragma once
// What a rewrite (rewrite.h) asks of an engine: the tables of a database, their rows, and
// the fastest way the engine writes the rows that differ.
#include "platform/db/connection.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <memory>
#include <optional>
#include <vector>

namespace bench {

// A value as read; nullopt for null. Two values are the same when their texts are: on
// PostgreSQL the server's text, on SQLite the storage class's letter and the exact value.
using Cell = std::optional<QByteArray>;
using Row = std::vector<Cell>;

struct Table {
    QByteArray name;
    QList<QByteArray> columns, types;
    QList<int> key;    // the primary key's columns; none: the whole row is its key
    QList<bool> kept;  // per column: kept by triggers, which write it on the floor as on the product
    bool keptWhole = false;
    QByteArray compared;  // the condition of the rows compared; empty: every row
};

// The rows of `t` compared, as the end of a select's from clause.
inline QByteArray comparedRows(const Table& t) { return t.compared.isEmpty() ? QByteArray() : " where " + t.compared; }

// What the product wrote into a table: rows the floor lacks, rows only the floor holds (by
// key), and rows of the same key that differ, in `alteredColumns` (ascending, none kept).
struct TableChange {
    const Table* table = nullptr;
    std::vector<Row> added, removed, altered;
    QList<int> alteredColumns;
};

enum class Side { Product, Floor };

// A table's or column's name in a statement.
inline QByteArray quoted(const QByteArray& name) { return '"' + name + '"'; }

class RewriteEngine {
public:
    virtual ~RewriteEngine() = default;
    // Each table's columns in their order, tables by name: rows of its name, the column's
    // name, its type, and "t" for a column of the primary key.
    virtual std::vector<Row> columns() = 0;
    // Per table, a text that is the same on both sides when the rows are.
    virtual QHash<QByteArray, QByteArray> fingerprints(Side side, const QList<Table>& tables) = 0;
    // Every row of `t`, its columns in the catalog's order.
    virtual std::vector<Row> rows(Side side, const Table& t) = 0;
    // Builds the floor's statements and their values for `changes` (headers before lines
    // before the rest): every removal, then every addition, then every alteration.
    virtual void prepare(std::vector<TableChange> changes) = 0;
    // Runs what prepare() built on the floor's database, in one transaction.
    virtual void write() = 0;
};

std::unique_ptr<RewriteEngine> postgresRewriteEngine(const tl::db::ConnectionSettings& product,
                                                     const tl::db::ConnectionSettings& floor);
std::unique_ptr<RewriteEngine> sqliteRewriteEngine(const tl::db::ConnectionSettings& product,
                                                   const tl::db::ConnectionSettings& floor);

}  // namespace bench
