// A window opened in the main window's host, brought forward there again or back on top once
// a window over it closed, takes the operator's keys into a field of its own, as a window of
// its own does when activated: the field it had, else the one it chose on opening, else the
// first in its tab order.
#include "platform/ui/forms.h"
#include "platform/ui/mdi_host.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"
#include "window_walk.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

std::string named(const QWidget* w) {
    if (!w) return "no control";
    return w->metaObject()->className() + std::string(" ") + w->objectName().toStdString();
}

// A control of `window` the operator can type into now.
bool takes_keys(const QWidget* window, const QWidget* w) {
    return w && window->isAncestorOf(w) && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// Another child of the host, opened over the window with the focus in its own field.
class Over {
public:
    Over() {
        window_->setCentralWidget(new QLineEdit);
        tl::ui::detail::show_new_window(window_);
        QApplication::processEvents();
    }
    ~Over() {
        if (window_) window_->close();
        QApplication::processEvents();
    }

private:
    QPointer<tl::ui::MdiChildWindow> window_ = new tl::ui::MdiChildWindow;
};

// Whether `window` has a control that Tab reaches (a frame still to be filled has none).
bool has_a_field(const QWidget* window) {
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    return std::any_of(controls.cbegin(), controls.cend(), [window](const QWidget* w) {
        return takes_keys(window, w) && (w->focusPolicy() & Qt::TabFocus);
    });
}

}  // namespace

class HostFocus : public tl::test::RegisteredWindowsTest {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        main_.setCentralWidget(new tl::ui::MdiHost);
        main_.show();
        activateMain();
    }

    // The main window active, as the window manager makes it again once a dialog of its closes.
    void activateMain() {
        main_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
    }

    QMainWindow main_;
};

// In a host whose children are maximised the host hides and shows a child's frame as it
// maximises it, which moves the focus on; a window starts where it does in a plain host.
TEST_P(HostFocus, EveryWindowInTheHostTakesKeysInAFieldOfItsOwnAndKeepsItWhenItComesBack) {
    QHash<QString, std::string> startsIn;  // in a plain host
    for (const bool maximisedHost : {false, true}) {
        SCOPED_TRACE(maximisedHost ? "maximised" : "plain");
        QPointer<tl::ui::MdiChildWindow> maximised;
        if (maximisedHost) maximised = tl::test::show_maximised_child();
        int inHost = 0;
        walkWindows([&](const QString& cls, QWidget* window) {
            auto* child = qobject_cast<tl::ui::MdiChildWindow*>(window);
            if (!child || !child->subWindow() || !has_a_field(window)) return;  // a dialog of its own, a bare frame
            ++inHost;
            activateMain();
            QWidget* opened = QApplication::focusWidget();
            EXPECT_TRUE(takes_keys(window, opened))
                << cls.toStdString() << " opened with the focus on " << named(opened);
            if (!maximisedHost) startsIn[cls] = named(opened);
            else EXPECT_EQ(named(opened), startsIn.value(cls)) << cls.toStdString();
            { Over closed; }
            EXPECT_EQ(QApplication::focusWidget(), opened)
                << cls.toStdString() << " back from a window closed over it with the focus on "
                << named(QApplication::focusWidget());
            Over over;
            EXPECT_FALSE(window->isAncestorOf(QApplication::focusWidget()));
            tl::ui::bring_to_front(window);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), opened)
                << cls.toStdString() << " brought back with the focus on " << named(QApplication::focusWidget());
        });
        EXPECT_GT(inHost, 50);
        if (maximised) maximised->close();
    }
}

// Where each window starts, and where Enter there takes the operator: its partner first.
struct FirstField {
    const char* window;
    const char* partner;
    const char* next;
};

TEST_P(HostFocus, DocumentsStartInTheirPartnerWhereDownPicksAndEnterMovesOn) {
    const FirstField cases[] = {{"Tfrm_a_fykz_zhu", "combox_kid", "combox_zhid"},
                                {"Tfrm_jxc_cg_rk_zhu", "combox_kid", "edit_lxr"}};
    insertRow("zl_qy_kehu", {{"K_code", "K01"}, {"K_name", "华南商行"}, {"qyid", 1}});
    insertRow("zl_qy_gys", {{"K_code", "G01"}, {"K_name", "东方纸业"}, {"qyid", 1}});
    for (const FirstField& c : cases) {
        SCOPED_TRACE(c.window);
        QWidget* window = tl::shell::open_registered_window(c.window, &main_);
        ASSERT_NE(window, nullptr);
        tl::test::work_with_keys(window, [&] {
            tl::test::ScriptedMessages silent;
            silent.strict = true;
            auto* partner = window->findChild<QComboBox*>(c.partner);
            EXPECT_EQ(QApplication::focusWidget(), partner) << named(QApplication::focusWidget());
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_FALSE(partner->currentText().isEmpty());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QWidget* next = QApplication::focusWidget();
            EXPECT_EQ(named(next), named(window->findChild<QWidget*>(c.next)));
            Over over;
            tl::ui::bring_to_front(window);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), next);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, HostFocus, ::testing::Values(tl::db::Engine::Sqlite, tl::db::Engine::Postgres),
                         tl::test::engine_name);
