#pragma once
// The outlets (网点, 单位 on screen), csys_wd: the organisational tree of the account set.
// Operators, employees and documents belong to one; an outlet may have warehouses of
// its own (zl_wdck, outlet_warehouses.h).
#include "shell/tree/tree_list_window.h"

#include <QPointer>

namespace tl::shell {

// "单位设置": the outlet tree with its editor "单位信息编辑" (code, name, mnemonic, state
// and eight detail boxes) and "归属仓库". Writes the log row "单位信息" on every show and
// reload.
class Tfrm_csys_wd : public TreeListWindow {
    Q_OBJECT
public:
    explicit Tfrm_csys_wd(QWidget* owner);
};

extern QPointer<Tfrm_csys_wd> frm_csys_wd;

// The outlets' tree-list descriptor.
const TreeListKind& outlet_tree_kind();

}  // namespace tl::shell
