// Pop-up menus open as the operator asks for them: a right click on the grid (where the
// click lands in its viewport) and the menu key on the focused grid. Every registered
// window is opened offscreen as the program opens it; every control of it that offers a
// pop-up menu must open one both ways, and the windows below must offer their listed
// menus with the items in that order.
#include "window_walk.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

namespace {

// A control of a window and the items its menu lists. A tool button's menu is its drop-down.
struct ListedMenu {
    const char* window;
    const char* control;
    QStringList items;
};

const QStringList kBomMenu = {"生产任务单", "增加", "删除", "修改", "打印", "预览",
                              "设计",       "导出", "查询", "列设置", "保存列宽"};
const QStringList kTaskMenu = {"增加", "修改", "打印", "预览", "设计", "导出", "查询", "主列设置", "细列设置"};
const QStringList kPrintMenu = {"打印", "预览", "设计"};

const QVector<ListedMenu> kListed = {
    {"Tfrm_zl_bom_zhu", "DBGridEh1", kBomMenu},
    {"Tfrm_zl_bom_zhu", "DBGridEh2", kBomMenu},
    {"Tfrm_jxc_scrw_zhu", "DBGridEh1", kTaskMenu},
    {"Tfrm_jxc_scrw_zhu", "DBGridEh2", kTaskMenu},
    {"Tfrm_jxc_scrw_mx", "DBGridEh1", {"查看货品", "查看库存"}},
    {"Tfrm_h_huan_set",
     "DBGridEh1",
     {"保存", "打印", "预览", "设计", "增加行", "删除行", "选择货品", "查看库存", "保存列宽"}},
    {"Tfrm_jxc_cg_yy_zhu", "DBGridEh1", {"增加行", "删除行", "保存", "查看采购单据", "查看库存", "打印", "保存列宽"}},
    {"Tfrm_jxc_xs_ss_zhu", "DBGridEh1", {"增加行", "删除行", "保存", "选择销售单据", "查看库存", "打印", "保存列宽"}},
    {"Tfrm_a_qtsr_zhu", "DBGridEh1", kPrintMenu},
    {"Tfrm_a_fykz_zhu", "DBGridEh1", kPrintMenu},
    {"Tfrm_a_qtkx_zhu", "DBGridEh1", {"增加行", "删除行", "保存", "打印"}},
    {"Tfrm_a_bank_zhu", "tb_print", kPrintMenu},
    {"Tfrm_jxc_cg_yf_zhu", "DBGridEh1", kPrintMenu + QStringList{"保存列宽"}},
    {"Tfrm_jxc_cg_yf_zhu", "tb_print", kPrintMenu + QStringList{"保存列宽"}},
    {"Tfrm_jxc_xs_ys_zhu", "DBGridEh1", kPrintMenu + QStringList{"保存列宽"}},
};

// "增加[&A]" and "&P打印" read as the menu shows them to the Part: "增加", "打印".
QString plain(QString caption) {
    caption.remove(QRegularExpression(QStringLiteral("\\[&.\\]")));
    return caption.remove(u'&');
}

QStringList shown_items(const QMenu* menu) {
    QStringList items;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible()) items << plain(a->text());
    return items;
}

// The menu the control pops up for a right click and for the menu key (each closed after);
// an empty list for a way that opened nothing.
std::pair<QStringList, QStringList> popped_menus(QWidget* control) {
    const auto taken = [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return QStringList{QStringLiteral("<none>")};
        const QStringList items = shown_items(menu);
        menu->close();
        QApplication::processEvents();
        return items;
    };
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    QWidget* surface = area ? area->viewport() : control;
    const QPoint at = surface->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
    QApplication::sendEvent(surface, &click);
    const QStringList byClick = taken();
    QTest::keyClick(control, Qt::Key_Menu);
    return {byClick, taken()};
}

// The Part's menus, item for item; any other control that offers a menu opens it both ways.
void check_menus(const QString& cls, QWidget* window) {
    QSet<QWidget*> listed;
    for (const ListedMenu& m : kListed) {
        if (cls != QLatin1String(m.window)) continue;
        QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(m.control));
        if (!control) {
            ADD_FAILURE() << m.window << " has no " << m.control;
            continue;
        }
        listed << control;
        if (auto* button = qobject_cast<QToolButton*>(control)) {
            const QStringList items = button->menu() ? shown_items(button->menu()) : QStringList();
            EXPECT_EQ(items, m.items) << m.window << " " << m.control << " drop-down";
            continue;
        }
        const auto [byClick, byKey] = popped_menus(control);
        EXPECT_EQ(byClick, m.items) << m.window << " " << m.control << " right click";
        EXPECT_EQ(byKey, m.items) << m.window << " " << m.control << " menu key";
    }
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (listed.contains(control) || !control->isVisible() || control->contextMenuPolicy() != Qt::CustomContextMenu)
            continue;
        const auto [byClick, byKey] = popped_menus(control);
        const std::string where = cls.toStdString() + " " + control->objectName().toStdString();
        EXPECT_NE(byClick.value(0), "<none>") << where;
        EXPECT_EQ(byKey, byClick) << where;
    }
}

}  // namespace

class PopupMenus : public tl::test::RegisteredWindowsTest {};

TEST_P(PopupMenus, EveryMenuOpensOnARightClickAndTheMenuKeyWithItsItems) {
    QSet<QString> walked;
    walkWindows([&](const QString& cls, QWidget* window) {
        walked << cls;
        check_menus(cls, window);
    });
    for (const ListedMenu& m : kListed) EXPECT_TRUE(walked.contains(m.window)) << m.window << " was not opened";
}

// The windows are the same on either engine.
INSTANTIATE_TEST_SUITE_P(Engines, PopupMenus, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
