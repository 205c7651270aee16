#pragma once
#include <QHash>
#include <QVector>

namespace tl::db {
class Dataset;
}

namespace tl::ui {

// The sums under a grid's columns, kept up to date as rows come, go and change, so that
// painting the footer reads one number per column instead of adding every row again.
// Each summed column keeps its rows' numbers: a changed row takes its old number out
// and puts the new one in.
class GridFooterSums {
public:
    // Column `column` sums the dataset's field `field` (-1: a field it does not have);
    // counted afresh over every row.
    void track(int column, int field, const db::Dataset* ds);
    void untrack(int column);
    void clear() { columns_.clear(); }

    // Rows first..last of the dataset are new, about to go, or changed.
    void rowsInserted(const db::Dataset& ds, int first, int last);
    void rowsRemoved(int first, int last);
    void rowsChanged(const db::Dataset& ds, int first, int last);

    double sum(int column) const;

private:
    // Adds and takes away numbers without the rounding errors piling up: each step's
    // error is carried along (compensated summation).
    class RunningSum {
    public:
        void add(double x);
        double value() const { return sum_ + carry_; }

    private:
        double sum_ = 0;
        double carry_ = 0;
    };
    struct Column {
        int field = -1;
        QVector<double> values;  // one per row, in the dataset's order
        RunningSum total;
    };

    QHash<int, Column> columns_;
};

}  // namespace tl::ui
