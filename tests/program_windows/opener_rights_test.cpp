// Whoever opens a window, the menu's rights hold: every registered window that menu items
// open is refused to a role that names none of them, through the registry and through a
// window showing it directly; the windows that open others (the task editor's BOM import,
// a document's goods browser) open nothing the role withholds and offer no change to the
// goods without the goods list's right.
#include "platform/ui/forms.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "shell/window_rights.h"
#include "support/message_script_guard.h"
#include "window_walk.h"

#include <QAction>
#include <QApplication>

namespace {

// The window of that exact class name that is open, if any.
QWidget* open_window_of(const QString& cls) {
    for (QWidget* w : QApplication::allWidgets()) {
        const QString name = QString::fromLatin1(w->metaObject()->className());
        if (name.mid(name.lastIndexOf(u':') + 1) == cls && w->isVisible()) return w;
    }
    return nullptr;
}

void trigger(QWidget* window, const char* action) {
    QAction* a = window->findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
    QApplication::processEvents();
}

}  // namespace

// The client registered and its modules made, as every window's walk has them.
class OpenerRights : public tl::test::RegisteredWindowsTest {};

TEST_P(OpenerRights, EveryWindowTheMenuOpensIsRefusedOnEveryPathToARoleWithoutIt) {
    tl::shell::cur_role_jxc.clear();  // a role that names no menu item
    int gated = 0;
    for (const QString& cls : tl::shell::registered_windows()) {
        const QString refusal = tl::shell::window_refusal(cls);
        if (refusal.isEmpty()) continue;  // no menu item opens it: its opener's rights hold
        ++gated;
        const std::string at = cls.toStdString();
        tl::test::ScriptedMessages script;
        // By its class name (the menu, the navigation panel, another window's command),
        // and shown directly by another window (show_form_once asks under its C++ class).
        EXPECT_EQ(tl::shell::open_registered_window(cls, nullptr), nullptr) << at;
        EXPECT_FALSE(tl::ui::detail::may_open(("tl::somewhere::" + cls).toLatin1().constData(), nullptr)) << at;
        EXPECT_EQ(script.texts(), QStringList({refusal, refusal})) << at;
        EXPECT_EQ(open_window_of(cls), nullptr) << at;
    }
    EXPECT_GT(gated, 50);
}

TEST_P(OpenerRights, TheTaskEditorImportsBillsOfMaterialsOnlyWithTheirRight) {
    tl::shell::cur_role_jxc = ";m_930105";  // 生产任务单 without BOM管理
    QWidget* tasks = tl::shell::open_registered_window("Tfrm_jxc_scrw_zhu", nullptr);
    ASSERT_NE(tasks, nullptr);
    QWidget* editor = tl::shell::open_registered_window("Tfrm_jxc_scrw_mx", tasks);
    ASSERT_NE(editor, nullptr);
    {
        tl::test::ScriptedMessages script;
        trigger(editor, "Action_tishi_bom");
        EXPECT_EQ(script.texts(), QStringList{"您没有使用“BOM管理”的权限。"});
    }
    EXPECT_EQ(open_window_of("Tfrm_zl_bom_zhu"), nullptr);

    tl::shell::cur_role_jxc = ";m_930105;m_930101";
    trigger(editor, "Action_tishi_bom");
    EXPECT_NE(open_window_of("Tfrm_zl_bom_zhu"), nullptr);
}

TEST_P(OpenerRights, ADocumentsGoodsBrowserChangesGoodsOnlyWithTheGoodsListsRight) {
    for (const bool goodsRight : {false, true}) {
        tl::shell::cur_role_jxc = goodsRight ? ";m_910403;m_91020704" : ";m_910403";  // 销售开单 (and 货品资料)
        QWidget* delivery = tl::shell::open_registered_window("Tfrm_jxc_xs_ck_zhu", nullptr);
        ASSERT_NE(delivery, nullptr);
        trigger(delivery, "Action_lk_hp");
        QWidget* browser = open_window_of("Tfrm_zl_hp_return");
        ASSERT_NE(browser, nullptr);
        for (const char* action : {"Action_add", "Action_edit", "Action_del"}) {
            const QAction* a = browser->findChild<QAction*>(action);
            ASSERT_NE(a, nullptr) << action;
            EXPECT_EQ(a->isEnabled(), goodsRight) << action;
            EXPECT_EQ(a->isVisible(), goodsRight) << action;
        }
        browser->close();
        delivery->close();
        QApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OpenerRights, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
