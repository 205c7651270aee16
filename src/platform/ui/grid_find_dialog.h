#pragma once
#include <QDialog>
#include <QModelIndex>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tl::ui {

class DataGrid;

struct FindRequest {
    enum class Match { Anywhere, Whole, Start };
    QString text;
    int column = -1;  // -1: every shown column
    Match match = Match::Anywhere;
    bool caseSensitive = false;
};

// The first cell after `from` (row by row, left to right) whose shown text matches;
// an invalid index when none does. From an invalid index the search starts at the top.
QModelIndex find_in_grid(const DataGrid& grid, const FindRequest& request, const QModelIndex& from);

// The grid's find dialog: "查找下一个" makes the next matching cell current.
class GridFindDialog : public QDialog {
    Q_OBJECT
public:
    explicit GridFindDialog(DataGrid* grid);
    static void run(DataGrid* grid);
    FindRequest request() const;
    bool findNext();  // false (and a message) when nothing further matches

private:
    DataGrid* grid_;
    QLineEdit* text_;
    QComboBox* column_;
    QComboBox* match_;
    QCheckBox* case_;
};

}  // namespace tl::ui
