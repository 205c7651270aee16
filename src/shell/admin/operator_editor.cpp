/*
 * Builds the operator dialog and turns what is typed and picked in it into one insert or update on
 * csys_user. The constructor makes the boxes; the first show fills the lists and, for an existing
 * operator, the fields. Saving resolves the two picked names to keys, runs the checks and hands
 * the code and keys to store(). An empty edit_user_id_ means a new operator throughout and decides
 * the password rule, the uniqueness query and the statement. The checks count on refuse() not
 * returning, since the save would otherwise go on.
 */
#include "shell/admin/operator_editor.h"

#include "platform/db/column_types.h"
#include "platform/db/connection.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "shell/admin/role_window.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/password_hash.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tl::shell {

namespace {

// What the box holds, an empty box giving the empty text rather than a null.
QString typed(const QLineEdit* box) { return box->text().isNull() ? QStringLiteral("") : box->text(); }

}  // namespace

Tfrm_csys_user_edit::Tfrm_csys_user_edit(QWidget* owner, const QString& edit_user_id, std::function<void()> saved)
    : EditorDialog(owner, QStringLiteral("frm_csys_user_edit"), QStringLiteral("操作员编辑")),
      edit_user_id_(edit_user_id), saved_(std::move(saved)) {
    // Registered here but run on the first show, by which time the boxes it fills, created further
    // down, exist.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    usercode_ = addField(QStringLiteral("操作员编码："), new QLineEdit, "Edit_usercode");
    usercode_->setMaxLength(20);
    username_ = addField(QStringLiteral("操作员名称："), new QLineEdit, "Edit_username");
    username_->setMaxLength(50);
    password_ = addField(QStringLiteral("操作员密码："), new QLineEdit, "Edit_password");
    password_->setEchoMode(QLineEdit::Password);
    if (!edit_user_id_.isEmpty()) password_->setPlaceholderText(QStringLiteral("不录入则保留原密码"));
    outlet_ = picker(QStringLiteral("单位名称："), "combox_wd");
    role_ = picker(QStringLiteral("角色名称："), "combox_role");
    auto* state = new QGroupBox(QStringLiteral("是否使用"), this);
    state->setObjectName("gb_bit_en");
    enabled_ = new QRadioButton(QStringLiteral("使用"), state);
    enabled_->setObjectName("rb_use");
    // A new operator starts enabled. The two buttons share one parent and so exclude each other,
    // which lets store() read the state from enabled_ alone.
    enabled_->setChecked(true);
    disabled_ = new QRadioButton(QStringLiteral("停用"), state);
    disabled_->setObjectName("rb_stop");
    auto* states = new QHBoxLayout(state);
    states->addWidget(enabled_);
    states->addWidget(disabled_);
    addWide(state);
    addDefaultButton(QStringLiteral("保存"), "btn_ok", [this] { Action_okExecute(); });
    addCancelButton();
}

// Outlet and role are only picked from their lists; typing is swallowed, yet the box
// can show a role that the list no longer offers.
QComboBox* Tfrm_csys_user_edit::picker(const QString& label, const QString& objectName) {
    auto* box = addField(label, new QComboBox, objectName);
    // An editable combo box takes a text through setEditText() and gives it back from
    // currentText(), so a name missing from the list can be shown and later resolved to its key.
    box->setEditable(true);
    box->lineEdit()->setReadOnly(true);
    return box;
}

void Tfrm_csys_user_edit::Action_showExecute() {
    fill_combo(*outlet_, "select caption as name from csys_wd order by code");
    fill_combo(*role_, "select name from csys_role where bit_en=1 order by autoid");
    // Clears an entry that filling may have selected, so a new operator has no outlet or role
    // until one is picked. This has to come before showOperator(), whose texts it would wipe.
    outlet_->setCurrentIndex(-1);
    role_->setCurrentIndex(-1);
    if (!edit_user_id_.isEmpty()) showOperator();
}

// The operator's fields; never the password.
void Tfrm_csys_user_edit::showOperator() {
    Dataset& row = *DM->ADOQ_pub3;
    row.open("select usercode,username,wid,roleid,bit_en from csys_user where autoid=?", {edit_user_id_});
    usercode_->setText(row.field("usercode").asString());
    username_->setText(row.field("username").asString());
    (row.field("bit_en").asInt() == 1 ? enabled_ : disabled_)->setChecked(true);
    const QString wid = row.field("wid").asString();
    const QString roleid = row.field("roleid").asString();
    // The lookups go by key and do not ask for bit_en, so a disabled role, which the list leaves
    // out, still shows its name.
    outlet_->setEditText(query_value("select caption as zhi from csys_wd where autoid=?", {wid}));
    role_->setEditText(query_value("select name as zhi from csys_role where autoid=?", {roleid}));
}

void Tfrm_csys_user_edit::Action_okExecute() {
    statusLabel()->hide();
    // The trimmed code is both checked and stored: " A01 " is compared and saved as "A01".
    const QString code = usercode_->text().trimmed();
    if (code.isEmpty()) refuse(QStringLiteral("操作员编码不能为空，请重新录入！"));
    const Choice choice = checkedChoice();
    checkSystemOperator(choice);
    checkCodeFree(code);
    if (edit_user_id_.isEmpty() && password_->text().isEmpty()) refuse(QStringLiteral("操作员密码不能为空，请重新录入！"));
    store(code, choice);
    if (saved_) saved_();
}

// One statement: the new operator, or the operator's columns, the password among them
// only when one is typed.
void Tfrm_csys_user_edit::store(const QString& code, const Choice& choice) {
    QStringList columns{"usercode", "username", "wid", "roleid", "bit_en"};
    QVariantList values{code, typed(username_), choice.wid, choice.roleid, enabled_->isChecked() ? 1 : 0};
    // The password is hashed as typed, blanks included. An empty box leaves the column out of the
    // update; an insert does not get here with one, as Action_okExecute() refuses it.
    if (!password_->text().isEmpty()) {
        columns << "password";
        values << hash_password(password_->text());
    }
    try {
        values = tl::db::fitToTable(*DM->adoc_main, QStringLiteral("csys_user"), columns, values);
    } catch (const tl::db::DbError& e) {
        refuse(e.text());
    }
    if (edit_user_id_.isEmpty()) {
        const QStringList marks(columns.size(), QStringLiteral("?"));
        confirm_and_exec("insert into csys_user(" + columns.join(',') + ") values(" + marks.join(',') + ")", values);
    } else {
        // Without a new password this gives "usercode=?,username=?,wid=?,roleid=?,bit_en=?" and
        // six values. The key is appended after fitToTable(), which needs columns and values to
        // match, and must come last for the where clause.
        confirm_and_exec("update csys_user set " + columns.join("=?,") + "=? where autoid=?", values << edit_user_id_);
    }
}

// The outlet and the role picked, as keys.
Tfrm_csys_user_edit::Choice Tfrm_csys_user_edit::checkedChoice() {
    const QString outlet = outlet_->currentText();
    const QString wid = outlet.isEmpty() ? QString() : query_value("select autoid as zhi from csys_wd where caption=?", {outlet});
    if (wid.isEmpty()) refuse(QStringLiteral("单位名称不能为空，请重新选择！"));
    const QString role = role_->currentText();
    // The name is looked up without regard to bit_en, so an operator whose role has since been
    // disabled can be saved unchanged. A name that yields no key is refused like an empty box.
    const QString roleid = role.isEmpty() ? QString() : query_value("select autoid as zhi from csys_role where name=?", {role});
    if (roleid.isEmpty()) refuse(QStringLiteral("角色名称不能为空，请重新选择！"));
    return {wid, roleid};
}

void Tfrm_csys_user_edit::checkSystemOperator(const Choice& choice) {
    if (edit_user_id_ != kSystemOperatorId) return;
    if (choice.roleid != kSystemRoleId || !enabled_->isChecked()) refuse(QStringLiteral("本数据是系统数据，不能修改！"));
}

// No other operator may have the code, whether adding or changing.
void Tfrm_csys_user_edit::checkCodeFree(const QString& code) {
    // An operator being changed must not collide with its own row: operator 7 keeping its code
    // counts the rows other than 7 and gets "0". A new operator has no row yet, so -1 stands in
    // for the key.
    const QVariant self = edit_user_id_.isEmpty() ? QVariant(-1) : QVariant(edit_user_id_);
    if (query_value("select count(1) as zhi from csys_user where usercode=? and autoid<>?", {code, self}) != "0")
        refuse(QStringLiteral("用户编码已经存在，请重新录入！"));
}

}  // namespace tl::shell
