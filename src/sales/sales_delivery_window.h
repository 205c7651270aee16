#pragma once
// "销售出库": the goods document window on the sales delivery's descriptor.
#include "docengine/goods_document_window.h"

#include <QPointer>

namespace tl::sales {

class Tfrm_jxc_xs_ck_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_xs_ck_zhu(QWidget* owner);
};

extern QPointer<Tfrm_jxc_xs_ck_zhu> frm_jxc_xs_ck_zhu;

// The window for the menu (销售出库), its column-layout dialog, the goods browser's picks
// under its caption, and its member-card reader.
void register_sales_delivery_window();

}  // namespace tl::sales
