/*
 * Keeps a compensated total for each tracked column beside the numbers that went into it, so a row
 * change adjusts the total without a recount. track() reads every row once; after that the row
 * methods must hear of each insertion, removal and change in order, since a number is found by its
 * row position alone. Rows that change places need track() again.
 */
#include "platform/ui/grid_footer_sums.h"

#include "platform/db/dataset.h"

#include <cmath>

namespace tl::ui {

namespace {

// A cell as the footer adds it: numbers and numeric texts count, anything else is 0.
double cell_number(const db::Dataset& ds, int row, int field) {
    return field < 0 ? 0 : ds.data(ds.index(row, field), Qt::EditRole).toDouble();
}

}  // namespace

void GridFooterSums::RunningSum::add(double x) {
    const double t = sum_ + x;
    // Recovers what rounding dropped from t, starting from the larger operand: adding 1 to 1e16
    // leaves t at 1e16 and puts 1 into carry_.
    carry_ += std::fabs(sum_) >= std::fabs(x) ? (sum_ - t) + x : (x - t) + sum_;
    sum_ = t;
}

void GridFooterSums::track(int column, int field, const db::Dataset* ds) {
    Column c;
    c.field = field;
    const int rows = ds ? ds->rowCount() : 0;
    c.values.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        c.values << cell_number(*ds, r, field);
        c.total.add(c.values.back());
    }
    columns_.insert(column, std::move(c));
}

void GridFooterSums::untrack(int column) { columns_.remove(column); }

void GridFooterSums::rowsInserted(const db::Dataset& ds, int first, int last) {
    for (Column& c : columns_) {
        for (int r = first; r <= last; ++r) {
            const double v = cell_number(ds, r, c.field);
            // Going upwards puts each number at its final position, as the rows before it are
            // already in.
            c.values.insert(r, v);
            c.total.add(v);
        }
    }
}

void GridFooterSums::rowsRemoved(int first, int last) {
    for (Column& c : columns_) {
        // Takes out the kept numbers, so the dataset is not read; they must leave the total before
        // the vector closes up.
        for (int r = first; r <= last; ++r) c.total.add(-c.values[r]);
        c.values.remove(first, last - first + 1);
    }
}

void GridFooterSums::rowsChanged(const db::Dataset& ds, int first, int last) {
    for (Column& c : columns_) {
        for (int r = first; r <= last; ++r) {
            const double v = cell_number(ds, r, c.field);
            c.total.add(-c.values[r]);
            c.total.add(v);
            c.values[r] = v;
        }
    }
}

double GridFooterSums::sum(int column) const {
    const auto it = columns_.constFind(column);
    return it == columns_.constEnd() ? 0 : it->total.value();
}

}  // namespace tl::ui
