#pragma once
// What the operator has typed into a window that keeps a document: the texts of the boxes
// that take typing and the rows of the grids that do. Taken as the document shows and again
// as it is saved, it tells whether closing would lose something typed since: a number reads
// the same however it is held (12.5 typed, "12.50" read back, a line recalculated to the
// amount it had), so work redone to what it was is no change.
#include <QStringList>

class QWidget;

namespace tl::ui {

class TypedWork {
public:
    // What `window` holds now is what it keeps.
    void keep(const QWidget* window);
    // Whether `window` holds something typed since it was kept.
    bool changed(const QWidget* window) const;

private:
    QStringList kept_;
};

}  // namespace tl::ui
