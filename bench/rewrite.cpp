#include "rewrite.h"

#include "rewrite_engine.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace bench {

namespace {

// What the schema's triggers keep: the floor's own triggers write it as the product's did,
// so the floor writes neither these tables nor these columns (a new row's column takes its
// default, as the product's did before its trigger added to it). No columns: the table.
const std::map<QByteArray, QList<QByteArray>> kTriggerKept{
    {"jxc_kucun_yue", {}}, {"jxc_kucun_nian", {}}, {"jxc_xs_ck_mx", {"ck_cb_je"}}};

// A row's key as one text: its key columns', or every column's where the table has no key.
QByteArray keyOf(const Table& t, const Row& row) {
    QByteArray key;
    const auto add = [&](int c) { key += (row[c] ? *row[c] : QByteArray("\\N")) + '\x1f'; };
    if (t.key.isEmpty())
        for (int c = 0; c < int(row.size()); ++c) add(c);
    else
        for (int c : t.key) add(c);
    return key;
}

// Rows by their keys; a keyless table's equal rows count as many times as they appear.
std::multimap<QByteArray, Row> byKey(const Table& t, std::vector<Row> rows) {
    std::multimap<QByteArray, Row> out;
    for (Row& row : rows) out.emplace(keyOf(t, row), std::move(row));
    return out;
}

// Where a table's rows go: headers, then lines, then the rest, so that what a trigger on
// the ledger adds to a line finds the line.
int rank(const QByteArray& table) { return table.endsWith("_zhu") ? 0 : table.endsWith("_mx") ? 1 : 2; }

}  // namespace

struct Rewrite::Impl {
    Impl(const tl::db::ConnectionSettings& product, const tl::db::ConnectionSettings& floor)
        : engine(product.engine == tl::db::Engine::Postgres ? postgresRewriteEngine(product, floor)
                                                            : sqliteRewriteEngine(product, floor)) {
        for (const Row& row : engine->columns()) {
            if (tables.isEmpty() || tables.last().name != *row[0]) {
                Table t;
                t.name = *row[0];
                const auto kept = kTriggerKept.find(t.name);
                t.keptWhole = kept != kTriggerKept.end() && kept->second.isEmpty();
                if (t.name == "jxc_kucun") t.compared = QByteArray("dh <> '") + kHistoryDh + "'";
                tables << t;
            }
            Table& t = tables.last();
            const auto kept = kTriggerKept.find(t.name);
            if (*row[3] == "t") t.key << int(t.columns.size());
            t.kept << (kept != kTriggerKept.end() && kept->second.contains(*row[1]));
            t.columns << *row[1];
            t.types << *row[2];
        }
    }

    // The tables whose rows differ between the two databases.
    QList<const Table*> differing() {
        const QHash<QByteArray, QByteArray> ours = engine->fingerprints(Side::Product, tables),
                                            theirs = engine->fingerprints(Side::Floor, tables);
        QList<const Table*> out;
        for (const Table& t : tables)
            if (ours.value(t.name) != theirs.value(t.name)) out << &t;
        return out;
    }

    TableChange changeOf(const Table& t) {
        TableChange change{&t, {}, {}, {}, {}};
        auto ours = byKey(t, engine->rows(Side::Product, t));
        auto theirs = byKey(t, engine->rows(Side::Floor, t));
        for (auto it = ours.begin(); it != ours.end(); ++it) {
            const auto there = theirs.find(it->first);
            if (there == theirs.end()) {
                change.added.push_back(std::move(it->second));
                continue;
            }
            for (int c = 0; c < t.columns.size(); ++c)
                if (!t.kept[c] && it->second[c] != there->second[c] && !change.alteredColumns.contains(c))
                    change.alteredColumns << c;
            if (it->second != there->second) change.altered.push_back(std::move(it->second));
            theirs.erase(there);
        }
        for (auto& [key, row] : theirs) change.removed.push_back(std::move(row));
        if ((!change.removed.empty() || !change.altered.empty()) && t.key.isEmpty())
            throw std::runtime_error("rows of " + t.name.toStdString() + ", which has no key, changed");
        std::sort(change.alteredColumns.begin(), change.alteredColumns.end());
        if (change.alteredColumns.isEmpty()) change.altered.clear();  // what differs the triggers keep
        return change;
    }

    void takeWritten() {
        QList<const Table*> changed = differing();
        std::stable_sort(changed.begin(), changed.end(),
                         [](const Table* a, const Table* b) { return rank(a->name) < rank(b->name); });
        std::vector<TableChange> changes;
        for (const Table* t : changed)
            if (!t->keptWhole && !setAside.contains(t->name)) changes.push_back(changeOf(*t));
        engine->prepare(std::move(changes));
    }

    void check() {
        for (const Table* t : differing()) {
            auto ours = byKey(*t, engine->rows(Side::Product, *t));
            const auto theirs = byKey(*t, engine->rows(Side::Floor, *t));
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

    std::unique_ptr<RewriteEngine> engine;
    QList<Table> tables;
    QList<QByteArray> setAside;  // tables the caller writes
};

Rewrite::Rewrite(const tl::db::ConnectionSettings& product, const tl::db::ConnectionSettings& floor)
    : d_(std::make_unique<Impl>(product, floor)) {}

Rewrite::~Rewrite() = default;

void Rewrite::takeWritten() { d_->takeWritten(); }

void Rewrite::write() { d_->engine->write(); }

void Rewrite::check() { d_->check(); }

void Rewrite::setAside(const QByteArray& table) { d_->setAside << table; }

}  // namespace bench
