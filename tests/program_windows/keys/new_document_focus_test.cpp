// 增加 starts a new document where the window starts one when it opens: the operator who
// presses it from the lines types the partner next, not a goods code into the empty grid;
// in a window of its own and in a host whose windows are maximised.
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <functional>
#include <memory>

namespace {

int checked = 0;

// Whether `act` shows a window besides `window` (an editor that 增加 opens): of its own, modal
// or not, or in the host; whatever closes it again.
bool shows_another_window(QWidget* window, const std::function<void()>& act) {
    struct Watcher : QObject {
        QWidget* window = nullptr;
        bool seen = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* w = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show && w && w != window && !w->isAncestorOf(window) &&
                ((w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) ||
                 qobject_cast<tl::ui::MdiChildWindow*>(w)))
                seen = true;
            return false;
        }
    } watcher;
    watcher.window = window;
    qApp->installEventFilter(&watcher);
    act();
    tl::test::settle();
    qApp->removeEventFilter(&watcher);
    return watcher.seen;
}

void check_new_document_focus(const QString& cls, QWidget* window) {
    tl::test::work_with_keys(window, [&] {
        tl::test::settle();
        auto* add = window->findChild<QAction*>("Action_add");
        auto* grid = window->findChild<tl::ui::DataGrid*>("DBGridEh1");
        QWidget* opening = QApplication::focusWidget();
        if (!add || !add->isEnabled() || !grid || !grid->isVisible() || !opening || grid->isAncestorOf(opening) ||
            opening == grid)
            return;
        grid->setFocus();
        if (shows_another_window(window, [add] { add->trigger(); })) return;  // 增加 opened an editor
        ++checked;
        EXPECT_EQ(QApplication::focusWidget(), opening)
            << cls.toStdString() << ": opened in " << tl::test::control_name(opening) << ", after 增加 in "
            << tl::test::control_name(QApplication::focusWidget());
    });
}

}  // namespace

class NewDocumentFocus : public tl::test::RegisteredWindowsTest {};

TEST_P(NewDocumentFocus, AddStartsInTheFieldTheWindowOpensIn) {
    for (const bool inHost : {false, true}) {
        SCOPED_TRACE(inHost ? "among maximised windows" : "windows of their own");
        std::unique_ptr<QMainWindow> main;
        if (inHost) {
            main = std::make_unique<QMainWindow>();
            main->setCentralWidget(new tl::ui::MdiHost);
            main->show();
            tl::test::show_other_child(tl::test::HostState::Maximised);
        }
        checked = 0;
        walkWindows(check_new_document_focus);
        EXPECT_GE(checked, 25);  // every document window whose 增加 starts a new one in place
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, NewDocumentFocus, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
