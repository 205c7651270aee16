/*
 * Shows a dataset in a table view and keeps current row, columns and footer in step with it. The
 * dataset's moves arrive in followDataset(), the view's own in currentChanged(), and syncing_
 * marks a change the grid is making itself so that neither answers the other's echo. Column
 * settings live in the model, and syncColumn() carries them to the header. A typed value goes from
 * the open editor to its row by commitOpenCell(), and commitEdits() then posts the row, so the
 * cell has to be closed before the post.
 */
#include "platform/ui/data_grid.h"

#include "platform/db/dataset.h"
#include "platform/ui/discard_edits.h"
#include "platform/ui/error_box.h"
#include "platform/ui/grid_delegate.h"
#include "platform/ui/grid_find_dialog.h"
#include "platform/ui/grid_footer.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_routines.h"
#include "platform/ui/guarded.h"
#include "platform/ui/modifier_keys.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>

#include <stdexcept>

namespace tl::ui {

namespace {

// Hands the keys pressed on one widget to a function first, before the widget and any other
// watcher installed before it.
class KeysFirst : public QObject {
public:
    KeysFirst(QWidget* on, std::function<bool(const QKeyEvent&)> take) : QObject(on), on_(on), take_(std::move(take)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The type is checked before the cast; a true from take_ ends the key press here.
        return watched == on_ && event->type() == QEvent::KeyPress && take_(*static_cast<QKeyEvent*>(event));
    }

private:
    QWidget* on_;
    std::function<bool(const QKeyEvent&)> take_;
};

}  // namespace

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent),
      model_(new GridModel(this)),
      footer_(new GridFooter(this)),
      pickListKeys_(new KeysFirst(this, [this](const QKeyEvent& key) { return opensPickList(key); })) {
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    footer_->hide();

    connect(model_, &GridModel::columnsChanged, this, &DataGrid::syncColumns);
    // A reset (a query run again, a sort) gives the header default sections.
    connect(model_, &QAbstractItemModel::modelReset, this, &DataGrid::syncColumns);
    connect(model_, &GridModel::columnChanged, this, &DataGrid::syncColumn);
    const auto refreshFooter = [this] { footer_->update(); };
    connect(model_, &QAbstractItemModel::modelReset, this, refreshFooter);
    connect(model_, &QAbstractItemModel::layoutChanged, this, refreshFooter);
    connect(model_, &QAbstractItemModel::rowsInserted, this, refreshFooter);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, refreshFooter);
    connect(model_, &QAbstractItemModel::dataChanged, this, refreshFooter);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int i, int, int size) {
        // Notes only widths set from outside: syncing_ is on while syncColumn() applies the stored
        // ones, and a section being hidden reports size 0, which must not replace the column's
        // width.
        if (!syncing_ && size > 0 && i < columnCount()) model_->noteWidth(i, size);
        footer_->update();
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataGrid::titleClicked);
    // The footer lies outside the viewport, so scrolling sideways does not repaint it by itself.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
}

DataGrid::~DataGrid() = default;

void DataGrid::setDataset(db::Dataset* ds) {
    // Done before the model takes the new dataset, while it still knows the old one; otherwise
    // moves in the old dataset would go on moving this grid's current row.
    if (db::Dataset* old = model_->dataset()) disconnect(old, nullptr, this, nullptr);
    model_->setDataset(ds);
    if (ds) {
        connect(ds, &db::Dataset::currentChanged, this, &DataGrid::followDataset);
        // The dataset may already stand on a row, and no signal will tell of that.
        followDataset(ds->recNo());
    }
}

db::Dataset* DataGrid::dataset() const { return model_->dataset(); }
int DataGrid::columnCount() const { return model_->columnCount(); }
const GridColumn& DataGrid::column(int i) const { return model_->columns().at(i); }
void DataGrid::setColumn(int i, const GridColumn& column) { model_->setColumn(i, column); }
void DataGrid::setColumns(const QVector<GridColumn>& columns) { model_->setColumns(columns); }
int DataGrid::fieldIndex(int column) const { return model_->fieldIndex(column); }

QStringList DataGrid::pickList(const QModelIndex& cell) const {
    const GridColumn& c = column(cell.column());
    // A per-row list takes precedence over the column's fixed one, even when it comes back empty.
    return c.rowPickList ? c.rowPickList(cell.row()) : c.pickList;
}
QVariant DataGrid::shownNumber(int row, int column) const { return model_->shownNumber(model_->index(row, column)); }
QString DataGrid::footerText(int column) const { return model_->footerText(column); }

int DataGrid::currentColumn() const { return currentIndex().isValid() ? currentIndex().column() : 0; }

void DataGrid::setCurrentColumn(int column) {
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    setCurrentIndex(model_->index(row, column));
}

void DataGrid::setFooter(int column, const Footer& footer) {
    GridColumn c = this->column(column);
    c.footer = footer;
    setColumn(column, c);
}

void DataGrid::setTotals(const QList<int>& sumPositions) {
    // Every position is checked before any footer is set, so a bad one leaves the grid as it was.
    // With 3 columns, 0 to 2 pass and 3 is refused.
    for (int i : sumPositions)
        if (i < 0 || i >= columnCount())
            throw std::runtime_error(
                QStringLiteral("合计列%1不存在：表格只有%2列（从0起数）。").arg(i).arg(columnCount()).toStdString());
    if (columnCount() > 0) setFooter(0, {FooterKind::Text, QStringLiteral("合计")});
    // Runs after the caption is set, so a sum asked for in column 0 replaces it.
    for (int i : sumPositions) setFooter(i, {FooterKind::Sum, {}});
}

void DataGrid::setLocked(bool locked) {
    // The open cell is handed over while the model is still unlocked.
    if (locked) commitOpenCell();
    model_->setLocked(locked);
}

bool DataGrid::isLocked() const { return model_->locked(); }
bool DataGrid::takesKeys() const { return model_->takesTyping(); }

void DataGrid::setStriping(Striping s) {
    striping_ = s;
    viewport()->update();
}

QColor DataGrid::rowColour(int row) const {
    switch (striping_) {
    case Striping::None: return {};
    // The colour routines get rows counted from 1: row 0 is passed as 1.
    case Striping::CellColour: return zebra_cell_colour_eh(row + 1);
    case Striping::DrawCell: return zebra_draw_cell_eh(row + 1);
    }
    return {};
}

void DataGrid::syncColumns() {
    for (int i = 0; i < columnCount(); ++i) syncColumn(i);
    updateGeometries();
}

void DataGrid::syncColumn(int i) {
    const GridColumn& c = column(i);
    // Keeps the sectionResized handler from noting these widths as if the operator had dragged
    // them.
    syncing_ = true;
    setColumnHidden(i, !c.visible);
    if (c.visible) setColumnWidth(i, c.width);
    syncing_ = false;
    // A footer that appears or goes changes the bottom margin, so the view is laid out again.
    if (footer_->isVisible() != (footerHeight() > 0)) updateGeometries();
    footer_->update();
}

// Moves the view to the dataset's row, keeping the column. If the dataset goes to row 5 while the
// view is on 2, setCurrentIndex() calls currentChanged(), which sees syncing_ and does not move
// the dataset again.
void DataGrid::followDataset(int row) {
    if (syncing_ || row < 0 || row == currentIndex().row()) return;
    syncing_ = true;
    setCurrentIndex(model_->index(row, currentColumn()));
    syncing_ = false;
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    clickedBelowRows_ = false;
    QTableView::currentChanged(current, previous);
    db::Dataset* ds = dataset();
    // A move along the same row stops here, so changing column does not touch the dataset.
    if (syncing_ || !ds || !current.isValid() || current.row() == ds->recNo()) return;
    syncing_ = true;
    const auto synced = qScopeGuard([this] { syncing_ = false; });  // also when the row left cannot be posted
    ds->moveTo(current.row());
}

void DataGrid::titleClicked(int section) {
    if (titleSort_ && dataset()) sort_grid_eh_by_title(*dataset(), *this, section);
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int last = model_->rowCount() - 1;
    // With the last row at 40 and 20 high the rows end at 60: a click at 59 is in the row, one at
    // 60 below it. Without rows the end is 0, so a left click anywhere in the viewport counts as
    // below.
    const int rowsBottom = last < 0 ? 0 : rowViewportPosition(last) + rowHeight(last);
    const bool below = event->button() == Qt::LeftButton && at.y() >= rowsBottom;
    QTableView::mousePressEvent(event);
    // Set after the base has handled the press, since that may call currentChanged(), which clears
    // the flag.
    clickedBelowRows_ = below;
}

// A window may watch its grid's keys from the application (a goods document's Down lists
// goods): installed again each time the grid takes the focus, the list keys come first.
void DataGrid::focusInEvent(QFocusEvent* event) {
    // Installing the same filter again moves it to the front instead of adding it twice.
    qApp->installEventFilter(pickListKeys_);
    QTableView::focusInEvent(event);
}

// False lets the key go on to its usual handling. edit() is tested last because it opens the
// editor, which must not happen for another key, an empty list or a read-only cell.
bool DataGrid::opensPickList(const QKeyEvent& key) {
    const bool listKey = (key.key() == Qt::Key_F4 && key.modifiers() == Qt::NoModifier) ||
                         (key.key() == Qt::Key_Down && key.modifiers() == Qt::AltModifier);
    const QModelIndex cell = currentIndex();
    if (!listKey || state() == QAbstractItemView::EditingState || !cell.isValid() || pickList(cell).isEmpty() ||
        !cell.flags().testFlag(Qt::ItemIsEditable) || !edit(cell, QAbstractItemView::AllEditTriggers, nullptr))
        return false;
    // An editor that is no combo box just stays open, and the key is used up all the same.
    if (auto* list = qobject_cast<QComboBox*>(indexWidget(cell))) list->showPopup();
    return true;
}

void DataGrid::focusOutEvent(QFocusEvent* event) {
    clickedBelowRows_ = false;
    QTableView::focusOutEvent(event);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    // Unlike the view's own doubleClicked signal, this one also comes when no cell lies under the
    // pointer.
    if (event->button() == Qt::LeftButton) emit doubleClickedAnywhere();
}

// A key starts a row only in a grid without rows or after a click below them. Trimming leaves
// nothing of a space or a tab, so those do not count as typing.
bool DataGrid::keyStartsRow(const QKeyEvent& key) const {
    if ((model_->rowCount() > 0 && !clickedBelowRows_) || !takesKeys()) return false;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    return enter || key.key() == Qt::Key_Down || !key.text().trimmed().isEmpty();
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    if (rowStarter_ && state() != QAbstractItemView::EditingState && keyStartsRow(*event)) {
        clickedBelowRows_ = false;
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Enter is used up whether or not a row was started. Another key goes on to the handling
        // below once the row exists, and is dropped when the starter returned false.
        if (!rowStarter_() || enter) return;
    }
    // A capital letter sends Shift first; that press must not forget the click below the rows, or
    // the letter after it would start no row.
    if (!is_modifier_key(event->key())) clickedBelowRows_ = false;
    if (event->matches(QKeySequence::Find)) {
        GridFindDialog::run(this);
        return;
    }
    // Only a changed row of a dataset that stores rows at once is cancelled here; otherwise Escape
    // goes on to the view.
    if (event->key() == Qt::Key_Escape && state() != QAbstractItemView::EditingState && rowBeingChanged() &&
        dataset()->storesRowsAtOnce()) {
        dataset()->cancel();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && enterMoves_ && state() != QAbstractItemView::EditingState) {
        enterPressed();
        return;
    }
    QTableView::keyPressEvent(event);
}

// True means no value is left waiting in an editor; false means the delegate refused it and the
// cell stays open.
bool DataGrid::commitOpenCell() {
    if (state() != QAbstractItemView::EditingState) return true;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return true;
    const auto* delegate = qobject_cast<GridDelegate*>(itemDelegateForIndex(currentIndex()));
    // Asked before commitData(), so a refused value never reaches the model.
    if (delegate && !delegate->accepts(editor, currentIndex())) return false;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void DataGrid::commitEdits() {
    // A refused cell ends the caller's action here, before the row could be posted without it.
    if (!commitOpenCell()) throw AbortAction{};
    db::Dataset* ds = dataset();
    if (ds && (ds->state() == db::Dataset::State::Edit || ds->state() == db::Dataset::State::Insert)) ds->post();
}

// The current row is in edit or insert and differs from what it was.
bool DataGrid::rowBeingChanged() const {
    const db::Dataset* ds = dataset();
    if (!ds) return false;
    const auto state = ds->state();
    return (state == db::Dataset::State::Edit || state == db::Dataset::State::Insert) && ds->hasPendingChanges();
}

// True when the edits were stored or given up, so the caller may go on; false when the operator
// chose to keep them.
bool DataGrid::storeOrDiscardEdits() {
    bool stored = false;
    run_guarded(
        [this, &stored] {
            commitEdits();
            // Reached only when commitEdits() did not throw, so a failed post leads to the
            // question below.
            stored = true;
        },
        parentWidget());
    if (stored) return true;
    if (!ask_discard_edits(this)) return false;
    discardEdits();
    return true;
}

void DataGrid::discardEdits() {
    // Closed without commitData(), so the text in the editor is dropped.
    if (QWidget* editor = indexWidget(currentIndex())) closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (rowBeingChanged()) dataset()->cancel();
}

void DataGrid::enterPressed() {
    if (enterHandler_ && enterHandler_()) return;
    // Reached when there is no handler or it declined; the keypad's Enter is passed on as Return
    // too.
    grid_enter_key(*this, Qt::Key_Return);
}

bool commit_open_cell(QAbstractItemView& view) {
    if (auto* grid = qobject_cast<DataGrid*>(&view)) return grid->commitOpenCell();
    const QModelIndex cell = view.currentIndex();
    QWidget* editor = view.indexWidget(cell);
    if (!editor) return true;
    QAbstractItemDelegate* delegate = view.itemDelegateForIndex(cell);
    // For other views the delegate's own signals do the work: the view listens to them, writes the
    // value and then closes the editor. No check comes first, so the answer is always true.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void commit_open_cells(QWidget* window) {
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (!commit_open_cell(*view)) throw AbortAction{};
}

// One column with a footer is enough, even a hidden one. A font 15 high gives 23, and 0 means no
// footer.
int DataGrid::footerHeight() const {
    for (const GridColumn& c : model_->columns())
        if (c.footer.kind != FooterKind::None) return fontMetrics().height() + 8;
    return 0;
}

// The footer sits in a bottom viewport margin. The table view resets the margins on
// every pass, so the bottom margin is set again here; setting it lays the viewport out
// again, which comes back here, and that pass must not run the base, or the margin just
// set would be reset and the footer would end up under the scroll bar.
void DataGrid::updateGeometries() {
    if (settingMargin_) return;  // the base would reset the margin being set
    QTableView::updateGeometries();
    const int height = footerHeight();
    QMargins margins = viewportMargins();
    // The margin is set only when it differs.
    if (margins.bottom() != height) {
        margins.setBottom(height);
        settingMargin_ = true;
        setViewportMargins(margins);
        settingMargin_ = false;
    }
    footer_->setVisible(height > 0);
    const QRect vp = viewport()->geometry();
    // QRect's bottom() is its last line inside: a viewport from 20, 100 high, has bottom 119, so
    // the footer starts at 120.
    footer_->setGeometry(vp.left(), vp.bottom() + 1, vp.width(), height);
}

}  // namespace tl::ui
