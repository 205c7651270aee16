/*
 * Puts up a small notice window while blocking work runs and takes it down afterwards. BusyPicture
 * counts the open scopes in g_depth: the first creates the window, the last deletes it, and
 * frm_gundongtiao tells both whether it still exists.
 */
#include "shell/busy_picture.h"

#include "platform/db/dataset.h"
#include "shell/picture_file.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace tl::shell {

QPointer<Tfrm_gundongtiao> frm_gundongtiao;

namespace {
int g_depth = 0;
}

Tfrm_gundongtiao::Tfrm_gundongtiao()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frm_gundongtiao");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_StyledBackground);
    // The 4 leaves 2 pixels of border on each side; inside, the text of 33 and the picture of 17
    // fill the height of 50.
    setFixedSize(218 + 4, 50 + 4);
    setStyleSheet("#frm_gundongtiao { border: 2px solid palette(dark); }");
    auto* text = new QLabel("正在加载数据，请等待......", this);
    text->setObjectName("Panel1");
    text->setGeometry(2, 2, 218, 33);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet("color: navy;");
    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    picture->setGeometry(2, 35, 218, 17);
    picture->setScaledContents(true);
    picture->setPixmap(load_program_picture("pic/load.jpg"));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

BusyPicture::BusyPicture() {
    // A nested scope that finds the window already gone makes a new one.
    if (g_depth++ > 0 && frm_gundongtiao) return;
    frm_gundongtiao = new Tfrm_gundongtiao();
    frm_gundongtiao->show();
    // Paints at once, because the blocked thread would not get back to the event loop before the
    // work ends.
    frm_gundongtiao->repaint();
}

BusyPicture::~BusyPicture() {
    if (--g_depth > 0 || !frm_gundongtiao) return;
    delete frm_gundongtiao.data();
}

void open_with_busy_picture(tl::db::Dataset& ds) {
    BusyPicture busy;
    ds.open();
}

}  // namespace tl::shell
