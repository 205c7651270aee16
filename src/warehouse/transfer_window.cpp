/*
 * Binds the stock transfer's descriptor to the goods document window, with the line and header
 * datasets looked up by name in DM_JXC_KC.
 */
#include "warehouse/transfer_window.h"

#include "docengine/register_document_window.h"
#include "shell/data_modules.h"
#include "warehouse/transfer_kind.h"

namespace tl::warehouse {

QPointer<Tfrm_jxc_kc_db_zhu> frm_jxc_kc_db_zhu;

// Both lookups run during construction, so DM_JXC_KC must exist by then.
Tfrm_jxc_kc_db_zhu::Tfrm_jxc_kc_db_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, stock_transfer_kind(), tl::shell::module_dataset("DM_JXC_KC", "adoq_jxc_kc_db_mx"),
                          tl::shell::module_dataset("DM_JXC_KC", "adoq_jxc_kc_db_zhu")) {}

void register_transfer_window() { tl::docengine::register_document_window(stock_transfer_kind(), frm_jxc_kc_db_zhu); }

}  // namespace tl::warehouse
