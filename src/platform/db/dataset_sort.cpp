/*
 * Orders a dataset's rows in memory by a text such as "name, amount desc". The text becomes a list
 * of column keys, the cells of those columns are reduced to comparable values, a list of row
 * positions is sorted on them, and the rows are then moved into that order. A text without keys
 * puts the rows back in the order of their seq. Setting the text on an open dataset sorts at once
 * and then finds the current row again by its seq.
 */
#include "platform/db/dataset.h"

#include "platform/db/dataset_impl.h"
#include "platform/db/value_text.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

namespace tl::db {

namespace {

struct SortKey {
    int column;
    bool descending;
};

// With name at 0 and amount at 2 in `index`, "Name, amount desc" gives {0, false}, {2, true}.
// Names are looked up in lower case, so the index must be keyed that way.
QVector<SortKey> parseSortText(const QString& text, const QHash<QString, int>& index) {
    QVector<SortKey> keys;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(u' ');
        // A part of spaces only, as in "a, ,b", passes SkipEmptyParts and is dropped here.
        if (words.value(0).isEmpty()) continue;
        const int column = index.value(words[0].toLower(), -1);
        if (column < 0) throw DbError(QStringLiteral("Field '%1' not found").arg(words[0]));
        keys.append({column, words.value(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0});
    }
    return keys;
}

// A cell reduced to what it is compared as. Kinds order mixed columns: empty first.
struct SortCell {
    enum Kind { Null, Number, Date, Text } kind = Null;
    double number = 0;
    QString text;
};

// A cheap test before the full parse: "1234-567" passes too, and parseDateText then decides.
bool looksLikeDate(const QString& s) {
    return s.size() >= 8 && s[0].isDigit() && s.size() > 4 && s[4] == u'-';
}

// Dates written as text become the same milliseconds as real date values, so a column mixing both
// sorts by time.
SortCell sortCell(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (isNumeric(v) || v.typeId() == QMetaType::Bool) return {SortCell::Number, v.toDouble(), {}};
    if (isDateValue(v)) return {SortCell::Date, double(valueDateTime(v).toMSecsSinceEpoch()), {}};
    const QString text = valueText(v);
    if (looksLikeDate(text)) {
        const QDateTime d = parseDateText(text);
        if (d.isValid()) return {SortCell::Date, double(d.toMSecsSinceEpoch()), {}};
    }
    return {SortCell::Text, 0, text};
}

int compare(const SortCell& a, const SortCell& b, const QCollator& collator) {
    if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
    switch (a.kind) {
    case SortCell::Null: return 0;
    case SortCell::Text: return collator.compare(a.text, b.text);
    default: return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    }
}

// "abc" and "ABC" compare equal, which leaves them to the next key or their present order.
QCollator textCollator() {
    QCollator c(QLocale(QLocale::Chinese, QLocale::China));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

}  // namespace

void sortRows(QVector<DatasetRow>& rows, const QString& sortText, const QHash<QString, int>& index) {
    const QVector<SortKey> keys = parseSortText(sortText, index);
    if (keys.isEmpty()) {
        const auto bySeq = [](const DatasetRow& a, const DatasetRow& b) { return a.seq < b.seq; };
        // Rows just read stand in the query's order already: sorting them would only copy a
        // large report's rows through a buffer as big as they are.
        if (!std::is_sorted(rows.cbegin(), rows.cend(), bySeq)) std::stable_sort(rows.begin(), rows.end(), bySeq);
        return;
    }
    // Each cell is converted once per key here, not again at every comparison.
    QVector<QVector<SortCell>> cells(keys.size());
    for (int k = 0; k < keys.size(); ++k) {
        cells[k].reserve(rows.size());
        for (const DatasetRow& r : rows) cells[k].append(sortCell(r.values.value(keys[k].column)));
    }
    const QCollator collator = textCollator();
    QVector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int k = 0; k < keys.size(); ++k) {
            const int c = compare(cells[k][a], cells[k][b], collator);
            // Descending turns the order of kinds round as well, so null cells come last. Rows
            // equal on every key keep their present order either way.
            if (c != 0) return keys[k].descending ? c > 0 : c < 0;
        }
        return false;
    });
    QVector<DatasetRow> sorted;
    sorted.reserve(rows.size());
    // Each position occurs once in `order`, so no row is read after it was moved from.
    for (int i : order) sorted.append(std::move(rows[i]));
    rows = std::move(sorted);
}

void Dataset::setSortText(const QString& text) {
    if (state_ == State::Inactive) {
        // Without rows to sort, the text is kept unchecked.
        sortText_ = text;
        return;
    }
    checkBrowseMode();
    parseSortText(text, d_->index);  // an unknown field leaves the order as it was
    sortText_ = text;
    applySort();
}

void Dataset::applySort() {
    // Sorting moves the rows, so the current one is remembered by its seq, not its position.
    const double current = cur_ >= 0 ? d_->rows[cur_].seq : 0;
    beginResetModel();
    sortRows(d_->rows, sortText_, d_->index);
    endResetModel();
    if (cur_ < 0) return;
    const auto it = std::find_if(d_->rows.cbegin(), d_->rows.cend(), [&](const DatasetRow& r) { return r.seq == current; });
    cur_ = int(it - d_->rows.cbegin());
    emit currentChanged(cur_);
}

}  // namespace tl::db
