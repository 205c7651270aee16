#pragma once
// The list of POS hand-overs "单据查询" (Tfrm_pos_jk_select), on the document-list engine.
namespace tl::pos {

void register_handover_list();

}  // namespace tl::pos
