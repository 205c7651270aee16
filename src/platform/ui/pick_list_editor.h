#pragma once
// The editor of a grid cell with a pick list: an editable drop-down that answers the keys of
// a list box itself, as any list box does, whatever else watches the keys of its grid.
#include <QComboBox>

namespace tl::ui {

// Up and Down (and Page Up, Page Down) move through the items and Alt+Down, Alt+Up or F4
// open the list; the text stays in the editor, to go to the row when the cell is left or
// Enter pressed. A window that watches its grid's keys from the application (Down in a
// goods document's lines moves to the next line's code) never sees these: the editor takes
// them before any filter installed before it opened.
class PickListEditor : public QComboBox {
    Q_OBJECT
public:
    PickListEditor(const QStringList& items, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tl::ui
