#pragma once
// A grid over a long query read a page at a time (db::DatasetPages): the first page shows at
// once, the next as the operator scrolls to the last row read, and every row when a title is
// clicked (the sort then orders them all) or before a print or an export. While rows are
// left unread, the footer's sums are those of the whole query, from one statement of sums.
#include "platform/ui/data_grid.h"

#include <QVariantList>

namespace tl::db {
class Dataset;
}

namespace tl::ui {

class GridPages : public QObject {
    Q_OBJECT
public:
    // The grid's pages, made on first use.
    static GridPages& of(DataGrid& grid);

    // Shows the first `pageRows` rows of `sql` + `order` (an order of every row) in the grid
    // laid out by the layout file at `layoutPath` (empty: none); the sums read `sql` alone.
    void show(db::Dataset& rows, const QString& sql, const QString& order, const QVariantList& params,
              int pageRows, const QString& layoutPath);
    // Reads the rows left; the footer sums the rows again.
    void readAll();

private:
    explicit GridPages(DataGrid& grid);
    void readMore();
    void sumByQuery(const QString& sql, const QVariantList& params);
    void sumRows();

    DataGrid& grid_;
    db::Dataset* rows_ = nullptr;
    QList<int> summedByQuery_;  // the footers that show the query's sums
};

}  // namespace tl::ui
