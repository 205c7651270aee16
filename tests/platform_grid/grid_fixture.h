#pragma once
// A grid over a dataset held in memory.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"

#include <gtest/gtest.h>

namespace tl::test {

inline tl::db::ResultSet rows_of(const QStringList& columns, const QVector<QVariantList>& rows) {
    return tl::db::ResultSet{columns, rows};
}

// Field "code" text, "qty" number, "rq" date: the kinds a grid sorts and totals.
inline tl::db::ResultSet goods_rows() {
    return rows_of({"code", "qty", "rq"}, {{"A", 10, QDate(2024, 3, 1)},
                                           {"B", 9.5, QDate(2023, 12, 31)},
                                           {"C", 100, QDate(2024, 1, 15)}});
}

struct GridFixture : ::testing::Test {
    GridFixture() {
        grid.setObjectName("DBGridEh1");
        ds.openResult(goods_rows());
        grid.setDataset(&ds);
    }
    QStringList column_texts(int column) const {
        QStringList texts;
        for (int r = 0; r < grid.model()->rowCount(); ++r) texts << grid.model()->index(r, column).data().toString();
        return texts;
    }
    QStringList titles() const {
        QStringList t;
        for (int i = 0; i < grid.columnCount(); ++i) t << grid.column(i).title;
        return t;
    }
    tl::db::Dataset ds;
    tl::ui::DataGrid grid;
};

}  // namespace tl::test
