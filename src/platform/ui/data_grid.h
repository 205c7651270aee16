#pragma once
#include "platform/ui/grid_column.h"

#include <QTableView>
#include <functional>

namespace tl::db {
class Dataset;
}

namespace tl::ui {

class GridModel;
class GridFooter;

// Alternate-row colours. CellColour paints the first row white and the second cream
// (the cell-parameter routine); DrawCell paints them the other way round.
enum class Striping { None, CellColour, DrawCell };

// The one data grid of every window: the rows of a dataset in columns that name the
// fields they show, with a footer row, row colours, the selected cell black on aqua,
// title-click sorting, pick lists in cells, a find dialog (Ctrl+F) and, when asked,
// Enter moving to the next column. The grid's current row is the dataset's; Esc on a row
// being changed, of a dataset that stores its rows as they are posted, puts it back as it was.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    void setDataset(db::Dataset* ds);
    db::Dataset* dataset() const;

    int columnCount() const;
    const GridColumn& column(int i) const;
    void setColumn(int i, const GridColumn& column);
    // Designed columns; without them the columns are the dataset's fields.
    void setColumns(const QVector<GridColumn>& columns);
    int fieldIndex(int column) const;  // the dataset column that grid column shows; -1
    // The items the cell's drop-down offers (its column's, or its row's own); none: the cell
    // is typed into.
    QStringList pickList(const QModelIndex& cell) const;
    // The number the cell shows (a price in its row's unit; a percentage as its value, not
    // the whole number shown); null where it shows no number.
    QVariant shownNumber(int row, int column) const;
    int currentColumn() const;
    void setCurrentColumn(int column);

    void setFooter(int column, const Footer& footer);
    // The totals row most windows use: "合计" under position 0, sums under the others. A
    // position that is no column of the grid raises, naming it, and sets nothing.
    void setTotals(const QList<int>& sumPositions);
    QString footerText(int column) const;

    void setStriping(Striping s);
    QColor rowColour(int row) const;  // invalid when the row is not striped

    void setTitleSort(bool on) { titleSort_ = on; }
    // A locked grid shows its rows and opens no editor on them; the window's own code
    // still changes its dataset.
    void setLocked(bool locked);
    bool isLocked() const;
    // Whether its cells take keys: not locked, and what is typed into its window can be kept
    // (typing_kept.h).
    bool takesKeys() const;
    // Enter, typed into a cell's editor or on a cell, hands the typed text to the row and
    // moves on in the one press.
    void setEnterMovesColumn(bool on) { enterMoves_ = on; }
    bool enterMovesColumn() const { return enterMoves_; }
    // What Enter does instead of moving on, in some columns: it runs after the typed text
    // reached the row and says whether it took the key (a code looked up, say).
    void setEnterHandler(std::function<bool()> handler) { enterHandler_ = std::move(handler); }
    // Enter on the grid with nothing being edited: the window's handler, else the next column.
    void enterPressed();
    // Hands what the open cell's editor holds to the row and closes the editor; false, with
    // the editor left open, when the text cannot go there (the operator was told why).
    bool commitOpenCell();
    // Hands what the cell's editor holds to the row and posts the row being edited, so that
    // nothing typed is lost to a save or to closing; raises when the row is refused.
    void commitEdits();
    // Stores what the grid still holds, as commitEdits() does; when that is refused (the
    // reason shown) asks whether to drop it, and on yes closes the cell and puts the row
    // back as it was. False when the operator keeps the change to mend it.
    bool storeOrDiscardEdits();
    // Closes the cell and puts the row back as it was, unasked.
    void discardEdits();
    // Whether Enter in the last column of an editable grid appends a new row (it does unless told).
    void setEnterAppendsRow(bool on) { enterAppends_ = on; }
    bool enterAppendsRow() const { return enterAppends_; }
    // Whether the operator's last click on the rows fell below the last one, where the next
    // row would be, with no key pressed (but a modifier alone, the Shift of a capital), cell
    // chosen or control left since. The click closed the open cell, handing its text to its
    // row, as a click on another cell does.
    bool clickedBelowRows() const { return clickedBelowRows_; }
    // Whether `key` starts a new row where it is pressed: Enter, Down or a character typed on
    // an empty grid, or after a click below the last row, as the operator starts the next
    // line where it would be.
    bool keyStartsRow(const QKeyEvent& key) const;
    // How such a key starts the row (a window's 增加行, which says whether it added one);
    // none: the key does what it does on any row. A character typed then goes on into the
    // new row's cell.
    void setRowStarter(std::function<bool()> start) { rowStarter_ = std::move(start); }

signals:
    // A double click anywhere on the rows' area: on a row, after the grid opened the cell's
    // editor where it does, or below the last row (an empty grid's whole area), where
    // QAbstractItemView::doubleClicked says nothing.
    void doubleClickedAnywhere();

protected:
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // F4 or Alt+Down on a selected cell with a pick list opens its editor with the list shown,
    // as on a list box; true when it did.
    bool opensPickList(const QKeyEvent& key);
    bool rowBeingChanged() const;
    void syncColumns();
    void syncColumn(int i);
    void followDataset(int row);
    void titleClicked(int section);
    int footerHeight() const;

    GridModel* model_;
    GridFooter* footer_;
    Striping striping_ = Striping::None;
    bool titleSort_ = false;
    bool enterMoves_ = false;
    bool enterAppends_ = true;
    bool syncing_ = false;
    bool settingMargin_ = false;
    bool clickedBelowRows_ = false;
    std::function<bool()> enterHandler_;
    std::function<bool()> rowStarter_;
    QObject* pickListKeys_;
};

// Hands the text of the cell open in `view` (a data grid or any other table or list typed
// into) to its row and closes its editor; false when a data grid refused it (the operator was
// told why), the editor left open.
bool commit_open_cell(QAbstractItemView& view);

// Every grid of `window` (a data grid or any other table or list typed into) hands its open
// cell to its row, as a command does before it runs, so that it works on what was typed;
// ends the command (AbortAction) when a typed text cannot go to its row.
void commit_open_cells(QWidget* window);

}  // namespace tl::ui
