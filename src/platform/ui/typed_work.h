#pragma once
// What the operator has typed into the lines of a window that keeps a document: the rows of
// the grids that take typing. Taken as the document shows and again as it is saved, it tells
// whether closing would lose lines typed since: a number reads
// the same however it is held (12.5 typed, "12.50" read back, a line recalculated to the
// amount it had), so work redone to what it was is no change, and a row started and left as
// it started (Enter past the header, 增加行) holds nothing typed.
#include <QSet>
#include <QStringList>

class QWidget;

namespace tl::ui {

class DataGrid;

class TypedWork {
public:
    // What `window` holds now is what it keeps.
    void keep(const QWidget* window);
    // The current row of `grid`, just started, holds nothing typed as it stands.
    void noteStartedRow(const DataGrid& grid);
    // Whether `window` holds something typed since it was kept.
    bool changed(const QWidget* window) const;

private:
    QStringList typedIn(const QWidget* window) const;

    QStringList kept_;
    QSet<QString> started_;
};

}  // namespace tl::ui
