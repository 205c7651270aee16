#pragma once
// zl_hp_gz_save(uid, autoid, gz_lr_bv, gz_sl_tc, gz_jg_base, gz_jg_bv, gz_jg_g_bv,
// gz_jg_d_bv): the six commission parameters of one goods item, written for an operator
// whose role may edit; every other column of the item stays as it was.
#include "platform/db/procedures.h"

#include <QStringList>

namespace tl::server::pos {

// The commission columns of zl_hp, in the order the save takes them.
const QStringList& commission_columns();

void register_commission(tl::db::ProcRegistry& r);

}  // namespace tl::server::pos
