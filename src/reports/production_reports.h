#pragma once
// The production report windows: 领用报表, 退还报表, 组装拆卸报表 and 产品入仓报表.

namespace tl::reports {

void register_production_reports();

}  // namespace tl::reports
