/*
 * Fills a dataset in pages by running its query with a limit and an offset. open() loads the first
 * page; readMore() and readAll() fetch from read_ onward, and append() reloads the dataset with
 * the rows held plus the new ones.
 */
#include "platform/db/dataset_pages.h"

#include "platform/db/error.h"

#include <algorithm>
#include <limits>

namespace tl::db {

DatasetPages::DatasetPages(Dataset& rows, int pageRows) : QObject(&rows), rows_(rows), pageRows_(pageRows) {}

void DatasetPages::open(const QString& sql, const QVariantList& params) {
    sql_ = sql;
    params_ = params;
    const bool sorted = !rows_.sortText().isEmpty();
    // A client-side sort needs every row, so a sorted dataset is read whole. The count stays one
    // below the maximum because read() adds 1.
    const ResultSet first = read(0, sorted ? std::numeric_limits<int>::max() - 1 : pageRows_);
    read_ = int(first.rows.size());
    rows_.openResult(first);
}

ResultSet DatasetPages::read(int offset, int count) {
    Connection* c = rows_.connection();
    if (!c) throw DbError(QStringLiteral("The dataset has no connection."));
    QVariantList params = params_;
    // One extra row tells whether more follow: a page of 200 asks for 201, and the 201st is
    // dropped, to be read again with the next page.
    params << count + 1 << offset;
    ResultSet rs = c->select(sql_ + QStringLiteral(" limit ? offset ?"), params);
    more_ = rs.rows.size() > count;
    if (more_) rs.rows.removeLast();
    return rs;
}

void DatasetPages::readMore() {
    if (!more_) return;
    // Each full read doubles the rows read (100, 200, 400), which limits how often append() copies
    // them all.
    append(read(read_, std::max(pageRows_, read_)));
}

void DatasetPages::readAll() {
    if (!more_) return;
    append(read(read_, std::numeric_limits<int>::max() - 1));
}

void DatasetPages::append(ResultSet more) {
    // openResult() replaces the rows, so an open edit is posted first.
    rows_.post();
    ResultSet all{more.columns, {}};
    all.rows.reserve(rows_.recordCount() + more.rows.size());
    for (int row = 0; row < rows_.recordCount(); ++row) {
        QVariantList values;
        for (int column = 0; column < rows_.fieldCount(); ++column) values << rows_.value(row, column);
        all.rows << values;
    }
    read_ += int(more.rows.size());
    all.rows << more.rows;
    const int current = rows_.recNo();
    rows_.openResult(all);
    if (current >= 0) rows_.moveTo(current);
}

DatasetPages* DatasetPages::of(const Dataset& rows) { return rows.findChild<DatasetPages*>(QString(), Qt::FindDirectChildrenOnly); }

void read_every_row(Dataset& rows) {
    if (DatasetPages* pages = DatasetPages::of(rows)) pages->readAll();
}

}  // namespace tl::db
