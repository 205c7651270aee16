/*
 * Manages the grid of S/N rows behind one document line, for the document dialogs and the opening
 * stock's alike. show() fixes the document number and line id that the later count relies on, so
 * it has to come before save(). Edits gather in the dataset until save() writes them in one
 * transaction; the stored rows are then counted and searched for duplicates, which the delegate
 * marks in the grid. The owner places grid() and errors() in its own layout.
 */
#include "serials/serial_rows.h"

#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_delegate.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/rights.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace tl::serials {

namespace {

tl::db::Connection& account_set() { return *tl::shell::DM->adoc_main; }

}  // namespace

// Draws the S/N numbers found twice black on yellow; an empty S/N is never marked.
class DuplicateMarks : public tl::ui::GridDelegate {
public:
    using GridDelegate::GridDelegate;
    // Filled by markDuplicatesAndCountFilled(); changing it does not repaint the grid by itself.
    QStringList marked;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString text = index.data().toString();
        // Marked cells are painted entirely by the lines below, so they show no selection colour.
        if (text.isEmpty() || !marked.contains(text)) return GridDelegate::paint(painter, option, index);
        painter->fillRect(option.rect, Qt::yellow);
        painter->setPen(Qt::black);
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
};

SerialRows::SerialRows(QWidget* parent, const SerialTables& tables)
    : QObject(parent), tables_(tables), parent_(parent) {
    rows_ = new tl::db::Dataset(&account_set(), this);
    // Edits wait in the dataset for applyUpdates(), which lets save() write them together or drop
    // them together.
    rows_->setBatchOptimistic(true);
    // a row is written only where it still belongs to the line shown
    rows_->setUpdateTable(tables.serials, {"autoid", "dh", "mxid"});
    grid_ = new tl::ui::DataGrid(parent);
    grid_->setObjectName(QStringLiteral("DBGridEh_xlh"));
    grid_->setDataset(rows_);
    grid_->setColumns({{"xlh", QStringLiteral("S/N"), 200}});
    // past the last row Enter adds nothing
    grid_->setEnterAppendsRow(false);
    // A view does not take ownership of its delegate, so the grid is made its parent to free it.
    marks_ = new DuplicateMarks(grid_);
    grid_->setItemDelegateForColumn(0, marks_);
    // Enter, typing or not, goes on to the next row's S/N: the grid's one column has no
    // next column to take it to
    grid_->installEventFilter(this);
    errors_ = new QLabel(parent);
    errors_->setObjectName(QStringLiteral("lb_err"));
    errors_->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
}

void SerialRows::show(const QString& dh, qint64 mxid) {
    dh_ = dh;
    mxid_ = mxid;
    rows_->close();
    // The guard is tied to one document number and so is renewed at each show; without a header
    // table there is nothing to test.
    if (!tables_.header.isEmpty()) rows_->setWriteGuard(closing_guard(tables_, dh));
    rows_->open(
        "select autoid, dh, mxid, xlh, sl from " + tables_.serials + " where dh = ? and mxid = ? order by autoid",
        {dh, mxid});
    grid_->setFocus();
}

void SerialRows::close() { rows_->close(); }

bool SerialRows::eventFilter(QObject* watched, QEvent* event) {
    // Enter typed into a cell's editor reaches the grid once the editor has closed
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true afterwards keeps the key from the grid's own handling, on the last
            // row too.
            nextRow();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SerialRows::nextRow() {
    const QModelIndex current = grid_->currentIndex();
    // Stops at the end: with 3 rows and the current row at 2, 2 + 1 < 3 is false and the cell
    // stays where it is.
    if (current.isValid() && current.row() + 1 < grid_->model()->rowCount())
        grid_->setCurrentIndex(current.siblingAtRow(current.row() + 1));
}

bool SerialRows::isOpen() const { return rows_->isOpen(); }

// Returns true only when the rows were stored and the filled count equals the quantity; callers
// may treat false as already reported.
bool SerialRows::save(double quantity, const std::function<void()>& withRows) {
    tl::shell::require(tl::shell::Right::Edit);
    errors_->clear();
    // The row still being edited is posted first, otherwise its text would be missing from the
    // updates.
    if (rows_->state() == tl::db::Dataset::State::Edit) rows_->post();
    bool saved = true;
    try {
        tl::db::in_transaction(account_set(), [&] {
            rows_->applyUpdates();
            // Runs after the updates and inside the transaction, so it sees the new rows, and a
            // DbError from it undoes them as well.
            if (withRows) withRows();
        });
        tl::ui::show_message(QStringLiteral("保存成功"), tl::ui::kTitleTip, tl::ui::Icon::Information, parent_);
    } catch (const tl::db::DbError& e) {
        saved = false;
        rows_->cancelUpdates();
        tl::ui::show_message(tl::ui::with_reason(QStringLiteral("保存失败"), e.text()), tl::ui::kTitleTip,
                             tl::ui::Icon::Information, parent_);
    }
    // The count is taken from the stored rows even after a failed save, so the marks match what
    // the database holds. For a quantity of 3, 3 filled rows return the save's own result and 2
    // bring the message. The tolerance absorbs rounding when quantities are summed.
    if (std::abs(markDuplicatesAndCountFilled() - quantity) < 0.00005) return saved;
    tl::ui::show_message(QStringLiteral("S/N号数量不一致"), tl::ui::kTitleTip, tl::ui::Icon::Information, parent_);
    return false;
}

// The filled rows as stored and whether an S/N is found twice, in one pass over them; only
// then, which, in a second read: a line without duplicates, the usual case, is not sorted.
double SerialRows::markDuplicatesAndCountFilled() {
    // sum() over no rows is null, which coalesce turns into 0; count(*) needs no such help.
    const QString measure = tables_.sumsQuantity ? QStringLiteral("coalesce(sum(sl), 0)") : QStringLiteral("count(*)");
    const QString filledRows = " from " + tables_.serials + " where dh = ? and mxid = ? and xlh <> ''";
    const QVariantList line{dh_, mxid_};
    const QVariantList filled =
        account_set().select("select " + measure + ", count(*), count(distinct xlh)" + filledRows, line).rows.value(0);
    marks_->marked.clear();
    // Filled rows A, A, B give a count of 3 and 2 distinct numbers, so the second query runs and
    // returns A.
    if (tl::db::valueInt(filled.value(1)) > tl::db::valueInt(filled.value(2)))
        for (const QVariantList& row :
             account_set()
                 .select("select xlh" + filledRows + " group by xlh having count(*) > 1 order by xlh", line)
                 .rows)
            marks_->marked << row[0].toString();
    errors_->setText(marks_->marked.isEmpty() ? QString() : marks_->marked.join(QString()) + QStringLiteral("  重复"));
    // The marks are not part of the model, so no data change would trigger this repaint.
    grid_->viewport()->update();
    return tl::db::valueDouble(filled.value(0));
}

void SerialRows::trim(double quantity) {
    tl::shell::require(tl::shell::Right::Edit);
    // Takes away at most one row a call, and only while there are more rows than units; empty rows
    // count too.
    if (rows_->isOpen() && !rows_->isEmpty() && rows_->recordCount() > quantity) rows_->remove();
}

// Limits the check to the header row of this document, with the closing condition and refusal text
// that the dialog supplied in its tables.
tl::db::Dataset::WriteGuard closing_guard(const SerialTables& tables, const QString& dh) {
    return {tables.header, QStringLiteral("dh = ?"), {dh}, tables.closedWhen, tables.closedRefusal};
}

QLabel* named_label(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

void tip(const QString& text, QWidget* parent) {
    tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Information, parent);
}

}  // namespace tl::serials
