#pragma once
// "销售订单": the goods document window on the sales order's descriptor.
#include "docengine/goods_document_window.h"

#include <QPointer>

namespace tl::sales {

class Tfrm_jxc_xs_yd_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_xs_yd_zhu(QWidget* owner);
};

extern QPointer<Tfrm_jxc_xs_yd_zhu> frm_jxc_xs_yd_zhu;

// The window for the menus, its column-layout dialog and the goods browser's picks under
// its caption.
void register_sales_order_window();

}  // namespace tl::sales
