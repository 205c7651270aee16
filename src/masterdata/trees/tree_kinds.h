#pragma once
// The descriptors of the four tree-structured master lists (the tree-list pattern,
// shell/tree/): goods categories zl_h_kind, partner classes zl_qy, income and expense
// kinds zl_shzhi and other-fund kinds zl_qtkx.
#include "shell/tree/tree_list_window.h"

namespace tl::masterdata {

// "货品类别": codes the operator may change, a mnemonic of its own per category.
const tl::shell::TreeListKind& goods_category_kind();
// "往来单位类别": as the categories, and the side a class belongs to (供应商/客户),
// which a new class takes from the selected one.
const tl::shell::TreeListKind& partner_class_kind();
// "收入支出类别": fixed codes; a new kind starts with the selected kind's name, subject
// and side (收入/支出).
const tl::shell::TreeListKind& income_expense_kind();
// "其他款项类别": as the income and expense kinds, with 是否账户变化 for the side.
const tl::shell::TreeListKind& other_fund_kind();

}  // namespace tl::masterdata
