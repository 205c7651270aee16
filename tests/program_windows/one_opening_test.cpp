// A window's show action, and the log row it writes, run once for each opening: in a host
// whose other child is maximised, every registered window that opens in the host is
// restored, maximised again, minimised, brought back and has another child opened over it
// and closed, and writes no log row past those of its opening.
#include "platform/ui/forms.h"
#include "platform/ui/mdi_host.h"
#include "shell/dm.h"
#include "window_walk.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

qint64 log_rows() { return tl::shell::DM->adoc_main->scalar("select count(*) from csys_log").toLongLong(); }

// What the host does to a child while it stays open.
void move_about(tl::ui::MdiChildWindow& window) {
    QMdiSubWindow* frame = window.subWindow();
    frame->showNormal();
    QApplication::processEvents();
    frame->showMaximized();
    QApplication::processEvents();
    frame->showMinimized();
    QApplication::processEvents();
    tl::ui::bring_to_front(&window);
    QApplication::processEvents();
    QPointer<tl::ui::MdiChildWindow> over = new tl::ui::MdiChildWindow;
    over->show();
    over->subWindow()->showMaximized();
    QApplication::processEvents();
    over->close();
    QApplication::processEvents();
}

}  // namespace

class OneOpening : public tl::test::RegisteredWindowsTest {};

TEST_P(OneOpening, AWindowRunsItsShowActionAndWritesItsLogRowOncePerOpening) {
    QMainWindow main;
    auto* host = new tl::ui::MdiHost(&main);
    main.setCentralWidget(host);
    main.show();
    tl::test::show_other_child(tl::test::HostState::Maximised);
    int inHost = 0;
    walkWindows([&](const QString& cls, QWidget* window) {
        auto* child = qobject_cast<tl::ui::MdiChildWindow*>(window);
        if (!child || !child->subWindow()) return;  // a dialog: shown once, for its one opening
        ++inHost;
        QApplication::processEvents();
        const qint64 opened = log_rows();
        move_about(*child);
        EXPECT_EQ(log_rows(), opened) << cls.toStdString() << " wrote log rows again while open";
    });
    EXPECT_GT(inHost, 50);
}

INSTANTIATE_TEST_SUITE_P(Engines, OneOpening, ::testing::Values(tl::db::Engine::Sqlite, tl::db::Engine::Postgres),
                         tl::test::engine_name);
