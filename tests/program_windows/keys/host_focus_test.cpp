// A window opened in the main window's host starts in the field it should, whether the host's
// other windows are normal, maximised or minimised: a box the operator types into, its text
// selected, its first condition where boxes stand over its list, never a tool button, a tab
// bar or nothing (and so does a window run as a dialog of its own, and every editor a list's
// 增加 opens). It takes the operator's keys into a field of its own
// whenever it comes back, as a window of its own does when activated: brought forward again,
// back on top once a window over it closed, maximised, restored or minimised by its own title
// bar, or reached with Ctrl+Tab: the field it had, else the one it started in.
#include "platform/ui/forms.h"
#include "platform/ui/mdi_host.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// A control of `window` the operator can type into now.
bool takes_keys(const QWidget* window, const QWidget* w) {
    return w && window->isAncestorOf(w) && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// The boxes of `window` the operator types into that stand over one of its grids or trees,
// where a list's conditions stand.
QStringList conditions_over_lists(QWidget* window) {
    QStringList over;
    const QList<QAbstractItemView*> lists = window->findChildren<QAbstractItemView*>();
    for (const QPointer<QWidget>& box : tl::test::typed_fields(window)) {
        const QRect at(box->mapToGlobal(QPoint()), box->size());
        if (std::any_of(lists.cbegin(), lists.cend(), [&at](const QAbstractItemView* list) {
                const QRect under(list->mapToGlobal(QPoint()), list->size());
                return list->isVisible() && at.bottom() < under.top() && at.left() < under.right() &&
                       under.left() < at.right();
            }))
            over << box->objectName();
    }
    return over;
}

bool in_a_list(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w)) return true;
    return false;
}

// The text box that `w` types through: itself, an editable combo's, a number box's; nullptr
// for a date box, which selects its first part itself, and for any other control.
const QLineEdit* typed_line(const QWidget* w) {
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->lineEdit();
    if (qobject_cast<const QAbstractSpinBox*>(w) && !qobject_cast<const QDateTimeEdit*>(w))
        return w->findChild<QLineEdit*>();
    return qobject_cast<const QLineEdit*>(w);
}

// What is wrong with a window that starts with the focus on `opened`: nothing where the
// operator's keys go into a control of it that takes them (a box with its text selected, so
// that a key typed replaces it), and into its list only where no condition box stands over it.
std::string wrong_start(QWidget* window, const QWidget* opened) {
    if (!takes_keys(window, opened) || qobject_cast<const QToolButton*>(opened) || qobject_cast<const QTabBar*>(opened))
        return "takes no keys";
    if (const QStringList over = conditions_over_lists(window); in_a_list(opened) && !over.isEmpty())
        return "is its list while " + over.join(u',').toStdString() + " stand over it";
    if (const QLineEdit* line = typed_line(opened); line && line->selectedText() != line->text())
        return "keeps its text \"" + line->text().toStdString() + "\" unselected";
    return {};
}

// Another child of the host, opened over the window with the focus in its own field.
class Over {
public:
    Over() {
        window_->setCentralWidget(new QLineEdit);
        tl::ui::detail::show_new_window(window_);
        tl::test::settle();
    }
    ~Over() {
        if (window_) window_->close();
        tl::test::settle();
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

// Presses an item of the frame's own menu ("最大化(&X)"), as its title bar's buttons do.
void press_in_frame(QMdiSubWindow* frame, const QString& item) {
    const QList<QAction*> items = frame->systemMenu()->actions();
    const auto found = std::find_if(items.cbegin(), items.cend(), [&](const QAction* a) {
        return a->text().startsWith(item + u'(') && a->isEnabled();
    });
    if (found == items.cend()) return ADD_FAILURE() << "the frame's menu offers no " << item.toStdString();
    (*found)->trigger();
    tl::test::settle();
}

// Ctrl+Tab in the host, as the operator presses it: Ctrl held, Tab, Ctrl let go.
void control_tab() {
    QWidget* keys = QApplication::focusWidget();
    QTest::keyPress(keys, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(keys, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyRelease(keys, Qt::Key_Control);
    tl::test::settle();
}

// Where these windows start: a document in its partner or its first header field, a report
// in its start date, a list in its first condition.
const QHash<QString, QString> kStartsIn = {
    {"Tfrm_jxc_cg_rk_zhu", "combox_kid"}, {"Tfrm_jxc_xs_ck_zhu", "combox_kid"},  {"Tfrm_jxc_xs_ss_zhu", "combox_kid"},
    {"Tfrm_jxc_kc_pd_zhu", "combox_kid"}, {"Tfrm_jxc_kc_db_zhu", "combox_ckid"}, {"Tfrm_jxc_ling_zhu", "combox_bmid"},
    {"Tfrm_a_bank_zhu", "combox_zhid_c"}, {"Tfrm_a_bankrep", "dtp_begrq"},       {"Tfrm_a_rijirep", "dtp_begrq"},
    {"Tfrm_a_lirunrep", "dtp_begrq"},     {"Tfrm_jxc_cg_zhu_rep", "dtp_begrq"},  {"Tfrm_jxc_cg_rk_select", "dtp_begrq"},
    {"Tfrm_jxc_xs_ckrep", "dtp_begrq"},   {"Tfrm_csys_log", "edit_usercode"},    {"Tfrm_rep_set", "combox_table"},
    {"Tfrm_zl_bom_zhu", "edit_h_code"},   {"Tfrm_jxc_scrw_zhu", "Edit_dh"},      {"Tfrm_gz_set", "combox_h_kind"},
    {"Tfrm_jxc_xs_ys_zhu", "combox_qyid"}};

}  // namespace

class HostFocus : public tl::test::RegisteredWindowsTest {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        tl::test::show_with_host(main_);
    }

    // The main window active, as the window manager makes it again once a dialog of its closes.
    void activateMain() {
        main_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
    }

    QMainWindow main_;
};

// The host hides and shows a new child's frame as it gives it the state of the others, which
// moves the focus on; a window starts where it does in a plain host all the same.
TEST_P(HostFocus, EveryWindowInTheHostStartsInItsOwnFieldAndKeepsItWhenItComesBack) {
    using tl::test::HostState;
    QHash<QString, std::string> startsIn;  // with the host's children normal
    for (const HostState state : {HostState::Normal, HostState::Maximised, HostState::Minimised}) {
        SCOPED_TRACE(tl::test::host_state_name(state));
        const QPointer<tl::ui::MdiChildWindow> other = tl::test::show_other_child(state);
        int inHost = 0;
        int named = 0;
        walkWindows([&](const QString& cls, QWidget* window) {
            auto* child = qobject_cast<tl::ui::MdiChildWindow*>(window);
            if (!has_a_field(window)) return;     // a bare frame
            if (!child || !child->subWindow()) {  // a dialog of its own
                EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << cls.toStdString();
                EXPECT_EQ(wrong_start(window, QApplication::focusWidget()), "")
                    << cls.toStdString() << " opened with the focus on "
                    << tl::test::control_name(QApplication::focusWidget());
                return;
            }
            ++inHost;
            tl::test::settle();
            activateMain();
            QWidget* opened = QApplication::focusWidget();
            EXPECT_EQ(wrong_start(window, opened), "")
                << cls.toStdString() << " opened with the focus on " << tl::test::control_name(opened);
            if (state == HostState::Maximised) EXPECT_TRUE(child->subWindow()->isMaximized()) << cls.toStdString();
            if (state == HostState::Normal) startsIn[cls] = tl::test::control_name(opened);
            else EXPECT_EQ(tl::test::control_name(opened), startsIn.value(cls)) << cls.toStdString();
            if (kStartsIn.contains(cls)) {
                ++named;
                EXPECT_EQ(opened ? opened->objectName().toStdString() : "", kStartsIn.value(cls).toStdString())
                    << cls.toStdString();
            }
            { Over closed; }
            EXPECT_EQ(QApplication::focusWidget(), opened)
                << cls.toStdString() << " back from a window closed over it with the focus on "
                << tl::test::control_name(QApplication::focusWidget());
            Over over;
            EXPECT_FALSE(window->isAncestorOf(QApplication::focusWidget()));
            tl::ui::bring_to_front(window);
            tl::test::settle();
            EXPECT_EQ(QApplication::focusWidget(), opened) << cls.toStdString() << " brought back with the focus on "
                                                           << tl::test::control_name(QApplication::focusWidget());
            control_tab();
            EXPECT_FALSE(window->isAncestorOf(QApplication::focusWidget())) << cls.toStdString() << " kept Ctrl+Tab";
            control_tab();
            EXPECT_EQ(QApplication::focusWidget(), opened)
                << cls.toStdString() << " back by Ctrl+Tab with the focus on "
                << tl::test::control_name(QApplication::focusWidget());
            for (const char* item : {"最小化", "恢复", "最大化", "恢复"}) {
                press_in_frame(child->subWindow(), item);
                if (child->subWindow()->isMinimized()) continue;
                EXPECT_EQ(QApplication::focusWidget(), opened)
                    << cls.toStdString() << " after " << item << " with the focus on "
                    << tl::test::control_name(QApplication::focusWidget());
            }
            tl::test::put_back(other, state);  // for the next window
        });
        EXPECT_GT(inHost, 50);
        EXPECT_EQ(named, kStartsIn.size());
        if (other) other->close();
    }
}

// 增加 in a list opens its editor, of the host or run as a dialog, in its first box with its
// text selected, never on the tab bar over its pages; a window whose 增加 starts a new document
// in place starts it there, as it opened.
TEST_P(HostFocus, EveryEditorThatAListsAddOpensStartsInItsFirstBox) {
    addDocumentPartners();
    int editors = 0;
    walkWindows([&](const QString& cls, QWidget* window) {
        auto* child = qobject_cast<tl::ui::MdiChildWindow*>(window);
        auto* add = window->findChild<QAction*>("Action_add");
        if (!child || !child->subWindow() || !add || !add->isEnabled() || !has_a_field(window)) return;
        tl::test::settle();
        activateMain();
        const QList<QMdiSubWindow*> before = tl::ui::MdiHost::instance()->subWindowList();
        bool opened = false;
        tl::test::look_at_opened(
            [&]() -> QWidget* {
                add->trigger();
                tl::test::settle();
                for (QMdiSubWindow* frame : tl::ui::MdiHost::instance()->subWindowList())
                    if (!before.contains(frame)) return frame->widget();
                return nullptr;
            },
            [&](QWidget* editor) {
                opened = true;
                ++editors;
                if (editor->isModal()) EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
                else activateMain();
                (void)QTest::qWaitFor([editor] { return editor->isAncestorOf(QApplication::focusWidget()); }, 1000);
                EXPECT_EQ(wrong_start(editor, QApplication::focusWidget()), "")
                    << cls.toStdString() << "'s 增加 opened " << editor->metaObject()->className()
                    << " with the focus on " << tl::test::control_name(QApplication::focusWidget());
            });
        if (opened || !window->isVisible()) return;
        activateMain();
        EXPECT_EQ(wrong_start(window, QApplication::focusWidget()), "")
            << cls.toStdString() << " after 增加 with the focus on "
            << tl::test::control_name(QApplication::focusWidget());
    });
    EXPECT_GT(editors, 10);
}

// Where each window starts, and where Enter there takes the operator: its partner first. The
// field Enter moved to is the one it comes back to, maximised or restored; a click into another
// field of it, from a window over it, lands there.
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
            EXPECT_EQ(QApplication::focusWidget(), partner) << tl::test::control_name(QApplication::focusWidget());
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_FALSE(partner->currentText().isEmpty());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QWidget* next = QApplication::focusWidget();
            EXPECT_EQ(tl::test::control_name(next), tl::test::control_name(window->findChild<QWidget*>(c.next)));
            Over over;
            tl::ui::bring_to_front(window);
            tl::test::settle();
            EXPECT_EQ(QApplication::focusWidget(), next);
            for (const char* item : {"最大化", "恢复"}) {
                press_in_frame(qobject_cast<tl::ui::MdiChildWindow*>(window)->subWindow(), item);
                EXPECT_EQ(tl::test::control_name(QApplication::focusWidget()), tl::test::control_name(next)) << item;
            }
            {
                Over another;
                QTest::mouseClick(partner, Qt::LeftButton, {}, partner->rect().center());
                tl::test::settle();
                EXPECT_EQ(tl::test::control_name(QApplication::focusWidget()), tl::test::control_name(partner))
                    << "clicked";
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, HostFocus, ::testing::Values(tl::db::Engine::Sqlite, tl::db::Engine::Postgres),
                         tl::test::engine_name);
