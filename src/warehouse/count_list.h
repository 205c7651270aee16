#pragma once
// The list "单据查询" of the stock count.
#include "doclist/document_list_kind.h"

namespace tl::warehouse {

const tl::doclist::DocumentListKind& stock_count_list();

// Registers Tfrm_jxc_kc_pd_select.
void register_count_list();

}  // namespace tl::warehouse
