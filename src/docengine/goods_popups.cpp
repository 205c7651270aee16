/*
 * Describes four pop-up layouts as plain data and builds the same panel from whichever one it is
 * given. The constructor ties a read-only, row-selecting grid to the caller's dataset and leaves
 * the panel hidden until popUp places and shows it. From then on the grid's own events, caught by
 * the filter, hide the panel or report through onPick and onEscape. The panel holds a plain
 * reference to the dataset, so the dataset must outlive it.
 */
#include "docengine/goods_popups.h"

#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guarded.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace tl::docengine {

using tl::ui::GridColumn;

PopupLook goods_popup_look(bool withBrand) {
    PopupLook look{"Panel_tishi",
                   "DBGridEh_tishi",
                   {{"h_code", "编码", 90},
                    {"h_name", "名称", 150},
                    {"h_xh", "型号", 90},
                    {"kc_sl", "库存", 70},
                    {"h_danjia", "参考价", 70},
                    {"K_caption", "供应商", 130}},
                   {700, 201}};
    if (withBrand) look.columns.append({"h_pp", " ", 70});
    return look;
}

PopupLook stock_popup_look() {
    return {"Panel_sl_tishi", "DBGridEh_sl_tishi", {{"ck_name", "", 70}, {"hk_name", "", 60}, {"kc_sl", "", 60}}, {200, 148}, false};
}

PopupLook price_popup_look() {
    return {"Panel_dj_tishi", "DBGridEh2", {{"jy_h_jlname", "", 60}, {"jy_h_dj", "", 70}, {"zk_bl", "", 60}}, {200, 148}, false};
}

PopupLook batch_popup_look() {
    return {"Panel_zl_ph_tishi",
            "DBGridEh_zl_ph",
            {{"h_pihao", "批号", 80}, {"h_scrq", "生产日期", 75}, {"h_yxrq", "有效日期", 75}, {"kc_sl", "库存", 50}},
            {295, 121}};
}

GoodsPopup::GoodsPopup(const PopupLook& look, tl::db::Dataset& rows, QWidget* parent)
    : QFrame(parent), grid_(new tl::ui::DataGrid(this)), rows_(rows) {
    setObjectName(look.panelName);
    setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(grid_);
    grid_->setObjectName(look.gridName);
    grid_->setColumns(look.columns);
    grid_->setDataset(&rows_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->horizontalHeader()->setVisible(look.titles);
    if (!look.titles) grid_->setStyleSheet(QStringLiteral("QTableView { background: #87CEEB; }"));
    grid_->installEventFilter(this);
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (onPick) tl::ui::run_guarded(onPick);
    });
    resize(look.size);
    hide();
}

void GoodsPopup::popUp(QPoint topLeft, bool focus) {
    move(topLeft);
    show();
    raise();
    // A grid that never had the focus cannot lose it, so a panel shown without focus stays up
    // until the caller hides it or the grid is focused and left.
    if (focus) grid_->setFocus();
}

// Sees the grid's events before the grid does. Returning true ends a key here; a focus loss still
// goes on, so the grid can do its own handling of it.
bool GoodsPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid_) return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        hide();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // Hiding a focused grid can send a FocusOut back through this filter; the second
            // hide() changes nothing.
            hide();
            if (onEscape) tl::ui::run_guarded(onEscape);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The panel stays open after a pick, so closing it is up to the callback or the focus
            // loss that follows.
            if (onPick) tl::ui::run_guarded(onPick);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace tl::docengine
