/*
 * Lists the operators and starts the work on them: the editor for adding and changing, a guarded
 * delete for removing. Both act on the current row of DM->adoq_csys_user, the dataset that
 * Action_activeExecute() opens for the grid. That method also runs after a save in the editor and
 * after the delete, so the list follows the table, and each run writes a log row.
 */
#include "shell/admin/operator_window.h"

#include "platform/ui/first_show.h"
#include "platform/ui/messages.h"
#include "shell/admin/operator_editor.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/operation_log.h"
#include "shell/references.h"

namespace tl::shell {

QPointer<Tfrm_csys_user> frm_csys_user;

namespace {

// The system operator, who keeps the system role and cannot be deleted or disabled.
const QString kSystemOperator = QStringLiteral("0");

// Every operator whose outlet, role and state have their rows; the password column is
// left out on purpose.
const char* kOperatorsSql =
    "select U.autoid,U.usercode,U.username,U.wid,U.roleid,U.bit_en,W.name wd,E.bit_name,R.name rolename "
    "from csys_user U,czl_bit_en E,csys_wd W,csys_role R "
    "where U.wid=W.autoid and U.bit_en=E.bit_en and U.roleid=R.autoid order by U.autoid";

}  // namespace

Tfrm_csys_user::Tfrm_csys_user(QWidget* owner)
    : ListWindow(owner, QStringLiteral("frm_csys_user"), QStringLiteral("操作员设置"), {640, 420}) {
    // The rows are read on the first show, after the constructor has set up columns and actions.
    tl::ui::on_first_show(this, [this] { Action_activeExecute(); });
    actions()->add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    actions()->add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    actions()->add("Action_edit", QStringLiteral("修改[&S]"), [this] { Action_editExecute(); });
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    setColumns({{"usercode", QStringLiteral("操作员编号"), 90},
                {"username", QStringLiteral("操作员名称"), 110},
                {"wd", QStringLiteral("单位"), 140},
                {"rolename", QStringLiteral("角色"), 110},
                {"bit_name", QStringLiteral("有效"), 60},
                {"autoid", "autoid", 0, false}});
    setStriped(sys_bit_2);
    setTitleSort(true);
    setEnterMovesColumn(true);
    onRowDoubleClicked(QStringLiteral("Action_edit"));
    DM->adoq_csys_user->setReadOnly(true);
}

void Tfrm_csys_user::Action_activeExecute() {
    showRows(*DM->adoq_csys_user, kOperatorsSql);
    write_log(QStringLiteral("操作人员"));
}

void Tfrm_csys_user::Action_addExecute() { runEditor(QString()); }

void Tfrm_csys_user::Action_editExecute() {
    // Without an open dataset or a current row there is no key to pass. An empty key would open
    // the editor for a new operator instead.
    const Dataset& users = *DM->adoq_csys_user;
    if (users.isOpen() && users.recNo() >= 0) runEditor(users.field("autoid").asString());
}

void Tfrm_csys_user::runEditor(const QString& edit_user_id) {
    // The editor stays open after a save, so the list is read again behind it through this
    // callback and not after exec(). The editor keeps its own copy of the key, which the reload
    // does not touch.
    Tfrm_csys_user_edit editor(this, edit_user_id, [this] { Action_activeExecute(); });
    editor.exec();
}

void Tfrm_csys_user::Action_delExecute() {
    const Dataset& users = *DM->adoq_csys_user;
    if (!users.isOpen() || users.recNo() < 0) return;
    // The key is taken once, so the checks and the delete below all concern the same operator.
    const QString id = users.field("autoid").asString();
    if (id == kSystemOperator) {
        tl::ui::show_message(QStringLiteral("本数据是系统数据，不能删除！"), tl::ui::kTitleTip, tl::ui::Icon::Warning);
        return;
    }
    if (row_in_use("csys_user", id.toLongLong())) {
        tl::ui::show_message(QStringLiteral("本数据已经使用，不能删除！"), tl::ui::kTitleTip, tl::ui::Icon::Warning);
        return;
    }
    confirm_and_exec("delete from csys_user where autoid=?", {id});
    Action_activeExecute();
}

}  // namespace tl::shell
