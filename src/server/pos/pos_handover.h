#pragma once
// POS hand-overs (pos_jk, "PJ"): the takings an outlet's tills hand over, one line per
// account and method. pos_jk_zhu_dh numbers a hand-over of an outlet (jwid);
// pos_jk_mx_del empties an open one before its save writes every line again with
// pos_jk_save (one line and the header's outlet, summary and business kind; the header's
// je stays the total of the lines); pos_jk_zhu_en, pos_jk_zhu_en_f and pos_jk_zhu_del
// approve, reverse and delete it.
#include "platform/db/procedures.h"

namespace tl::server::pos {

void register_pos_handover(tl::db::ProcRegistry& r);

}  // namespace tl::server::pos
