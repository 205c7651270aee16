#pragma once
#include <QWidget>

namespace tl::ui {

class DataGrid;

// The footer row under a grid's rows: one cell per column, aligned with the columns
// and scrolled with them.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    explicit GridFooter(DataGrid* grid);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    DataGrid* grid_;
};

}  // namespace tl::ui
