#pragma once
// "其他入库" and "其他出库": the goods document window on the other receipt's and the other
// issue's descriptors, and "引入其他出库单", the empty window that the receipt's hidden
// 选择出库单 opens.
#include "docengine/goods_document_window.h"
#include "platform/ui/tool_window.h"

#include <QPointer>

namespace tl::warehouse {

class Tfrm_jxc_qtru_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_qtru_zhu(QWidget* owner);
    // 选择出库单 (hidden): the import window of other issues.
    void Action_lk_klExecute();
};

class Tfrm_jxc_qtchu_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_qtchu_zhu(QWidget* owner);
};

// It shows, reads and writes nothing; closing it closes it.
class Tfrm_jxc_qtru_chudh : public tl::ui::ToolWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_qtru_chudh(QWidget* owner);
};

extern QPointer<Tfrm_jxc_qtru_zhu> frm_jxc_qtru_zhu;
extern QPointer<Tfrm_jxc_qtchu_zhu> frm_jxc_qtchu_zhu;
extern QPointer<Tfrm_jxc_qtru_chudh> frm_jxc_qtru_chudh;

// The two windows for the menu, their column-layout dialogs and the goods browser's picks
// under their captions, and the import window.
void register_other_inout_windows();

}  // namespace tl::warehouse
