#pragma once
// "采购入库": the goods document window on the purchase receipt's descriptor.
#include "docengine/goods_document_window.h"

#include <QPointer>

namespace tl::purchasing {

class Tfrm_jxc_cg_rk_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_cg_rk_zhu(QWidget* owner);
};

extern QPointer<Tfrm_jxc_cg_rk_zhu> frm_jxc_cg_rk_zhu;

// The window for the menu (采购入库), its column-layout dialog and the goods browser's
// picks under its caption.
void register_purchase_receipt_window();

}  // namespace tl::purchasing
