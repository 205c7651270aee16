#include "postgres_rewrite.h"

#include "libpq_session.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace bench {

// Named, not anonymous: PostgresRewrite::Impl holds its types.
namespace rewrite_parts {

// What the schema's triggers keep: the floor's own triggers write it as the product's did,
// so the floor writes neither these tables nor these columns (a new row's column takes its
// default, as the product's did before its trigger added to it). No columns: the table.
const std::map<QByteArray, QList<QByteArray>> kTriggerKept{
    {"jxc_kucun_yue", {}}, {"jxc_kucun_nian", {}}, {"jxc_xs_ck_mx", {"ck_cb_je"}}};

struct Table {
    QByteArray name;
    QList<QByteArray> columns, types;
    QList<int> key;     // the primary key's columns; none: the whole row is its key
    QList<bool> kept;   // per column: kept by triggers
    bool keptWhole = false;
};

QByteArray quoted(const QByteArray& name) { return '"' + name + '"'; }

// A row's key as one text: its key columns', or every column's where the table has no key.
QByteArray keyOf(const Table& t, const PgRow& row) {
    QByteArray key;
    const auto add = [&](int c) { key += (row[c] ? *row[c] : QByteArray("\\N")) + '\x1f'; };
    if (t.key.isEmpty())
        for (int c = 0; c < int(row.size()); ++c) add(c);
    else
        for (int c : t.key) add(c);
    return key;
}

// Rows by their keys; a keyless table's equal rows count as many times as they appear.
std::multimap<QByteArray, PgRow> byKey(const Table& t, std::vector<PgRow> rows) {
    std::multimap<QByteArray, PgRow> out;
    for (PgRow& row : rows) out.emplace(keyOf(t, row), std::move(row));
    return out;
}

void appendCopyText(QByteArray& out, const PgCell& cell) {
    if (!cell) {
        out += "\\N";
        return;
    }
    for (const char ch : *cell) {
        switch (ch) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += ch;
        }
    }
}

QByteArray arrayText(const std::vector<PgCell>& cells) {
    QByteArray out = "{";
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) out += ',';
        if (!cells[i]) {
            out += "NULL";
            continue;
        }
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

Unnested unnested(const Table& t, const QList<int>& columns, const std::vector<const PgRow*>& rows) {
    Unnested u;
    QList<QByteArray> arrays, names;
    for (int n = 0; n < columns.size(); ++n) {
        const int c = columns[n];
        std::vector<PgCell> cells;
        cells.reserve(rows.size());
        for (const PgRow* row : rows) cells.push_back((*row)[c]);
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
    for (int n = 0; n < t.key.size(); ++n) terms << "t." + quoted(t.columns[t.key[n]]) + " = " + u.values[n];
    return terms.join(" and ");
}

// Where a table's rows go: headers, then lines, then the rest, so that what a trigger on
// the ledger adds to a line finds the line.
int rank(const QByteArray& table) { return table.endsWith("_zhu") ? 0 : table.endsWith("_mx") ? 1 : 2; }

}  // namespace rewrite_parts

using namespace rewrite_parts;

struct PostgresRewrite::Impl {
    Impl(const tl::db::ConnectionSettings& product, const tl::db::ConnectionSettings& floor)
        : product(product), floor(floor) {
        readCatalog();
    }

    void readCatalog() {
        const std::vector<PgRow> rows = floor.rows(
            "select c.relname, a.attname, format_type(a.atttypid, a.atttypmod), "
            "coalesce(a.attnum = any(cast(i.indkey as int2[])), false) "
            "from pg_class c join pg_namespace n on n.oid = c.relnamespace and n.nspname = current_schema() "
            "join pg_attribute a on a.attrelid = c.oid and a.attnum > 0 and not a.attisdropped "
            "left join pg_index i on i.indrelid = c.oid and i.indisprimary "
            "where c.relkind = 'r' order by c.relname, a.attnum");
        for (const PgRow& row : rows) {
            if (tables.isEmpty() || tables.last().name != *row[0]) {
                Table t;
                t.name = *row[0];
                const auto kept = kTriggerKept.find(t.name);
                t.keptWhole = kept != kTriggerKept.end() && kept->second.isEmpty();
                tables << t;
            }
            Table& t = tables.last();
            const auto kept = kTriggerKept.find(t.name);
            if (*row[3] == "t") t.key << int(t.columns.size());
            t.kept << (kept != kTriggerKept.end() && kept->second.contains(*row[1]));
            t.columns << *row[1];
            t.types << *row[2];
        }
        QList<QByteArray> parts;
        for (const Table& t : tables)
            parts << "select '" + t.name + "', count(*)::text || ':' || coalesce(sum(hashtextextended(r::text, 0)), 0)::text "
                                           "from " + quoted(t.name) + " r";
        fingerprints = parts.join(" union all ");
    }

    QHash<QByteArray, QByteArray> fingerprintsOf(LibpqSession& s) {
        QHash<QByteArray, QByteArray> out;
        for (const PgRow& row : s.rows(fingerprints)) out.insert(*row[0], *row[1]);
        return out;
    }

    // The tables whose rows differ between the two databases.
    QList<const Table*> differing() {
        const QHash<QByteArray, QByteArray> ours = fingerprintsOf(product), theirs = fingerprintsOf(floor);
        QList<const Table*> out;
        for (const Table& t : tables)
            if (ours.value(t.name) != theirs.value(t.name)) out << &t;
        return out;
    }

    std::vector<PgRow> rowsOf(LibpqSession& s, const Table& t) { return s.rows("select * from " + quoted(t.name)); }

    void takeWritten() {
        steps.clear();
        std::vector<Step> deletes, copies, updates;
        QList<const Table*> changed = differing();
        std::stable_sort(changed.begin(), changed.end(),
                         [](const Table* a, const Table* b) { return rank(a->name) < rank(b->name); });
        for (const Table* t : changed) {
            if (t->keptWhole || setAside.contains(t->name)) continue;
            auto ours = byKey(*t, rowsOf(product, *t));
            auto theirs = byKey(*t, rowsOf(floor, *t));
            std::vector<const PgRow*> added, removed, altered;
            QList<int> alteredColumns;
            for (auto it = ours.begin(); it != ours.end(); ++it) {
                const auto there = theirs.find(it->first);
                if (there == theirs.end()) {
                    added.push_back(&it->second);
                    continue;
                }
                for (int c = 0; c < t->columns.size(); ++c)
                    if (!t->kept[c] && it->second[c] != there->second[c] && !alteredColumns.contains(c)) alteredColumns << c;
                if (it->second != there->second) altered.push_back(&it->second);
                theirs.erase(there);
            }
            for (const auto& [key, row] : theirs) removed.push_back(&row);
            if ((!removed.empty() || !altered.empty()) && t->key.isEmpty())
                throw std::runtime_error("rows of " + t->name.toStdString() + ", which has no key, changed");
            if (!removed.empty()) {
                const Unnested u = unnested(*t, t->key, removed);
                deletes.push_back({false, "delete from " + quoted(t->name) + " as t using " + u.from + " where " +
                                              keyMatch(*t, u), {}, u.params});
            }
            if (!added.empty()) copies.push_back(copyStep(*t, added));
            std::sort(alteredColumns.begin(), alteredColumns.end());
            if (!altered.empty() && !alteredColumns.isEmpty()) {
                const Unnested u = unnested(*t, t->key + alteredColumns, altered);
                QList<QByteArray> sets;
                for (int n = 0; n < alteredColumns.size(); ++n)
                    sets << quoted(t->columns[alteredColumns[n]]) + " = " + u.values[t->key.size() + n];
                updates.push_back({false, "update " + quoted(t->name) + " as t set " + sets.join(',') + " from " +
                                              u.from + " where " + keyMatch(*t, u), {}, u.params});
            }
        }
        for (auto* part : {&deletes, &copies, &updates}) steps.insert(steps.end(), part->begin(), part->end());
    }

    static Step copyStep(const Table& t, const std::vector<const PgRow*>& rows) {
        QList<QByteArray> names;
        for (int c = 0; c < t.columns.size(); ++c)
            if (!t.kept[c]) names << quoted(t.columns[c]);
        Step step{true, "copy " + quoted(t.name) + " (" + names.join(',') + ") from stdin", {}, {}};
        for (const PgRow* row : rows) {
            bool first = true;
            for (int c = 0; c < t.columns.size(); ++c) {
                if (t.kept[c]) continue;
                if (!first) step.data += '\t';
                first = false;
                appendCopyText(step.data, (*row)[c]);
            }
            step.data += '\n';
        }
        return step;
    }

    void write() {
        floor.exec("begin");
        for (const Step& s : steps) s.copy ? floor.copy(s.sql, s.data) : floor.exec(s.sql, s.params);
        floor.exec("commit");
    }

    void check() {
        for (const Table* t : differing()) {
            auto ours = byKey(*t, rowsOf(product, *t));
            const auto theirs = byKey(*t, rowsOf(floor, *t));
            QByteArray row = "(the same rows, a different count)";
            for (const auto& [key, values] : theirs) {
                const auto it = ours.find(key);
                if (it == ours.end() || it->second != values) {
                    row = key;
                    break;
                }
                ours.erase(it);
            }
            if (!ours.empty() && row.startsWith('(')) row = ours.begin()->first;
            row.replace('\x1f', ' ');
            throw std::runtime_error("the floor's " + t->name.toStdString() + " differs from the product's at " +
                                     row.toStdString());
        }
    }

    LibpqSession product, floor;
    QList<Table> tables;
    QByteArray fingerprints;  // a statement giving each table's name and the sum of its rows' hashes
    std::vector<Step> steps;
    QList<QByteArray> setAside;  // tables the caller writes
};

PostgresRewrite::PostgresRewrite(const tl::db::ConnectionSettings& product, const tl::db::ConnectionSettings& floor)
    : d_(std::make_unique<Impl>(product, floor)) {}

PostgresRewrite::~PostgresRewrite() = default;

void PostgresRewrite::takeWritten() { d_->takeWritten(); }

void PostgresRewrite::write() { d_->write(); }

void PostgresRewrite::check() { d_->check(); }

void PostgresRewrite::setAside(const QByteArray& table) { d_->setAside << table; }

}  // namespace bench
