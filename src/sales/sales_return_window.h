#pragma once
// "销售退货": the goods document window on the sales return's descriptor.
#include "docengine/goods_document_window.h"

#include <QPointer>

namespace tl::sales {

class Tfrm_jxc_xs_th_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_xs_th_zhu(QWidget* owner);
};

extern QPointer<Tfrm_jxc_xs_th_zhu> frm_jxc_xs_th_zhu;

// The window for the menu (销售退货), its column-layout dialog and the goods browser's
// picks under its caption.
void register_sales_return_window();

}  // namespace tl::sales
