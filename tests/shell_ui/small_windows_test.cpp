// The About box, the licence viewer and the busy picture.
#include "platform/db/error.h"
#include "shell/about.h"
#include "shell/busy_picture.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/readme_viewer.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace tl::shell;

class SmallWindows : public tl::test::ShellTest {};

TEST_P(SmallWindows, AboutBoxShowsVersionPictureAndLicence) {
    // These values are set before the box is built. The label joins the first two inside brackets:
    // "V1.0" and "通用版" give 【V1.0通用版】.
    sys_banben = "V1.0";
    sys_hangye = "通用版";
    sys_url2 = "pic/about.jpg";
    Tfrm_abort box;
    box.show();
    EXPECT_EQ(box.windowTitle(), "关于...");
    EXPECT_EQ(box.size(), QSize(495, 330));
    EXPECT_EQ(box.findChild<QLabel*>("lb_banben")->text(), "【V1.0通用版】");
    EXPECT_FALSE(box.findChild<QLabel*>("Image1")->pixmap().isNull());
    QString licence;
    // The click below returns only once the licence viewer is closed, so its text has to be read,
    // and the viewer closed, from a timer set beforehand.
    QTimer::singleShot(0, [&] {
        licence = frm_readme ? frm_readme->text() : QString();
        if (frm_readme) frm_readme->close();
    });
    box.findChild<QPushButton*>("bt_readme")->click();
    EXPECT_TRUE(licence.startsWith("Tradeloom 进销存管理系统\n最终用户许可协议"));
    EXPECT_TRUE(frm_readme.isNull());
}

TEST_P(SmallWindows, MissingFilesAreReportedAndTheWindowsStillOpen) {
    sys_url2 = "pic/none.jpg";
    QFile::remove(programDir.path() + "/readme.txt");
    tl::test::ScriptedMessages script;
    Tfrm_abort box;
    box.show();
    Tfrm_readme viewer;
    // The viewer is never shown, yet its message is already there: it reads the file while being
    // built. The order of the two messages follows the order in which the windows were made.
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_TRUE(script.shown()[0].text.contains("pic/none.jpg"));
    EXPECT_TRUE(script.shown()[1].text.contains("readme.txt"));
    EXPECT_TRUE(box.findChild<QLabel*>("Image1")->pixmap().isNull());
    EXPECT_TRUE(viewer.text().isEmpty());
}

TEST_P(SmallWindows, BusyPictureShowsWhileRowsLoadAndGoesAfterwardsEvenOnFailure) {
    bool shown_while_open = false;
    // The signal arrives while the rows are being opened, the only moment at which the picture can
    // be caught; before and after the call it does not exist.
    QObject::connect(dm->adoq_pub, &tl::db::Dataset::opened, [&] {
        shown_while_open = frm_gundongtiao && frm_gundongtiao->isVisible();
    });
    dm->adoq_pub->setSql("select * from csys_menu");
    open_with_busy_picture(*dm->adoq_pub);
    EXPECT_TRUE(shown_while_open);
    EXPECT_TRUE(frm_gundongtiao.isNull());
    dm->adoq_pub->setSql("select * from no_such_table");
    // The error must still reach the caller, and the picture must be gone by then, or it would
    // stay on top of whatever reports the failure.
    EXPECT_THROW(open_with_busy_picture(*dm->adoq_pub), tl::db::DbError);
    EXPECT_TRUE(frm_gundongtiao.isNull());
}

TEST_P(SmallWindows, NestedBusyScopesShareOnePicture) {
    BusyPicture outer;
    // The QPointer turns null if the picture is deleted, so it shows both that the inner scope
    // reuses the same object and that the end of the inner scope does not remove it.
    QPointer<Tfrm_gundongtiao> first = frm_gundongtiao;
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(first->findChild<QLabel*>("Panel1")->text(), "正在加载数据，请等待......");
    EXPECT_FALSE(first->findChild<QLabel*>("Image1")->pixmap().isNull());
    {
        BusyPicture inner;
        EXPECT_EQ(frm_gundongtiao, first);
    }
    EXPECT_FALSE(first.isNull());
}

TL_ENGINES(SmallWindows);
