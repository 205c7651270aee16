/*
 * Binds three document windows to their kind descriptors and to query pairs from two data modules,
 * then registers them under those kinds. Each constructor dereferences its module's global
 * pointer, so that module must exist before the window is built.
 */
#include "production/production_windows.h"

#include "docengine/register_document_window.h"
#include "production/dm_jxc_ly.h"
#include "production/dm_shengchan.h"
#include "production/production_kinds.h"

namespace tl::production {

QPointer<Tfrm_jxc_ling_zhu> frm_jxc_ling_zhu;
QPointer<Tfrm_jxc_ltui_zhu> frm_jxc_ltui_zhu;
QPointer<Tfrm_jxc_scrk_zhu> frm_jxc_scrk_zhu;

Tfrm_jxc_ling_zhu::Tfrm_jxc_ling_zhu(QWidget* owner)
    : TaskLineTakerWindow(owner, material_issue_kind(), *DM_JXC_LY->adoq_jxc_ling_mx, *DM_JXC_LY->adoq_jxc_ling_zhu) {}

Tfrm_jxc_ltui_zhu::Tfrm_jxc_ltui_zhu(QWidget* owner)
    : TaskLineTakerWindow(owner, material_return_kind(), *DM_JXC_LY->adoq_jxc_ltui_mx, *DM_JXC_LY->adoq_jxc_ltui_zhu) {}

Tfrm_jxc_scrk_zhu::Tfrm_jxc_scrk_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, production_receipt_kind(), *DM_SHENGCHAN->adoq_jxc_scrk_mx,
                          *DM_SHENGCHAN->adoq_jxc_scrk_zhu) {}

void register_production_windows() {
    tl::docengine::register_document_window(material_issue_kind(), frm_jxc_ling_zhu);
    tl::docengine::register_document_window(material_return_kind(), frm_jxc_ltui_zhu);
    tl::docengine::register_document_window(production_receipt_kind(), frm_jxc_scrk_zhu);
    // The caption is trimmed here just as it is when the window opens the picker, so one with a
    // trailing blank, such as "退还管理 ", still gives the same key on both sides.
    register_task_line_taker(material_issue_kind().caption.trimmed(), frm_jxc_ling_zhu);
    register_task_line_taker(material_return_kind().caption.trimmed(), frm_jxc_ltui_zhu);
}

}  // namespace tl::production
