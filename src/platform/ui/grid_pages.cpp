/*
 * Shows a query in a grid page by page while the footer sums cover the whole query. show() opens
 * the first page and, if more rows remain, has the database compute the sums and pins them as
 * footer text. Reaching the bottom reads another page and clicking a header reads the rest;
 * sumRows() then turns the pinned footers back into sums over the rows held.
 */
#include "platform/ui/grid_pages.h"

#include "platform/db/dataset.h"
#include "platform/db/dataset_pages.h"
#include "platform/db/value_text.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/guarded.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>

namespace tl::ui {

namespace {

// The name goes unquoted into the statement of sumByQuery(), so one with a space, dot or quote is
// turned down.
bool plain_name(const QString& field) {
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return name.match(field).hasMatch();
}

}  // namespace

GridPages::GridPages(DataGrid& grid) : QObject(&grid), grid_(grid) {
    QScrollBar* bar = grid.verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (value < bar->maximum()) return;
        run_guarded([this] { readMore(); });
        // Returns to the rows on view should the new page have moved the bar; setting an unchanged
        // value emits no signal, so this alone reads no further page.
        bar->setValue(value);
    });
    connect(grid.horizontalHeader(), &QHeaderView::sectionClicked, this, guarded([this] { readAll(); }));
}

GridPages& GridPages::of(DataGrid& grid) {
    if (auto* pages = grid.findChild<GridPages*>(QString(), Qt::FindDirectChildrenOnly)) return *pages;
    return *new GridPages(grid);
}

void GridPages::show(db::Dataset& rows, const QString& sql, const QString& order, const QVariantList& params,
                     int pageRows, const QString& layoutPath) {
    // Has to come first: footers still pinned from the previous query are of kind Text, and
    // sumByQuery() would pass over them.
    sumRows();
    rows_ = &rows;
    grid_.setDataset(&rows);
    db::DatasetPages* pages = db::DatasetPages::of(rows);
    if (!pages) pages = new db::DatasetPages(rows, pageRows);
    // The order stays apart from sql because sumByQuery() wraps sql in a subquery, where some
    // databases refuse an ORDER BY.
    pages->open(sql + order, params);
    if (!layoutPath.isEmpty()) apply_grid_layout(grid_, layoutPath);  // the fields summed are those it shows
    if (pages->hasMore()) sumByQuery(sql, params);
}

void GridPages::readMore() {
    db::DatasetPages* pages = rows_ ? db::DatasetPages::of(*rows_) : nullptr;
    if (!pages || !pages->hasMore()) return;
    pages->readMore();
    if (!pages->hasMore()) sumRows();
}

void GridPages::readAll() {
    // The grid may show another dataset by now; then nothing is read, but pinned footers are still
    // released.
    if (rows_ && grid_.dataset() == rows_) db::read_every_row(*rows_);
    sumRows();
}

// One statement sums every summed column over the whole query.
void GridPages::sumByQuery(const QString& sql, const QVariantList& params) {
    QList<int> columns;
    QStringList sums;
    for (int i = 0; i < grid_.columnCount(); ++i) {
        const GridColumn& c = grid_.column(i);
        if (c.footer.kind != FooterKind::Sum || !plain_name(c.fieldName)) continue;
        columns << i;
        sums << QStringLiteral("sum(%1)").arg(c.fieldName);
    }
    if (columns.isEmpty()) return;
    // Fields a and b give "select sum(a),sum(b) from (...) S", so result k belongs to columns[k].
    const db::ResultSet rs = rows_->connection()->select(
        QStringLiteral("select %1 from (%2) S").arg(sums.join(u','), sql), params);
    for (int k = 0; k < columns.size(); ++k) {
        const QVariant sum = rs.rows.isEmpty() ? QVariant() : rs.rows[0].value(k);
        grid_.setFooter(columns[k], {FooterKind::Text, footer_number(db::valueDouble(sum))});
    }
    summedByQuery_ = columns;
}

void GridPages::sumRows() {
    // The bounds check covers a column list that has become shorter since the footers were pinned.
    for (int column : std::exchange(summedByQuery_, {}))
        if (column < grid_.columnCount()) grid_.setFooter(column, {FooterKind::Sum, {}});
}

}  // namespace tl::ui
