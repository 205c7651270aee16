#pragma once
#include "platform/db/procedures.h"

namespace tl::server::members {

// The member top-up's procedures: h_chong_dh numbers a new top-up, h_chong_save writes
// its fields while it is not approved, h_chong_en approves it (its points and money then
// count for the member and the account, through va_h_jifen and va_rijirep),
// h_chong_en_f takes the approval back and h_chong_del deletes a top-up not approved.
// The period close freezes a top-up of a closed period: every one of them refuses it.
void register_top_ups(tl::db::ProcRegistry& r);

}  // namespace tl::server::members
