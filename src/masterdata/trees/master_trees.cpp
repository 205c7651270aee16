/*
 * Gives four tree list windows their instance variables and constructors; each passes its own
 * descriptor to TreeListWindow, which supplies the behaviour, so differences between the lists
 * belong in the descriptors.
 */
#include "masterdata/trees/master_trees.h"

#include "masterdata/trees/tree_kinds.h"

namespace tl::masterdata {

QPointer<Tfrm_zl_h_kind> frm_zl_h_kind;
QPointer<Tfrm_zl_qy> frm_zl_qy;
QPointer<Tfrm_zl_shzhi> frm_zl_shzhi;
QPointer<Tfrm_zl_qtkx> frm_zl_qtkx;

Tfrm_zl_h_kind::Tfrm_zl_h_kind(QWidget* owner) : TreeListWindow(owner, goods_category_kind()) {}

Tfrm_zl_qy::Tfrm_zl_qy(QWidget* owner) : TreeListWindow(owner, partner_class_kind()) {}

Tfrm_zl_shzhi::Tfrm_zl_shzhi(QWidget* owner) : TreeListWindow(owner, income_expense_kind()) {}

Tfrm_zl_qtkx::Tfrm_zl_qtkx(QWidget* owner) : TreeListWindow(owner, other_fund_kind()) {}

}  // namespace tl::masterdata
