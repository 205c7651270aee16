#pragma once
// "采购订单": the goods document window on the purchase order's descriptor.
#include "docengine/goods_document_window.h"

#include <QPointer>

namespace tl::purchasing {

class Tfrm_jxc_cg_yd_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_cg_yd_zhu(QWidget* owner);
};

extern QPointer<Tfrm_jxc_cg_yd_zhu> frm_jxc_cg_yd_zhu;

// The window for the menu (采购订单), its column-layout dialog and the goods browser's
// picks under its caption.
void register_purchase_order_window();

}  // namespace tl::purchasing
