#pragma once
#include "platform/ui/list_window.h"

#include <QPointer>

namespace tl::shell {

// "操作员设置": the operators of the account set (csys_user) with their outlet, role and
// state. No password, hash or salt is read into the list, so none can be shown,
// exported or printed.
class Tfrm_csys_user : public tl::ui::ListWindow {
    Q_OBJECT
public:
    explicit Tfrm_csys_user(QWidget* owner);

    // Show and refresh: reads the operators and logs "操作人员".
    void Action_activeExecute();
    // 增加[&A]: the editor for a new operator.
    void Action_addExecute();
    // 修改[&S] (and a double click): the editor for the current operator.
    void Action_editExecute();
    // 删除[&D]: deletes the current operator unless it is the system operator or in use.
    void Action_delExecute();

private:
    // Runs the editor modally on this operator (empty: a new one).
    void runEditor(const QString& edit_user_id);
};

extern QPointer<Tfrm_csys_user> frm_csys_user;

}  // namespace tl::shell
