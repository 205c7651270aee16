#pragma once
// The four pop-up lists under the current cell of a document's line grid: the goods found
// for a typed text, the item's stock, its last prices and its batches. Each is a panel
// holding a grid over one of DM's pop-up queries; it hides when its grid loses the focus
// or Esc is pressed, and says when a row is picked (Enter or a double click).
#include "platform/ui/grid_column.h"

#include <QFrame>
#include <functional>

namespace tl::db {
class Dataset;
}
namespace tl::ui {
class DataGrid;
}

namespace tl::docengine {

struct PopupLook {
    QString panelName;  // "Panel_tishi"
    QString gridName;   // "DBGridEh_tishi"
    QVector<tl::ui::GridColumn> columns;
    QSize size;
    bool titles = true;  // false: no title row, sky-blue rows
};

// The four looks, by their panel's name.
PopupLook goods_popup_look(bool withBrand);  // Panel_tishi; the brand column last
PopupLook stock_popup_look();   // Panel_sl_tishi
PopupLook price_popup_look();   // Panel_dj_tishi
PopupLook batch_popup_look();   // Panel_zl_ph_tishi

class GoodsPopup : public QFrame {
    Q_OBJECT
public:
    GoodsPopup(const PopupLook& look, tl::db::Dataset& rows, QWidget* parent);

    tl::ui::DataGrid* grid() const { return grid_; }
    tl::db::Dataset& rows() const { return rows_; }

    // Shows the panel at `topLeft` (in its parent) and, when asked, gives its grid the focus.
    void popUp(QPoint topLeft, bool focus);

    // Enter (swallowed) or a double click on a row; runs guarded.
    std::function<void()> onPick;
    // Esc, after the panel has hidden.
    std::function<void()> onEscape;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    tl::ui::DataGrid* grid_;
    tl::db::Dataset& rows_;
};

}  // namespace tl::docengine
