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

// A window's 查看库存 writes the log row "库存报表" only when the stock query opens: a role
// without 当前库存数量 is told so and leaves no row.
TEST_P(OpenerRights, TheStockQueryIsLoggedOnlyWhenItOpens) {
    const struct {
        const char* menuItem;
        const char* opener;  // opened first, owning the window; empty: none
        const char* windowClass;
        const char* action;
    } windows[] = {{"m_910403", "", "Tfrm_jxc_xs_ck_zhu", "Action_lk_kc"},
                   {"m_920407", "", "Tfrm_h_huan_set", "Action_lk_kc"},
                   {"m_930105", "Tfrm_jxc_scrw_zhu", "Tfrm_jxc_scrw_mx", "N5"}};
    const auto logged = [this] { return scalar("select count(*) from csys_log where neirong='库存报表'").toInt(); };
    for (const auto& w : windows) {
        for (const bool stockRight : {false, true}) {
            tl::shell::cur_role_jxc = QStringLiteral(";") + w.menuItem + (stockRight ? ";m_920201" : "");
            const int before = logged();
            QWidget* owner = *w.opener ? tl::shell::open_registered_window(w.opener, nullptr) : nullptr;
            QWidget* window = tl::shell::open_registered_window(w.windowClass, owner);
            ASSERT_NE(window, nullptr) << w.windowClass;
            tl::test::ScriptedMessages script;
            trigger(window, w.action);
            EXPECT_EQ(logged() - before, stockRight ? 1 : 0) << w.windowClass << ' ' << stockRight;
            EXPECT_EQ(script.texts().size(), stockRight ? 0 : 1) << w.windowClass << ' ' << stockRight;
            QWidget* stock = nullptr;
            for (QWidget* shown : QApplication::allWidgets())
                if (shown->objectName() == "frm_jxc_kucunrep" && shown->isVisible()) stock = shown;
            EXPECT_EQ(stock != nullptr, stockRight) << w.windowClass;
            for (QWidget* open : {stock, window, owner})
                if (open) open->close();
            QApplication::processEvents();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OpenerRights, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
