// What the operator reads on the size-colour windows and on the transfer's header: every
// window opened as the program opens it, every control found by its objectName.
#include "masterdata/dm_zl.h"
#include "masterdata/register_masterdata.h"
#include "platform/ui/data_grid.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "sizecolour/one_item_stock.h"
#include "sizecolour/size_colour_fixture.h"
#include "support/modal_dialog.h"
#include "support/shipped_files.h"
#include "warehouse/dm_jxc_kc.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

// Texts come back in the order of the list and keep their mnemonics, so a command reads as
// "增加[&A]". Hidden actions are left out because the operator can't see them.
QStringList action_texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* a : actions)
        if (a->isVisible() && !a->isSeparator()) texts << a->text();
    return texts;
}

// The captions of a grid layout of captions and their fields (a caption in every even
// column), row by row, each row's joined by blanks.
QStringList label_rows(const QGridLayout& layout) {
    QStringList rows;
    for (int r = 0; r < layout.rowCount(); ++r) {
        QStringList row;
        // Steps over the odd columns, which hold the fields: with four columns only 0 and 2 are
        // read.
        for (int c = 0; c < layout.columnCount(); c += 2) {
            // A cell with nothing in it gives a null item, and one holding a nested layout gives a
            // null widget. Both end as a null label and are passed over.
            const QLayoutItem* item = layout.itemAtPosition(r, c);
            const auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            // isHidden() is true only for a label that is itself hidden, whereas isVisible() would
            // also be false for every label of a window not on screen.
            if (label && !label->isHidden() && !label->text().isEmpty()) row << label->text();
        }
        // A row without captions adds no entry, so an index in the result need not be the row's
        // index in the layout.
        if (!row.isEmpty()) rows << row.join(' ');
    }
    return rows;
}

// What a control shows: a tool bar's or menu's commands, a grid's column titles, a page
// control's tabs, a group box's title and then its labels, a panel's labels by row, or the
// text of a label or button.
QStringList shown_texts(const QWidget& control) {
    if (const auto* bar = qobject_cast<const QToolBar*>(&control)) return action_texts(bar->actions());
    if (const auto* menu = qobject_cast<const QMenu*>(&control)) return action_texts(menu->actions());
    if (const auto* grid = qobject_cast<const tl::ui::DataGrid*>(&control)) {
        QStringList titles;
        // Titles are asked of the model by column index, so they come in the model's order.
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        return titles;
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&control)) {
        QStringList pages;
        for (int i = 0; i < tabs->count(); ++i) pages << tabs->tabText(i);
        return pages;
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return {label->text()};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return {button->text()};
    // Anything not matched above is read by its layout. Without a grid layout a group box gives
    // just its title and any other control an empty list.
    const auto* layout = qobject_cast<const QGridLayout*>(control.layout());
    // The rows are joined and split again into one flat list: "货品编码： 货品名称：" and "型号： 品牌：" become
    // four entries after the title. A caption containing a blank would be split too.
    if (const auto* box = qobject_cast<const QGroupBox*>(&control))
        return QStringList{box->title()} + (layout ? label_rows(*layout).join(' ').split(' ') : QStringList());
    return layout ? label_rows(*layout) : QStringList();
}

struct Shown {
    const char* control;  // objectName; empty: the window's title
    QStringList texts;
};

struct WindowCaptions {
    // Used only to say in a failure message which window was being read; the title itself is
    // checked by an entry with an empty control.
    const char* name;
    QVector<Shown> shown;
};

// Fixture that reads opened windows against tables of expected captions. A test hands read() a way
// to open a window, and compare() then looks up each listed control and checks what shown_texts
// gives for it.
class SizeColourCaptions : public SizeColourTest {
protected:
    void SetUp() override {
        SizeColourTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before anything is built on DM.
        if (IsSkipped()) return;
        if (!tl::masterdata::DM_ZL) new tl::masterdata::TDM_ZL(tl::shell::DM);
        stockModule_ = new tl::warehouse::TDM_JXC_KC(tl::shell::DM);  // the transfer's
        copy_beside_program("set/jxc_kc_db.ini");
        tl::masterdata::register_colour_size_lists();
    }
    void TearDown() override {
        // Windows are closed and their pending events handled while the data modules still exist;
        // the modules go next and the base fixture last.
        for (QWidget* top : QApplication::topLevelWidgets()) top->close();
        QApplication::processEvents();
        delete tl::masterdata::DM_ZL;
        delete stockModule_.data();
        SizeColourTest::TearDown();
    }

    // Reads the window that `open` shows, a modal one while it is shown, against `expected`.
    static void read(const std::function<QWidget*()>& open, const WindowCaptions& expected) {
        // Without this flag a window that never appeared would pass, since no expectation in
        // compare() would have run.
        bool seen = false;
        look_at_opened(open, [&](QWidget* window) {
            seen = true;
            compare(*window, expected);
        });
        EXPECT_TRUE(seen) << expected.name;
    }

    // Null when SetUp was skipped, and reset by Qt if the module is destroyed elsewhere, so the
    // delete in TearDown is harmless in both cases.
    QPointer<QObject> stockModule_;

    static void compare(const QWidget& window, const WindowCaptions& expected) {
        for (const Shown& s : expected.shown) {
            if (!*s.control) {
                EXPECT_EQ(window.windowTitle(), s.texts.value(0)) << expected.name;
                continue;
            }
            const auto* control = window.findChild<QWidget*>(s.control);
            // Leaves compare() alone: the window's remaining entries are not checked, but the test
            // goes on to the next window.
            ASSERT_NE(control, nullptr) << expected.name << " " << s.control;
            // Whole lists are compared, so a caption missing, added or moved fails.
            EXPECT_EQ(shown_texts(*control), s.texts) << expected.name << " " << s.control;
        }
    }

    // Returns null because the action, not this call, shows the window to be read. The action must
    // exist under the given name, as the lookup is used unchecked.
    static QWidget* trigger(QWidget* window, const char* action) {
        window->findChild<QAction*>(action)->trigger();
        return nullptr;
    }
};

TEST_P(SizeColourCaptions, EachWindowShowsItsCaptions) {
    const QStringList itemsBar{"增加[&A]", "删除[&D]", "保存[&S]", "状态[&Z]", "退出[&C]"};
    // The two group windows' bars differ in a single command, 增删尺码 or 增删颜色, which is passed in.
    const auto groupsBar = [](const QString& items) {
        return QStringList{"增加[&A]", "删除[&D]", "保存[&S]", "状态[&Z]", items, "组设置", "退出[&C]"};
    };
    // One half of the size and colour pair: the groups window, and the items list and group editor
    // opened from it. Only the action for the items differs by name; the editor's is Action_shezhi
    // in both.
    struct Side {
        const char* groupsWindow;
        const char* itemsAction;
        WindowCaptions groups, items, editor;
    };
    const Side sides[] = {
        {"Tfrm_zl_zucm",
         "Action_addcm",
         {"尺码组", {{"", {"尺码组"}}, {"ToolBar1", groupsBar("增删尺码")}, {"DBGridEh1", {"尺码组", "状态"}}}},
         {"尺码资料", {{"", {"尺码资料"}}, {"ToolBar1", itemsBar}, {"DBGridEh1", {"编码", "名称", "状态"}}}},
         {"尺码组设置",
          {{"", {"尺码组设置"}},
           {"Label1", {"尺码组名称："}},
           {"DBGridEh_chimazu", {"本尺码组下内容", "选择"}},
           {"DBGridEh_chima", {"所有尺码内容", "选择"}}}}},
        {"Tfrm_zl_zuco",
         "Action_addco",
         {"颜色组", {{"", {"颜色组"}}, {"ToolBar1", groupsBar("增删颜色")}, {"DBGridEh1", {"颜色组", "状态"}}}},
         {"颜色资料", {{"", {"颜色资料"}}, {"ToolBar1", itemsBar}, {"DBGridEh1", {"编码", "名称", "状态"}}}},
         {"颜色组设置",
          {{"", {"颜色组设置"}},
           {"Label1", {"颜色组名称："}},
           {"DBGridEh_colorzu", {"本颜色组下内容", "选择"}},
           {"DBGridEh_color", {"所有颜色内容", "选择"}}}}},
    };
    for (const Side& s : sides) {
        // This window is returned directly and compared as it stands. It stays open until both
        // windows its actions open have been read.
        QWidget* groups = tl::shell::open_registered_window(s.groupsWindow, nullptr);
        compare(*groups, s.groups);
        read([&] { return trigger(groups, s.itemsAction); }, s.items);
        read([&] { return trigger(groups, "Action_shezhi"); }, s.editor);
        groups->close();
    }

    // Built here rather than through the registered opener, so no report row is needed; the goods
    // code is set by hand before the show action runs.
    tl::sizecolour::Tfrm_jxc_cc_kcsl_one stock(nullptr);
    stock.target_h_code = "A2";
    stock.Action_showExecute();
    read([&] { return &stock; },
         {"颜色尺码库存",
          {{"", {"颜色尺码库存"}},
           {"GroupBox1", {"货品信息", "货品编码：", "货品名称：", "型号：", "品牌："}},
           {"DBGridEh_kc", {"仓库", "属性", "颜色", "M", "L", "XL"}},
           {"PopupMenu1", {"导出", "退出"}}}});

    // The matrix belongs to a document line, so a receipt with a line of A2 comes first. The
    // document's name also leads the matrix's title: 其他入库-颜色尺码.
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    addLine("A2", 1, 5);
    w->grid()->setCurrentColumn(w->columnOf("jy_h_sl"));
    read([&] { return trigger(w, "Action_cc"); },
         {"其他入库-颜色尺码",
          {{"", {"其他入库-颜色尺码"}},
           {"GroupBox1", {"货品信息", "货品编码：", "货品名称：", "型号：", "参考价："}},
           {"PageControl1", {"请录入颜色或尺码数量", "库存信息"}},
           {"DBGridEh_cc", {"颜色", "M", "L", "XL"}},
           {"DBGridEh_kc", {"仓库", "颜色", "M", "L", "XL"}},
           {"BitBtn1", {"确定[&F5]"}},
           {"BitBtn2", {"退出[&E]"}}}});
    closeWindow();

    // A panel keeps one entry for each row of captions, so this also checks that the 调出 captions
    // stand in the first row and the 调入 ones in the second.
    read([&] { return openWindow("Tfrm_jxc_kc_db_zhu"); },
         {"调拨单",
          {{"Panel1", {"调出仓库： 调出属性： 供应商名： 单号：", "调入仓库： 调入属性： 联系人： 日期："}}}});
}

TL_ENGINES(SizeColourCaptions);

}  // namespace
}  // namespace tl::test
