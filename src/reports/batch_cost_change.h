#pragma once
// 调价管理: the lines that brought stock in, each with its batch cost, and the dialog that
// gives the current row, or every row listed, a new batch cost (pici_tiaojia_pro).

namespace tl::reports {

// The window Tfrm_pici_tiaojia and its dialog Tfrm_pici_tiaojia_mx.
void register_batch_cost_change();

}  // namespace tl::reports
