/*
 * Runs the entry of lines in a money document: a text in the grid's first column becomes a choice
 * of rows, and the chosen row becomes a line. Enter, Down and a double click there can all lead to
 * lookUp(), where the kind's findPicks() fills picks_. The picker then offers those rows, or Enter
 * with a single match goes straight to pick(), which writes into lines_ through takePick().
 * buildLines() has to come first, since it makes the grid and the picker the other steps use.
 */
#include "money/money_lines_window.h"

#include "docservices/column_layout_dialog.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/grid_export.h"
#include "shell/contexts.h"
#include "shell/rights.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

namespace tl::money {

namespace {

constexpr int kFirstColumn = 0;
const QString kMemoField = QStringLiteral("memo");

bool is_enter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// Both datasets are held by reference, not owned. Nothing is built here, because build() needs
// virtuals such as buildFields(), which are not yet the kind's own while this constructor runs;
// buildLines() does it later.
MoneyLinesWindow::MoneyLinesWindow(QWidget* owner, const MoneyDocumentKind& kind, QSize size, const LinesLook& look,
                                   tl::db::Dataset& lines, tl::db::Dataset& picks)
    : MoneyDocumentWindow(owner, kind, size), lines_(lines), picks_(picks), look_(look) {}

void MoneyLinesWindow::buildLines(const QVector<tl::ui::GridColumn>& columns, const QList<int>& totals) {
    grid_ = new tl::ui::DataGrid;
    grid_->setObjectName(QStringLiteral("DBGridEh1"));
    grid_->setColumns(columns);
    grid_->setTotals(totals);
    grid_->setStriping(tl::shell::sys_bit_2 ? tl::ui::Striping::CellColour : tl::ui::Striping::None);
    grid_->setEnterMovesColumn(true);
    // The memo ends what a line takes from the keyboard: Enter there starts the next line
    // (增加行), past the flags after it, so that the next code typed is not lost in them.
    grid_->setEnterHandler([this] {
        if (grid_->column(grid_->currentColumn()).fieldName.compare(kMemoField, Qt::CaseInsensitive) != 0) return false;
        actions()->run(QStringLiteral("Action_rowadd"));
        return true;
    });
    grid_->setDataset(&lines_);
    connect(grid_, &tl::ui::DataGrid::doubleClickedAnywhere, this,
            [this] { tl::ui::run_guarded([this] { openPicker(); }); });
    picker_ = new tl::docengine::GoodsPopup(look_.picker, picks_, this);
    picker_->onPick = [this] { pick(); };
    picker_->onEscape = [this] {
        grid_->setFocus();
        grid_->setCurrentColumn(look_.escapeColumn);
    };
    // The grid must be complete by now, as it is handed over as the window's body. The pop-up menu
    // comes after this call because it is made of actions that the tool bar brings in.
    build(grid_);
    if (!kind_.linesMenu.isEmpty())
        tl::ui::popup_on_right_click(grid_, actions()->menu(this, QStringLiteral("PopupMenu1"), kind_.linesMenu));
    saveOnEnter(summary_);
}

// Hides the base's three-argument form, hence the qualified call. It dereferences grid_, so it
// works only once buildLines() has made the grid; buildFields(), run from build(), is late enough.
void MoneyLinesWindow::enterLinesFrom(QWidget* field) { MoneyDocumentWindow::enterLinesFrom(field, *grid_, lines_); }

void MoneyLinesWindow::addActions() {
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_excel", "Action_excel", QStringLiteral("导出[&E]"),
                   [this] { tl::xlsx::export_grids_eh_to_excel({grid_}); });
    bar->addButton("tb_addrow", "Action_rowadd", QStringLiteral("增加行"), [this] { Action_rowaddExecute(); });
    bar->addButton("tb_delrow", "Action_rowdel", QStringLiteral("删除行"), [this] { Action_rowdelExecute(); });
    if (!look_.layoutDialog.isEmpty())
        bar->addButton("tb_set", "Action_col_set", QStringLiteral("列设置"),
                       [this] { tl::docservices::open_column_layout_dialog(look_.layoutDialog, this); });
}

void MoneyLinesWindow::applyKindRights() {
    for (const char* name : {"Action_rowadd", "Action_rowdel"}) actions()->action(name)->setEnabled(!approved());
    actions()->action("Action_excel")->setEnabled(tl::shell::granted(tl::shell::Right::Excel));
}

bool MoneyLinesWindow::unsaved() const { return lines_.hasPendingChanges(); }

void MoneyLinesWindow::openLines(const QString& sql) {
    // The picker's rows were offered for the lines about to be replaced.
    picker_->hide();
    lines_.open(sql, {number()});
    tl::ui::apply_grid_layout(*grid_, tl::ui::layout_path(look_.layoutFile));
}

QString MoneyLinesWindow::firstLineJoins() const {
    const QString lines = kind_.key + QStringLiteral("_mx");
    // The subquery keeps the header at one row however many lines it has: of lines with autoid 41,
    // 42 and 57, M is 41. Left joins keep a document that has no line, with its people null.
    return " left join " + lines + " M on M.dh = ZH.dh and M.autoid = (select min(autoid) from " + lines +
           " where dh = ZH.dh) left join zl_bumen BM on BM.autoid = M.bmid left join zl_yg Y on Y.autoid = M.sellid";
}

void MoneyLinesWindow::popUpPicker() {
    const QRect cell = grid_->visualRect(grid_->currentIndex());
    picker_->popUp(grid_->mapTo(this, cell.bottomLeft() + QPoint(10, 0)), true);
}

void MoneyLinesWindow::openPicker() {
    if (grid_->currentColumn() != kFirstColumn) {
        picker_->hide();
        return;
    }
    // The field read next needs a current row, so an empty grid gets its first line before the
    // look-up.
    if (lines_.isEmpty()) Action_rowaddExecute();
    lookUp(lines_.field(look_.field).asString());
    popUpPicker();
}

void MoneyLinesWindow::lookUp(const QString& typed) {
    // Down repeats this text, even an empty one; only an unset value sends it to openPicker(). On
    // a repeat `typed` refers to the string stored here, so do not reset lastLookUp_ before
    // `typed` has been used.
    lastLookUp_ = typed;
    findPicks(typed);
}

void MoneyLinesWindow::sayMissing(const QString& what) {
    say(what);
    tl::ui::show_message(what + QStringLiteral("！"));
}

void MoneyLinesWindow::takePick(const std::function<void()>& fill, int column) {
    picker_->hide();
    if (!picks_.isOpen() || picks_.isEmpty()) {
        tl::ui::show_message(look_.noMatch);
        grid_->setCurrentColumn(kFirstColumn);
        return;
    }
    // `fill` sets fields, which needs a row being appended or edited, and post() ends that state.
    // An existing line is overwritten in place. The append here does not run startLine(), so
    // `fill` must supply what such a first line holds.
    if (lines_.isEmpty()) lines_.append();
    else lines_.edit();
    fill();
    lines_.post();
    grid_->setFocus();
    grid_->setCurrentColumn(column);
}

// Keys come from the grid itself or from an open cell editor, which lives inside its viewport.
// grid_ is tested first because it is null until buildLines(). Down and Enter in the first column
// end here with true; other events go on to the base, whose own Enter steps depend on them.
bool MoneyLinesWindow::eventFilter(QObject* watched, QEvent* event) {
    // Where the lines take no keys (approved, or a role that may not save) nothing is picked into them.
    const bool inGrid = grid_ && event->type() == QEvent::KeyPress &&
                        (watched == grid_ || (watched->isWidgetType() &&
                                              grid_->viewport()->isAncestorOf(static_cast<QWidget*>(watched)))) &&
                        grid_->takesKeys();
    // Down in a line's first cell goes to the picker's last choices, not to the next line:
    // read again, so that a document settled since offers what it still owes; in another
    // cell it moves on as usual and the picker goes.
    if (inGrid && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        if (grid_->currentColumn() == kFirstColumn) {
            tl::ui::run_guarded([this] {
                // With no look-up made yet, the current cell's own text is used.
                if (!lastLookUp_) return openPicker();
                lookUp(*lastLookUp_);
                popUpPicker();
            });
            return true;
        }
        picker_->hide();
    }
    if (inGrid && event->type() == QEvent::KeyPress && is_enter(static_cast<QKeyEvent*>(event)->key()) &&
        grid_->currentColumn() == kFirstColumn) {
        tl::ui::run_guarded([this] { enterInFirstCell(); });
        return true;
    }
    return MoneyDocumentWindow::eventFilter(watched, event);
}

void MoneyLinesWindow::enterInFirstCell() {
    // The stored value is only the fallback. With "A1" stored and "A2" in an open editor, "A2" is
    // looked up. The editor is closed without a commitData signal, so the text travels in `typed`,
    // and the line gets its value from pick().
    QString typed = lines_.isOpen() && !lines_.isEmpty() ? lines_.field(look_.field).asString() : QString();
    for (QLineEdit* editor : grid_->viewport()->findChildren<QLineEdit*>()) {
        if (!editor->isVisible()) continue;
        typed = editor->text();
        emit grid_->itemDelegate()->closeEditor(editor);
    }
    // Asked before the look-up, since the kind may need a header field filled first, and after the
    // editor is closed, so a refusal does not leave it open.
    if (!readyToPick()) return;
    lookUp(typed.trimmed());
    const int found = picks_.recordCount();
    if (found == 1) {
        pick();
    } else if (found == 0) {
        picker_->hide();
        tl::ui::show_message(look_.noMatch);
    } else {
        popUpPicker();
    }
}

void MoneyLinesWindow::Action_rowaddExecute() {
    lines_.append();
    // Runs between append() and post(), so the kind's starting values go into the new row itself.
    startLine();
    lines_.post();
    noteStartedRow(*grid_);
    grid_->setFocus();
    grid_->setCurrentColumn(kFirstColumn);
}

void MoneyLinesWindow::Action_rowdelExecute() {
    if (lines_.isOpen() && !lines_.isEmpty()) lines_.remove();
}

}  // namespace tl::money
