#pragma once
#include "platform/ui/field_bindings.h"
#include "platform/ui/tool_window.h"

#include <QPointer>

class QCheckBox;

namespace tl::ui {
class DataGrid;
}

namespace tl::shell {

// The system role: keeps every right and its menu list, and is never deleted.
inline const QString kSystemRoleId = QStringLiteral("1");

// "角色管理": the roles of the account set (csys_role) with their action rights and
// their menu lists. The rights boxes and the menu list follow the current role row,
// however the operator reached it; the menu list is a local copy of csys_menu whose
// ticks are never written back to it. Rights are read at sign-in, so a changed role
// reaches its operators at their next sign-in.
class Tfrm_csys_role : public tl::ui::ToolWindow {
    Q_OBJECT
public:
    explicit Tfrm_csys_role(QWidget* owner);

    // Show and refresh: reads the roles and logs "角色管理".
    void Action_showExecute();
    // 增加[&A]: a new empty row; 保存 writes it.
    void Action_addExecute();
    // 删除[&D]: deletes the current role unless it is the system role or in use.
    void Action_delExecute();
    // 保存[&S]: writes the current row, then the ticked menu list of the role shown.
    void Action_saveExecute();
    // 全选[&L] / 全清[&Q]: ticks, respectively clears, every item of the local menu list.
    void Action_allExecute();
    void Action_noneExecute();

    // The autoid of the role whose menu list is shown; empty for none or a role not
    // yet written.
    QString menu_role_id() const { return menu_role_id_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildRoleGrid();
    QWidget* buildRights();
    QWidget* buildMenuGrid();
    void followCurrentRole();
    void showRights();
    void setRight(const QString& field, bool on);
    void tickAll(bool on);
    bool systemRoleShown() const;

    tl::ui::DataGrid* roles_;
    tl::ui::DataGrid* menus_;
    tl::ui::FieldBindings rights_;
    QList<QCheckBox*> rightBoxes_;
    QString menu_role_id_;
};

extern QPointer<Tfrm_csys_role> frm_csys_role;

}  // namespace tl::shell
