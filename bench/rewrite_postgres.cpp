// PostgreSQL's side of a rewrite: COPY for new rows, one statement over arrays per table for
// changed and removed rows.
#include "libpq_session.h"
#include "rewrite_engine.h"

namespace bench {

// Named, not anonymous: the unity build puts both engines' parts in one file.
namespace postgres_rewrite {

// A null goes out as a bare \N, while a backslash inside a value is doubled, so a text that reads
// \N becomes \\N and stays a text. An empty value adds nothing, which COPY's text format takes as
// an empty string, not as null.
void appendCopyText(QByteArray& out, const Cell& cell) {
    if (!cell) {
        out += "\\N";
        return;
    }
    for (const char ch : *cell) {
        // Tab and newline part the fields and rows of the copy data, so one left raw inside a
        // value would split it: a, tab, b goes out as a\tb.
        switch (ch) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += ch;
        }
    }
}

// Gives a one-dimensional array literal, {} for no cells. For example a"b, a null and an empty
// value give {"a\"b",NULL,""}.
QByteArray arrayText(const std::vector<Cell>& cells) {
    QByteArray out = "{";
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) out += ',';
        if (!cells[i]) {
            out += "NULL";
            continue;
        }
        // Each value is quoted, so a comma, a brace, an empty text or the word NULL within it is
        // read as data; the bare NULL above is the only null.
        out += '"';
        for (const char ch : *cells[i]) {
            if (ch == '"' || ch == '\\') out += '\\';
            out += ch;
        }
        out += '"';
    }
    return out + '}';
}

// One statement of the floor: a COPY with its data, or a statement with its arrays.
struct Step {
    bool copy = false;
    QByteArray sql;
    QByteArray data;
    std::vector<QByteArray> params;
};

// `columns` of the rows as arrays unnested as v(c0, c1, ...), and the terms reading them
// in their columns' types.
struct Unnested {
    QByteArray from;
    QList<QByteArray> values;  // cast(v.cN as type), by position in `columns`
    std::vector<QByteArray> params;
};

// Turns the rows on their side, one array parameter per column however many rows there are. For
// columns {0, 3} and two rows, $1 holds both values of column 0 and $2 both of column 3, read as
// v.c0 and v.c1.
Unnested unnested(const Table& t, const QList<int>& columns, const std::vector<Row>& rows) {
    Unnested u;
    QList<QByteArray> arrays, names;
    for (int n = 0; n < columns.size(); ++n) {
        const int c = columns[n];
        std::vector<Cell> cells;
        cells.reserve(rows.size());
        // Nulls are pushed too, so the arrays are equally long and unnest, which pairs them by
        // position, puts each row together again.
        for (const Row& row : rows) cells.push_back(row[c]);
        u.params.push_back(arrayText(cells));
        arrays << "cast($" + QByteArray::number(n + 1) + " as text[])";
        names << "c" + QByteArray::number(n);
        u.values << "cast(v.c" + QByteArray::number(n) + " as " + t.types[c] + ")";
    }
    u.from = "unnest(" + arrays.join(',') + ") as v(" + names.join(',') + ")";
    return u;
}

// The condition that the row t is the one of v: its key columns, the first of `columns`.
QByteArray keyMatch(const Table& t, const Unnested& u) {
    QList<QByteArray> terms;
    // values[n] is the term of key[n] only because the callers put the key's columns first; the
    // callers' statements must name the table t.
    for (int n = 0; n < t.key.size(); ++n) terms << "t." + quoted(t.columns[t.key[n]]) + " = " + u.values[n];
    return terms.join(" and ");
}

Step copyStep(const Table& t, const std::vector<Row>& rows) {
    QList<QByteArray> names;
    for (int c = 0; c < t.columns.size(); ++c)
        if (!t.kept[c]) names << quoted(t.columns[c]);
    // The columns are named because the data leaves out the kept ones; the loop below must skip
    // the same columns in the same order.
    Step step{true, "copy " + quoted(t.name) + " (" + names.join(',') + ") from stdin", {}, {}};
    for (const Row& row : rows) {
        // A flag and not c decides on the tab, since the leading columns may be kept: with column
        // 0 kept, column 1 opens the line.
        bool first = true;
        for (int c = 0; c < t.columns.size(); ++c) {
            if (t.kept[c]) continue;
            if (!first) step.data += '\t';
            first = false;
            appendCopyText(step.data, row[c]);
        }
        step.data += '\n';
    }
    return step;
}

// Holds a session of its own on each database. prepare() leaves the finished texts, arrays and
// copy data in steps_, so write() only sends them.
class PostgresRewriteEngine final : public RewriteEngine {
public:
    PostgresRewriteEngine(const tl::db::ConnectionSettings& product, const tl::db::ConnectionSettings& floor)
        : product_(product), floor_(floor) {}

    std::vector<Row> columns() override {
        // Both databases have one schema, so the floor's catalog serves for both. format_type
        // keeps a type's modifiers, as the casts in unnested() need them, and a table without a
        // primary key gets false for its columns.
        return floor_.rows(
            "select c.relname, a.attname, format_type(a.atttypid, a.atttypmod), "
            "coalesce(a.attnum = any(cast(i.indkey as int2[])), false) "
            "from pg_class c join pg_namespace n on n.oid = c.relnamespace and n.nspname = current_schema() "
            "join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped "
            "left join pg_index i on i.indrelid = c.oid and i.indisprimary "
            "where c.relkind = 'r' order by c.relname, a.attnum");
    }

    QHash<QByteArray, QByteArray> fingerprints(Side side, const QList<Table>& tables) override {
        // Built from the tables of the first call and reused for both sides, so later calls must
        // mean the same tables.
        if (fingerprints_.isEmpty()) {
            QList<QByteArray> parts;
            // A sum does not depend on the order rows are read in, and the count stands beside it;
            // coalesce gives an empty table 0:0.
            for (const Table& t : tables)
                parts << "select '" + t.name +
                             "', count(*)::text || ':' || coalesce(sum(hashtextextended(r::text, 0)), 0)::text "
                             "from " +
                             quoted(t.name) + " r" + comparedRows(t);
            fingerprints_ = parts.join(" union all ");
        }
        QHash<QByteArray, QByteArray> out;
        for (const Row& row : session(side).rows(fingerprints_)) out.insert(*row[0], *row[1]);
        return out;
    }

    std::vector<Row> rows(Side side, const Table& t) override {
        return session(side).rows("select * from " + quoted(t.name) + comparedRows(t));
    }

    void prepare(std::vector<TableChange> changes) override {
        steps_.clear();
        // Removals go straight into steps_, while copies and updates wait here until the tables
        // are done. Changes to A and B thus run as delete A, delete B, copy A, copy B, update A,
        // update B.
        std::vector<Step> copies, updates;
        for (const TableChange& change : changes) {
            const Table& t = *change.table;
            if (!change.removed.empty()) {
                const Unnested u = unnested(t, t.key, change.removed);
                steps_.push_back(
                    {false,
                     "delete from " + quoted(t.name) + " as t using " + u.from + " where " + keyMatch(t, u),
                     {},
                     u.params});
            }
            if (!change.added.empty()) copies.push_back(copyStep(t, change.added));
            if (!change.altered.empty()) {
                // The key comes first for keyMatch(), so the altered columns' terms start at
                // key.size(): with a one-column key and altered columns {3, 5}, column 3 is set
                // from values[1] and column 5 from values[2].
                const Unnested u = unnested(t, t.key + change.alteredColumns, change.altered);
                QList<QByteArray> sets;
                for (int n = 0; n < change.alteredColumns.size(); ++n)
                    sets << quoted(t.columns[change.alteredColumns[n]]) + " = " + u.values[t.key.size() + n];
                updates.push_back({false,
                                   "update " + quoted(t.name) + " as t set " + sets.join(',') + " from " + u.from +
                                       " where " + keyMatch(t, u),
                                   {},
                                   u.params});
            }
        }
        for (auto* part : {&copies, &updates}) steps_.insert(steps_.end(), part->begin(), part->end());
    }

    void write() override {
        floor_.exec("begin");
        for (const Step& s : steps_) s.copy ? floor_.copy(s.sql, s.data) : floor_.exec(s.sql, s.params);
        floor_.exec("commit");
    }

private:
    LibpqSession& session(Side side) { return side == Side::Product ? product_ : floor_; }

    LibpqSession product_, floor_;
    QByteArray fingerprints_;  // a statement giving each table's name and the sum of its rows' hashes
    std::vector<Step> steps_;
};

}  // namespace postgres_rewrite

std::unique_ptr<RewriteEngine> postgresRewriteEngine(const tl::db::ConnectionSettings& product,
                                                     const tl::db::ConnectionSettings& floor) {
    return std::make_unique<postgres_rewrite::PostgresRewriteEngine>(product, floor);
}

}  // namespace bench
