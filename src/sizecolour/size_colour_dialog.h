#pragma once
// The size-colour entry dialog of one document line: the line's goods, its matrix of
// quantities by colour (rows) and size (columns), and the item's size-colour stock. 确定
// checks that every cell is a number and, on a kind that takes goods out of a warehouse,
// that the stock covers every cell together with the document's other lines of the item;
// then the owner saves the line with the matrix total and its cells are stored with it in
// one transaction (a cell at 0 is removed), and the line shows the total stored. Anything
// refused changes nothing. An approved document shows its matrix read-only.
#include "sizecolour/matrix_cells.h"
#include "sizecolour/matrix_owner.h"
#include "sizecolour/size_colour_kind.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tl::db {
class Dataset;
}
namespace tl::ui {
class DataGrid;
}

namespace tl::sizecolour {

class SizeColourDialog : public QDialog {
    Q_OBJECT
public:
    SizeColourDialog(const SizeColourKind& kind, std::unique_ptr<MatrixOwner> owner, QWidget* opener);
    ~SizeColourDialog() override;

    void Action_showExecute();      // the line's matrix and the item's stock
    void Action_col_showExecute();  // the columns of both grids
    void Action_okExecute();        // 确定
    tl::db::Dataset& matrix() const { return matrix_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBody();
    // The stock message of the cells; empty when every cell is covered.
    QString shortage(const MatrixCells& read) const;
    void enterInMatrix();

    const SizeColourKind& kind_;
    std::unique_ptr<MatrixOwner> owner_;
    tl::db::Dataset& matrix_;
    tl::db::Dataset& stock_;
    tl::ui::DataGrid* matrixGrid_;
    tl::ui::DataGrid* stockGrid_;
    QLabel* error_;
    QPushButton* ok_;
};

// Registers the member under its window class: opened from its owner's line, it runs
// modally over the owner and is freed when it closes.
void register_size_colour_dialog(const SizeColourKind& kind);

}  // namespace tl::sizecolour
