#pragma once
// "选择领用单": the material return's picker of the issues it takes its lines from.
namespace tl::production {

void register_production_pickers();

}  // namespace tl::production
