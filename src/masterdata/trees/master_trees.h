#pragma once
// The list windows of the four tree-structured master lists, each the tree-list pattern
// (shell/tree/) over its descriptor (tree_kinds.h), opened from the main menu once per
// program through its instance variable.
#include "shell/tree/tree_list_window.h"

#include <QPointer>

namespace tl::masterdata {

// "货品类别", editor "货品类别编辑".
class Tfrm_zl_h_kind : public tl::shell::TreeListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_h_kind(QWidget* owner);
};

// "往来单位类别", editor "往来单位类别".
class Tfrm_zl_qy : public tl::shell::TreeListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_qy(QWidget* owner);
};

// "收入支出类别", editor "收入支出类别".
class Tfrm_zl_shzhi : public tl::shell::TreeListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_shzhi(QWidget* owner);
};

// "其他款项类别", editor "其他款项类别编辑".
class Tfrm_zl_qtkx : public tl::shell::TreeListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_qtkx(QWidget* owner);
};

extern QPointer<Tfrm_zl_h_kind> frm_zl_h_kind;
extern QPointer<Tfrm_zl_qy> frm_zl_qy;
extern QPointer<Tfrm_zl_shzhi> frm_zl_shzhi;
extern QPointer<Tfrm_zl_qtkx> frm_zl_qtkx;

}  // namespace tl::masterdata
