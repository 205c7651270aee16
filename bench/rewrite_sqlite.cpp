// SQLite's side of a rewrite: one prepared statement per table and kind of change, run once
// per row, on connections set up as the product's.
#include "rewrite_engine.h"
#include "sqlite_session.h"

#include <cstring>
#include <map>

namespace bench {

// Named, not anonymous: the unity build puts both engines' parts in one file.
namespace sqlite_rewrite {

// A value's storage class, as the first letter of its cell's text.
constexpr char kInteger = 'i', kReal = 'r', kText = 't', kBlob = 'b';

// The leading letter keeps apart values that print alike: the integer 1 is i1 and the text 1 is
// t1. bind() reads it back to restore the class.
Cell cellOf(sqlite3_stmt* stmt, int c) {
    const auto bytes = [&](char kind, const void* data) {
        // The length is asked for after the caller has fetched the value, as fetching may convert
        // it, and it keeps zero bytes inside a text or blob.
        return kind + QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt, c));
    };
    switch (sqlite3_column_type(stmt, c)) {
    case SQLITE_NULL: return std::nullopt;
    case SQLITE_INTEGER: return kInteger + QByteArray::number(sqlite3_column_int64(stmt, c));
    // Seventeen significant digits bring any finite double back exactly, so equal texts mean equal
    // values and bind() loses nothing.
    case SQLITE_FLOAT: return kReal + QByteArray::number(sqlite3_column_double(stmt, c), 'g', 17);
    case SQLITE_BLOB: return bytes(kBlob, sqlite3_column_blob(stmt, c));
    default: return bytes(kText, sqlite3_column_text(stmt, c));
    }
}

// The reverse of cellOf(). `at` counts from 1, as SQLite's parameters do.
void bind(sqlite3_stmt* stmt, int at, const Cell& cell) {
    if (!cell) {
        sqlite3_bind_null(stmt, at);
        return;
    }
    const QByteArray value = cell->mid(1);
    switch (cell->at(0)) {
    case kInteger: sqlite3_bind_int64(stmt, at, value.toLongLong()); break;
    case kReal: sqlite3_bind_double(stmt, at, value.toDouble()); break;
    // SQLITE_STATIC makes no copy, so the cell must outlive the step that reads it. The pointer
    // past the letter is not null even for an empty blob, which therefore stays a blob of no
    // bytes; a null pointer would bind NULL.
    case kBlob: sqlite3_bind_blob(stmt, at, cell->constData() + 1, int(value.size()), SQLITE_STATIC); break;
    default: sqlite3_bind_text(stmt, at, cell->constData() + 1, int(value.size()), SQLITE_STATIC);
    }
}

// row_hash(column, ...): the sum of the hashes of the rows it is given, and their count,
// as "count:sum" (FNV-1a over each value's class and bytes).
struct RowHash {
    quint64 sum = 0;
    qint64 count = 0;
};

// Hashes one row into h and adds it to the group's total. The sum wraps at 64 bits and ignores the
// order of rows, and two equal rows add up rather than cancel out, as they would under an
// exclusive or.
void rowHashStep(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // SQLite zeroes this memory on the group's first call, which is the starting state RowHash
    // needs, since no constructor runs.
    auto* acc = static_cast<RowHash*>(sqlite3_aggregate_context(ctx, sizeof(RowHash)));
    quint64 h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    };
    for (int i = 0; i < argc; ++i) {
        const int type = sqlite3_value_type(argv[i]);
        // The class goes in first, so the integer 1 and the real 1.0 hash differently, and a null
        // counts by its class alone.
        mix(&type, sizeof type);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_value_int64(argv[i]);
            mix(&v, sizeof v);
        } else if (type == SQLITE_FLOAT) {
            const double v = sqlite3_value_double(argv[i]);
            mix(&v, sizeof v);
        } else if (type != SQLITE_NULL) {
            const void* data = type == SQLITE_BLOB ? sqlite3_value_blob(argv[i]) : sqlite3_value_text(argv[i]);
            mix(data, size_t(sqlite3_value_bytes(argv[i])));
        }
    }
    acc->sum += h;
    ++acc->count;
}

void rowHashFinal(sqlite3_context* ctx) {
    // Size 0 asks for the context without creating one, so it is null when no row was stepped and
    // an empty table gives 0:0.
    auto* acc = static_cast<RowHash*>(sqlite3_aggregate_context(ctx, 0));
    const QByteArray text =
        acc ? QByteArray::number(acc->count) + ':' + QByteArray::number(acc->sum) : QByteArray("0:0");
    // `text` dies with this function, so SQLite must take its own copy.
    sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// A prepared statement and the rows it runs with, the columns of each it binds in order.
struct Step {
    // Borrowed from the engine's statements_, which finalizes it.
    sqlite3_stmt* stmt;
    QList<int> columns;
    // Points into the engine's changes_, so it holds until the next prepare().
    const std::vector<Row>* rows;
};

class SqliteRewriteEngine final : public RewriteEngine {
public:
    SqliteRewriteEngine(const tl::db::ConnectionSettings& product, const tl::db::ConnectionSettings& floor)
        : product_(product), floor_(floor) {
        // Functions belong to a connection, and fingerprints() runs on both. The -1 takes any
        // number of arguments, as tables differ in their columns.
        for (SqliteSession* s : {&product_, &floor_})
            s->check(sqlite3_create_function_v2(s->handle(), "bench_row_hash", -1, SQLITE_UTF8, nullptr, nullptr,
                                                rowHashStep, rowHashFinal, nullptr));
    }
    ~SqliteRewriteEngine() override {
        // Runs before the members are destroyed, so the statements are gone before floor_, the
        // connection they belong to.
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    }

    // The engine's full-text index keeps its own tables, written by the triggers that keep
    // it: neither they nor the index are the product's rows.
    std::vector<Row> columns() override {
        // Read as text, the key mark arrives as t and not as tt with its class letter. The
        // underscores are escaped because LIKE takes a bare one for any character: a virtual table
        // x hides x_data but not xydata.
        return rowsOf(
            floor_,
            "with kept as (select name from sqlite_schema where type = 'table' and sql like 'create virtual%') "
            "select m.name, p.name, p.type, case when p.pk > 0 then 't' else 'f' end "
            "from sqlite_schema m join pragma_table_info(m.name) p "
            "where m.type = 'table' and m.name not like 'sqlite\\_%' escape '\\' "
            "and not exists (select 1 from kept where m.name = kept.name or m.name like kept.name || '\\_%' "
            "escape '\\') order by m.name, p.cid",
            true);
    }

    QHash<QByteArray, QByteArray> fingerprints(Side side, const QList<Table>& tables) override {
        // Built once from the first call's tables and run on either side, so later calls must mean
        // the same tables.
        if (fingerprints_.isEmpty()) {
            QList<QByteArray> parts;
            for (const Table& t : tables) {
                QList<QByteArray> names;
                for (const QByteArray& c : t.columns) names << quoted(c);
                parts << "select '" + t.name + "', bench_row_hash(" + names.join(',') + ") from " + quoted(t.name) + comparedRows(t);
            }
            fingerprints_ = parts.join(" union all ");
        }
        QHash<QByteArray, QByteArray> out;
        for (const Row& row : rowsOf(session(side), fingerprints_, true)) out.insert(*row[0], *row[1]);
        return out;
    }

    std::vector<Row> rows(Side side, const Table& t) override {
        // The class letters stay on here: the comparison tells the classes apart by them, and
        // bind() needs them to write the values back.
        return rowsOf(session(side), "select * from " + quoted(t.name) + comparedRows(t), false);
    }

    void prepare(std::vector<TableChange> changes) override {
        // The changes are moved into the member before the loop, because the steps keep pointers
        // to their rows and write() binds from them without copying. Looping over the parameter
        // would leave those pointers dangling.
        changes_ = std::move(changes);
        steps_.clear();
        std::vector<Step> inserts, updates;
        for (const TableChange& change : changes_) {
            const Table& t = *change.table;
            QList<QByteArray> keyTerms;
            for (int c : t.key) keyTerms << quoted(t.columns[c]) + " = ?";
            const QByteArray matching = keyTerms.join(" and ");
            if (!change.removed.empty())
                steps_.push_back(
                    {statement("delete from " + quoted(t.name) + " where " + matching), t.key, &change.removed});
            if (!change.added.empty()) {
                QList<int> columns;
                QList<QByteArray> names;
                for (int c = 0; c < t.columns.size(); ++c)
                    if (!t.kept[c]) {
                        columns << c;
                        names << quoted(t.columns[c]);
                    }
                // One marker per column written: three columns give ?,?,?.
                QByteArray markers = "?" + QByteArray(",?").repeated(columns.size() - 1);
                inserts.push_back(
                    {statement("insert into " + quoted(t.name) + " (" + names.join(',') + ") values (" + markers + ")"),
                     columns, &change.added});
            }
            if (!change.altered.empty()) {
                QList<QByteArray> sets;
                for (int c : change.alteredColumns) sets << quoted(t.columns[c]) + " = ?";
                // The markers of the set clause come before those of the where clause, so the
                // columns are bound in that order: altered columns {2, 4} with key {0} bind
                // row[2], row[4], row[0] to parameters 1, 2, 3.
                updates.push_back(
                    {statement("update " + quoted(t.name) + " set " + sets.join(',') + " where " + matching),
                     change.alteredColumns + t.key, &change.altered});
            }
        }
        // Removals are already in steps_; the additions of all tables follow, then the
        // alterations.
        for (auto* part : {&inserts, &updates}) steps_.insert(steps_.end(), part->begin(), part->end());
    }

    void write() override {
        floor_.exec("begin");
        for (const Step& s : steps_) {
            for (const Row& row : *s.rows) {
                for (int n = 0; n < s.columns.size(); ++n) bind(s.stmt, n + 1, row[s.columns[n]]);
                floor_.check(sqlite3_step(s.stmt), SQLITE_DONE);
                // A statement that has been stepped takes new values only after a reset. The old
                // bindings remain but are overwritten, as each row binds the same parameters.
                sqlite3_reset(s.stmt);
            }
        }
        floor_.exec("commit");
    }

private:
    SqliteSession& session(Side side) { return side == Side::Product ? product_ : floor_; }

    // The rows `sql` gives; `asText`: every value as its text, as a catalog's are.
    static std::vector<Row> rowsOf(SqliteSession& s, const QByteArray& sql, bool asText) {
        sqlite3_stmt* stmt = s.prepare(sql);
        std::vector<Row> out;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const int n = sqlite3_column_count(stmt);
            Row row;
            row.reserve(n);
            for (int c = 0; c < n; ++c) {
                Cell cell = cellOf(stmt, c);
                // Drops the class letter; a null has none and stays null.
                if (asText && cell) cell->remove(0, 1);
                row.push_back(std::move(cell));
            }
            out.push_back(std::move(row));
        }
        // Finalized before the result is checked, so the statement is released on a failed read
        // too.
        sqlite3_finalize(stmt);
        s.check(rc, SQLITE_DONE);
        return out;
    }

    // The floor's statement of `sql`, prepared once.
    sqlite3_stmt* statement(const QByteArray& sql) {
        // A reference into the map, so the assignment below stores the statement. Keyed by its
        // text, it is reused by later calls of prepare() instead of being compiled again for each
        // run.
        sqlite3_stmt*& stmt = statements_[sql];
        if (!stmt) stmt = floor_.prepare(sql);
        return stmt;
    }

    SqliteSession product_, floor_;
    QByteArray fingerprints_;  // a statement giving each table's name and its rows' count and hash sum
    std::map<QByteArray, sqlite3_stmt*> statements_;
    std::vector<TableChange> changes_;  // the rows the steps bind
    std::vector<Step> steps_;
};

}  // namespace sqlite_rewrite

std::unique_ptr<RewriteEngine> sqliteRewriteEngine(const tl::db::ConnectionSettings& product,
                                                   const tl::db::ConnectionSettings& floor) {
    return std::make_unique<sqlite_rewrite::SqliteRewriteEngine>(product, floor);
}

}  // namespace bench
