/*
 * Lets the operator type a server, login and password and stores them in the configuration file.
 * The shared base builds the boxes and an empty button row, and the two derived dialogs add their
 * buttons and decide when to write. On 确定 both take the same path: boxes filled, connection tried,
 * file written, so a refusal at any step leaves the file as it was. The first-start dialog then
 * closes with accept, while the settings dialog stays open.
 */
#include "bookwarden/server_dialogs.h"

#include "bookwarden/server_connection.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/guarded.h"
#include "platform/ui/ini_file.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tl::bookwarden {

namespace {

// The configuration dialogs' boxes carry the configuration's title.
void setup_tip(const QString& text, QWidget* parent) {
    tl::ui::show_message(text, kProgramTitle, tl::ui::Icon::Information, parent);
}

// Why the typed settings do not connect; "" when they do.
QString refusal_of(const tl::shell::Config& config) {
    // Destroyed on return, so before the caller opens its message box.
    tl::ui::BusyCursor busy;
    try {
        test_server(config);
        return {};
    } catch (const tl::db::DbError& e) {
        return e.text();
    }
}

}  // namespace

ServerDialog::ServerDialog(QWidget* owner, const QString& objectName)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(objectName);
    setWindowTitle("服务器设置");
    auto* form = new QFormLayout;
    server_ = new QComboBox(this);
    server_->setObjectName("ComboBox_server");
    server_->setEditable(true);
    server_->addItems({"127.0.0.1", "sqlite"});
    user_ = new QLineEdit("sa", this);
    user_->setObjectName("edit_user");
    pass_ = new QLineEdit(this);
    pass_->setObjectName("edit_pass");
    pass_->setEchoMode(QLineEdit::Password);
    mdb_ = new QLineEdit("caiwu", this);
    mdb_->setObjectName("edit_mdb");
    mdb_->setReadOnly(true);
    // The box is in no layout, so without hide() Qt would show it with the dialog, at its top left
    // corner.
    mdb_->hide();
    form->addRow("请填入服务器：", server_);
    form->addRow("数据库用户：", user_);
    form->addRow("数据库密码：", pass_);
    buttons_ = new QWidget(this);
    // The row must exist by the end of this constructor, because the derived constructors call
    // add_button straight after it.
    new QHBoxLayout(buttons_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons_);
    tl::ui::EnterMovesFocus::install(this);
}

QPushButton* ServerDialog::add_button(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, buttons_);
    button->setObjectName(name);
    // A button in a QDialog is auto-default unless told otherwise, and Enter in an edit could then
    // press it.
    button->setAutoDefault(false);
    buttons_->layout()->addWidget(button);
    return button;
}

// The texts go on untrimmed; the sign-in compares login and password exactly with the stored ones.
tl::shell::Config ServerDialog::typed() const { return {server_->currentText(), user_->text(), pass_->text()}; }

// The embedded engine has no login, so only a database server needs a user.
bool ServerDialog::boxes_filled() {
    // The server comes first, since its text decides the engine on which the user check depends.
    if (server_->currentText().isEmpty()) setup_tip("服务器名不能为空", this);
    else if (user_->text().isEmpty() && server_settings(typed()).engine == tl::db::Engine::Postgres)
        setup_tip("数据库用户不能为空", this);
    else return true;
    return false;
}

TFrm_system_denglu_server::TFrm_system_denglu_server(QWidget* owner) : ServerDialog(owner, "Frm_system_denglu_server") {
    connect(add_button("BitBtn1", "确定"), &QPushButton::clicked, this, tl::ui::guarded([this] { BitBtn1Click(); }));
    connect(add_button("BitBtn2", "关闭"), &QPushButton::clicked, this, &QDialog::reject);
}

// The file is written only for settings that connect, so a failed try leaves no file.
void TFrm_system_denglu_server::BitBtn1Click() {
    // With a configuration file already present the click does nothing and the dialog stays open.
    if (QFile::exists(tl::shell::config_path())) return;
    if (!boxes_filled()) return;
    if (const QString why = refusal_of(typed()); !why.isEmpty())
        return setup_tip(tl::ui::with_reason("数据库密码或用户不正确。", why), this);
    setup_tip("设置成功。", this);
    tl::shell::write_config(typed());
    setup_tip("配置文件已创建。", this);
    accept();
}

Tfrm_server_set::Tfrm_server_set(QWidget* owner) : ServerDialog(owner, "frm_server_set") {
    connect(add_button("BitBtn1", "确定"), &QPushButton::clicked, this, tl::ui::guarded([this] { BitBtn1Click(); }));
    connect(add_button("Button1", "仅保存服务器项"), &QPushButton::clicked, this,
            tl::ui::guarded([this] { Button1Click(); }));
    connect(add_button("BitBtn2", "关闭"), &QPushButton::clicked, this, &QDialog::reject);
}

void Tfrm_server_set::showEvent(QShowEvent* e) {
    ServerDialog::showEvent(e);
    const QString path = tl::shell::config_path();
    if (!QFile::exists(path)) return;
    // Runs at each show event, so typing that was not saved is replaced by what the file holds.
    const auto stored = tl::shell::read_config();
    server_->setCurrentText(stored.server);
    user_->setText(stored.user);
    pass_->setText(stored.password);
    // typed() does not carry this entry, so it is read separately and kept only in the hidden box.
    const QString mdb = tl::ui::IniFile(path).readString("mdb", "mdb");
    mdb_->setText(mdb.isEmpty() ? QStringLiteral("caiwu") : mdb);
}

void Tfrm_server_set::BitBtn1Click() {
    if (!boxes_filled()) return;
    if (const QString why = refusal_of(typed()); !why.isEmpty())
        return setup_tip(tl::ui::with_reason("服务器，数据库名或密码等不对，请重新设置。", why), this);
    tl::shell::write_config(typed());
    setup_tip("设置成功。如无法登陆，请检查数据库密码是否正确", this);
}

void Tfrm_server_set::Button1Click() {
    // No connection is tried here, so a server that is away can be saved too; the stored login and
    // password are left alone.
    write_config_server(server_->currentText());
    setup_tip("保存成功", this);
}

}  // namespace tl::bookwarden
