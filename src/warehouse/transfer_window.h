#pragma once
// "调拨单": the goods document window on the stock transfer's descriptor.
#include "docengine/goods_document_window.h"

#include <QPointer>

namespace tl::warehouse {

class Tfrm_jxc_kc_db_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_kc_db_zhu(QWidget* owner);
};

extern QPointer<Tfrm_jxc_kc_db_zhu> frm_jxc_kc_db_zhu;

// The window for the menu (库存调拨), its column-layout dialog and the goods browser's
// picks under "仓库调拨".
void register_transfer_window();

}  // namespace tl::warehouse
