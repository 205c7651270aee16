/*
 * Asks for a new account set's name and database and shows the server beside them. The confirm
 * button hands the trimmed entries to the catalog's check; an empty answer accepts the dialog,
 * otherwise the answer is shown and the entries stay for correction. Nothing is created here: the
 * names are there to be read after acceptance.
 */
#include "bookwarden/new_set_dialog.h"

#include "bookwarden/bookwarden_dm.h"
#include "bookwarden/dialog_parts.h"
#include "bookwarden/server_connection.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/messages.h"
#include "server/account_sets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace tl::bookwarden {

TFrm_newzt::TFrm_newzt(QWidget* owner) : QDialog(owner) {
    setObjectName("Frm_newzt");
    setWindowTitle("新建帐套");
    zt_ = new QLineEdit(this);
    zt_->setObjectName("DBEdit1");
    zt_->setMaxLength(20);
    db_ = new QLineEdit(this);
    db_->setObjectName("DBEdit2");
    // Without a data module or a catalog the server field stays empty, as there is no connection
    // to name.
    server_ =
        new QLineEdit(DM && DM->catalog ? tl::server::catalog_server_name(DM->catalog->server()) : QString(), this);
    server_->setObjectName("DBEdit3");
    server_->setReadOnly(true);  // a set lives on the server this program is connected to
    auto* form = new QFormLayout;
    form->addRow("&A.帐套名称：", zt_);
    form->addRow("&B.数据库名称：", db_);
    form->addRow("&C.服务器名称：", server_);
    auto* buttons = new QHBoxLayout;
    add_button(this, buttons, "BitBtn_ok", "确定(&O)", [this] { BitBtn_okClick(); });
    add_button(this, buttons, "BitBtn_cancel", "取消(&C)", [this] { reject(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    tl::ui::EnterMovesFocus::install(this);
}

// Both getters trim, so the text that was checked is the text read after acceptance.
QString TFrm_newzt::ztName() const { return zt_->text().trimmed(); }
QString TFrm_newzt::dbName() const { return db_->text().trimmed(); }

void TFrm_newzt::BitBtn_okClick() {
    const QString refusal = DM->catalog->refusal(ztName(), dbName());
    if (refusal.isEmpty()) return accept();
    tl::ui::show_message(refusal, kTitle, tl::ui::Icon::Information, this);
}

}  // namespace tl::bookwarden
