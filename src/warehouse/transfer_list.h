#pragma once
#include "doclist/document_list_kind.h"

namespace tl::warehouse {

// "单据查询" of the stock transfer, Tfrm_jxc_kc_db_select.
const tl::doclist::DocumentListKind& transfer_list();

// Registers the list window.
void register_transfer_list();

}  // namespace tl::warehouse
