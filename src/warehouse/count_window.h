#pragma once
// "盘点单": the goods document window on the stock count's descriptor, with the count's
// import of the current stock.
#include "docengine/goods_document_window.h"

#include <QPointer>

namespace tl::warehouse {

class Tfrm_jxc_kc_pd_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_kc_pd_zhu(QWidget* owner);

    // 引入当前库存: one line for each goods item and attribute with stock in the header's
    // warehouse, its book quantity counted as it stands until the operator types the count.
    // The lines are added: an empty current line takes the first, no line entered is
    // overwritten.
    void N9Click();
};

extern QPointer<Tfrm_jxc_kc_pd_zhu> frm_jxc_kc_pd_zhu;

// The window for the menu (库存盘点), its column-layout dialog, the goods browser's picks
// under its label, and its list.
void register_stock_count();

}  // namespace tl::warehouse
