#pragma once
// A long list read a page at a time: a window opens on the first rows of its query at once
// and reads on as the operator scrolls to the last row read, instead of reading every row
// before it shows.
#include "platform/db/dataset.h"

namespace tl::db {

// Reads a query into a dataset a page at a time. The SQL must order every row and take
// " limit ? offset ?" at its end. The dataset holds the rows read as rows in memory
// (openResult), with their values as the client last set them, its current row and sort.
// It lives as a child of the dataset, so that whoever shows the dataset finds it.
class DatasetPages : public QObject {
    Q_OBJECT
public:
    DatasetPages(Dataset& rows, int pageRows);

    // The dataset on the query's first `pageRows` rows; on every row when the dataset is
    // sorted (a sorted list shows every row in its order).
    void open(const QString& sql, const QVariantList& params = {});
    bool hasMore() const { return more_; }
    // Appends the next rows: as many as were read, so that reaching the end reads no row
    // more than twice.
    void readMore();
    void readAll();

    // The pages reading `rows`, if any.
    static DatasetPages* of(const Dataset& rows);

private:
    // The query's rows from `offset`, `count` at the most; sets whether more follow.
    ResultSet read(int offset, int count);
    // The rows read so far followed by `more`.
    void append(ResultSet more);

    Dataset& rows_;
    int pageRows_;
    QString sql_;
    QVariantList params_;
    int read_ = 0;
    bool more_ = false;
};

// Reads the rest of the dataset's query when it is read in pages (before a print or an
// export, which show every row); nothing otherwise.
void read_every_row(Dataset& rows);

}  // namespace tl::db
