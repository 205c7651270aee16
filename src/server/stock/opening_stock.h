#pragma once
// Opening stock (jxc_kucun_csh): the stock on hand when the system is taken into use, one
// row per goods item, warehouse and attribute, each row one batch of the stock ledger.
#include "platform/db/procedures.h"

namespace tl::server::stock {

// The refusal of a change or delete of a row whose batch has been drawn on.
inline const QString kOpeningStockUsed = QStringLiteral("本数据已经被销售，无法反审核。");
// The refusal of a second row for one goods item, warehouse and attribute.
inline const QString kOpeningStockTwice = QStringLiteral("保存失败，仓库，属性，货品 相同的信息已经录入过了");

// jxc_kucun_csh_save(dh, rq, hid, ckid, hkid, jy_hjid, h_sl, h_dj, h_je, h_pihao, h_scrq,
// h_yxrq, wid, uid, my_head, jy_h_bv, jy_h_dj, jy_h_sl, orderid) and jxc_kucun_csh_del(autoid);
// the opening rows join the period close.
void register_opening_stock(tl::db::ProcRegistry& r);

}  // namespace tl::server::stock
