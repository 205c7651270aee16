#pragma once
// "销售报价": the goods document window on the sales quotation's descriptor.
#include "docengine/goods_document_window.h"

#include <QPointer>

namespace tl::sales {

class Tfrm_jxc_xs_bj_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_xs_bj_zhu(QWidget* owner);
};

extern QPointer<Tfrm_jxc_xs_bj_zhu> frm_jxc_xs_bj_zhu;

// The window for the menus, its column-layout dialog and the goods browser's picks under
// its caption.
void register_sales_quotation_window();

}  // namespace tl::sales
