#pragma once
// "换购管理": the goods document window on the exchange sale's descriptor.
#include "docengine/goods_document_window.h"

#include <QPointer>

namespace tl::exchange {

class Tfrm_h_huan_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_h_huan_zhu(QWidget* owner);
};

extern QPointer<Tfrm_h_huan_zhu> frm_h_huan_zhu;

// The window for the menu (会员换购), its column-layout dialog, its member-card reader,
// cash dialog, S/N and size-colour dialogs and its list.
void register_exchange_sale();

}  // namespace tl::exchange
