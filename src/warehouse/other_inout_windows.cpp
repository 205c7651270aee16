/*
 * Puts the other receipt and the other issue on screen: each window passes its kind's descriptor
 * and its line and header datasets to the shared goods document window, which does the rest. The
 * receipt adds one hidden action that opens the import window through the shell's registry.
 */
#include "warehouse/other_inout_windows.h"

#include "docengine/register_document_window.h"
#include "shell/window_openers.h"
#include "warehouse/dm_jxc_qtchuru.h"
#include "warehouse/other_issue_kind.h"
#include "warehouse/other_receipt_kind.h"

#include <QAction>

namespace tl::warehouse {

// A QPointer becomes null by itself when its window is destroyed, so these never dangle.
QPointer<Tfrm_jxc_qtru_zhu> frm_jxc_qtru_zhu;
QPointer<Tfrm_jxc_qtchu_zhu> frm_jxc_qtchu_zhu;
QPointer<Tfrm_jxc_qtru_chudh> frm_jxc_qtru_chudh;

// The base initialiser dereferences DM_JXC_QTCHURU, so the module must have been created before
// the window is constructed.
Tfrm_jxc_qtru_zhu::Tfrm_jxc_qtru_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, other_receipt_kind(), *DM_JXC_QTCHURU->adoq_jxc_qtru_mx,
                          *DM_JXC_QTCHURU->adoq_jxc_qtru_zhu) {
    actions()->addHidden("Action_lk_kl", QStringLiteral("选择出库单"), [this] { Action_lk_klExecute(); });
}

void Tfrm_jxc_qtru_zhu::Action_lk_klExecute() {
    // The name must match the one given to register_window below, as the window is found by that
    // text alone.
    tl::shell::open_registered_window(QStringLiteral("Tfrm_jxc_qtru_chudh"), this);
}

Tfrm_jxc_qtchu_zhu::Tfrm_jxc_qtchu_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, other_issue_kind(), *DM_JXC_QTCHURU->adoq_jxc_qtchu_mx,
                          *DM_JXC_QTCHURU->adoq_jxc_qtchu_zhu) {}

Tfrm_jxc_qtru_chudh::Tfrm_jxc_qtru_chudh(QWidget* owner)
    : ToolWindow(owner, QStringLiteral("frm_jxc_qtru_chudh"), QStringLiteral("引入其他出库单"), {928, 480}) {}

void register_other_inout_windows() {
    tl::docengine::register_document_window(other_receipt_kind(), frm_jxc_qtru_zhu);
    tl::docengine::register_document_window(other_issue_kind(), frm_jxc_qtchu_zhu);
    tl::shell::register_window("Tfrm_jxc_qtru_chudh", frm_jxc_qtru_chudh);
}

}  // namespace tl::warehouse
