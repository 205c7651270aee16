/*
 * Builds the About box at a fixed size in code and fills in its version text and picture when it
 * is shown. The licence button opens a second modal window on top of it, while the default button
 * closes the box.
 */
#include "shell/about.h"

#include "shell/contexts.h"
#include "shell/picture_file.h"
#include "shell/readme_viewer.h"

#include <QLabel>
#include <QPushButton>

namespace tl::shell {

QPointer<Tfrm_abort> frm_abort;

Tfrm_abort::Tfrm_abort(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("frm_abort");
    setWindowTitle("关于...");
    setFixedSize(495, 330);
    picture_ = new QLabel(this);
    picture_->setObjectName("Image1");
    // Takes the dialog's size, so it must follow setFixedSize. Being created first, the picture
    // lies beneath the label and buttons added later.
    picture_->setGeometry(rect());
    picture_->setScaledContents(true);
    lb_banben_ = new QLabel(this);
    lb_banben_->setObjectName("lb_banben");
    lb_banben_->setGeometry(24, 200, 447, 28);
    QFont f = lb_banben_->font();
    f.setPixelSize(16);
    lb_banben_->setFont(f);
    lb_banben_->setStyleSheet("color: olive;");
    auto* licence = new QPushButton("查看最终用户许可协议", this);
    licence->setObjectName("bt_readme");
    licence->setGeometry(24, 270, 200, 30);
    licence->setStyleSheet("color: blue;");
    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("bt_ok");
    ok->setGeometry(380, 270, 90, 30);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(licence, &QPushButton::clicked, this, &Tfrm_abort::show_licence);
}

void Tfrm_abort::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Read at show time instead of in the constructor, so values set after the box was created
    // still appear.
    lb_banben_->setText("【" + sys_banben + sys_hangye + "】");
    picture_->setPixmap(load_program_picture(sys_url2));
}

void Tfrm_abort::show_licence() {
    frm_readme = new Tfrm_readme(this);
    // Blocks until the viewer closes; deleting it afterwards keeps viewers from piling up as
    // children of this dialog.
    frm_readme->exec();
    delete frm_readme.data();
}

}  // namespace tl::shell
