/*
 * Builds the about dialog in code and opens the licence viewer from it. The object names are set
 * by hand, so code or styles that look widgets up by name depend on them.
 */
#include "bookwarden/about_box.h"

#include "shell/readme_viewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tl::bookwarden {

TFrm_system_About::TFrm_system_About(QWidget* owner) : QDialog(owner) {
    setObjectName("Frm_system_About");
    setWindowTitle("关于...");
    auto* text = new QLabel("帐套管理程序 Bookwarden", this);
    text->setObjectName("Label1");
    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("SpeedButton1");
    ok->setFlat(true);
    auto* licence = new QPushButton("查看最终用户许可协议", this);
    licence->setObjectName("SpeedButton2");
    licence->setFlat(true);
    licence->setStyleSheet("color: blue;");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(licence);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(licence, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
}

void TFrm_system_About::SpeedButton2Click() {
    // The viewer is modal: exec returns once it is closed, and only then is it deleted. Without
    // the delete each viewing would leave one more child window on this dialog until the dialog
    // itself goes.
    tl::shell::frm_readme = new tl::shell::Tfrm_readme(this);
    tl::shell::frm_readme->exec();
    delete tl::shell::frm_readme.data();
}

}  // namespace tl::bookwarden
