// Sizes, colours and their groups, driven through their windows as an operator would,
// once for the size side and once for the colour side.
#include "masterdata/register_masterdata.h"
#include "masterdata/sizecolour/group_members_dialog.h"
#include "masterdata/sizecolour/size_colour_lists.h"
#include "masterdata_kit/masterdata_fixture.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using tl::masterdata::DictionaryWindow;
using tl::masterdata::GroupMembersDialog;

namespace tl::test {

namespace {

struct Side {
    const char* itemsWindow;
    const char* groupsWindow;
    QString items;
    QString groups;
    QString members;
    QString column;       // the item's id in the members and in the cells
    QString goodsColumn;  // the group a goods item names
    const char* itemsAction;
};

const Side kSides[] = {
    {"Tfrm_zl_chima", "Tfrm_zl_zucm", "zl_chima", "zl_zucm", "zl_chimazu", "chimaid", "zucmid", "Action_addcm"},
    {"Tfrm_zl_color", "Tfrm_zl_zuco", "zl_color", "zl_zuco", "zl_colorzu", "colorid", "zucoid", "Action_addco"},
};

}  // namespace

class SizeColourWindows : public MasterDataTest {
protected:
    void SetUp() override {
        MasterDataTest::SetUp();
        if (IsSkipped()) return;
        tl::masterdata::register_colour_size_lists();
    }
    static DictionaryWindow* open(const char* windowClass) {
        auto* w = qobject_cast<DictionaryWindow*>(tl::shell::open_registered_window(windowClass, nullptr));
        EXPECT_NE(w, nullptr) << windowClass;
        return w;
    }
    // Runs `steps` on the items' list, which runs as a dialog, while it is shown.
    static void inItems(const Side& s, const std::function<void(DictionaryWindow*)>& steps) {
        with_modal<DictionaryWindow>([&s] { tl::shell::open_registered_window(s.itemsWindow, nullptr); },
                                     [&steps](DictionaryWindow& items) { steps(&items); });
    }
    static void pick(DictionaryWindow* w, qint64 autoid) { ASSERT_TRUE(w->query().locate("autoid", autoid)); }
    static void type(DictionaryWindow* w, int column, const QVariant& value) {
        QAbstractItemModel* m = w->grid()->model();
        ASSERT_TRUE(m->setData(m->index(w->query().recNo(), column), value));
    }
    qint64 addItem(const Side& s, const QString& code, int enabled = 1) {
        return scalar("insert into " + s.items + " (code, name, bit_en) values (?, ?, ?) returning autoid",
                      {code, "名" + code, enabled})
            .toLongLong();
    }
    qint64 addGroup(const Side& s, const QString& name, const QVector<qint64>& items = {}) {
        const qint64 group =
            scalar("insert into " + s.groups + " (name) values (?) returning autoid", {name}).toLongLong();
        for (qint64 item : items) insertRow(s.members, {{"zuid", group}, {s.column, item}});
        return group;
    }
    int count(const QString& table, const QString& where, const QVariantList& params) {
        return scalar("select count(*) from " + table + " where " + where, params).toInt();
    }
    // The item codes of the group's members, sorted, with their stored state.
    QStringList memberCodes(const Side& s, qint64 group) {
        tl::db::Dataset rows(tl::shell::DM->adoc_main);
        rows.open("select I.code, M.bit_en from " + s.members + " M join " + s.items + " I on I.autoid=M." + s.column +
                      " where M.zuid=? order by I.code",
                  {group});
        QStringList codes;
        for (int r = 0; r < rows.recordCount(); ++r)
            codes << rows.value(r, "code").toString() + ":" + rows.value(r, "bit_en").toString();
        return codes;
    }
    // Ticks the row showing `name` in a grid of the group editor.
    static void tick(tl::ui::DataGrid* grid, const QString& name) {
        QAbstractItemModel* m = grid->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == name) {
                ASSERT_TRUE(m->setData(m->index(r, 1), Qt::Checked, Qt::CheckStateRole));
                return;
            }
        ADD_FAILURE() << "no row " << name.toStdString();
    }
    // Opens the group editor from the group list, on its current group.
    static void inEditor(DictionaryWindow* groups, const std::function<void(GroupMembersDialog&)>& steps) {
        with_modal<GroupMembersDialog>([groups] { trigger(groups, "Action_shezhi"); }, steps);
    }
};

TEST_P(SizeColourWindows, ItemsAreTypedInPlaceAndARepeatedNameOrCodeIsRefused) {
    for (const Side& s : kSides) {
        ScriptedMessages script;
        inItems(s, [&](DictionaryWindow* w) {
            trigger(w, "Action_add");
            type(w, 0, "S");
            type(w, 1, "小");
            trigger(w, "Action_save");
            EXPECT_EQ(w->query().field("bit_name").asString(), "使用") << "a new row's state shows at once";
            EXPECT_EQ(w->query().field("code").asString(), "S");
            for (const auto& [code, name] : {std::pair{"M", "小"}, std::pair{"S", "中"}}) {
                trigger(w, "Action_add");
                type(w, 0, code);
                type(w, 1, name);
                trigger(w, "Action_add");
                trigger(w, "Action_save");
                w->query().cancel();
            }
            EXPECT_EQ(script.texts(), QStringList({"保存成功！", "名称或编码重复！请重新录入名称或编码。", "保存失败！",
                                                   "名称或编码重复！请重新录入名称或编码。", "保存失败！"}))
                << s.itemsWindow;
        });
        EXPECT_EQ(count(s.items, "1=1", {}), 1) << s.itemsWindow;
        EXPECT_EQ(scalar("select bit_en from " + s.items).toInt(), 1);
    }
}

// An item is kept while a group holds it, stock is kept of it or a document stored a
// cell of it; the first row of each list is its system row, kept always.
TEST_P(SizeColourWindows, AnItemInUseIsKeptAndAnUnusedOneDeleted) {
    for (const Side& s : kSides) {
        const qint64 system = addItem(s, "SYS");
        ASSERT_EQ(system, 1);
        const qint64 unused = addItem(s, "U");
        const qint64 grouped = addItem(s, "G");
        const qint64 stocked = addItem(s, "K");
        const qint64 inCell = addItem(s, "C");
        addGroup(s, "组" + s.items, {grouped});
        addStock("jxc_kucun_cc", {{s.column, stocked}});
        insertRow("jxc_xs_ck_cc", {{"dh", "XS1"}, {"mxid", 1}, {"colorid", 1}, {"chimaid", 1}, {"sl", 2}});
        exec("update jxc_xs_ck_cc set " + s.column + "=?", {inCell});

        ScriptedMessages script;
        inItems(s, [&](DictionaryWindow* w) {
            for (qint64 used : {grouped, stocked, inCell}) {
                pick(w, used);
                trigger(w, "Action_del");
                EXPECT_EQ(script.texts(), QStringList{"本数据已经使用，不能删除！"}) << s.itemsWindow << " " << used;
                EXPECT_EQ(count(s.items, "autoid=?", {used}), 1);
                script.clear();
            }
            pick(w, system);
            trigger(w, "Action_del");
            EXPECT_EQ(script.texts(), QStringList{"本数据是系统数据，不能删除！"}) << s.itemsWindow;
            script.clear();
            pick(w, unused);
            script.answer(true);
            trigger(w, "Action_del");
            EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
            EXPECT_EQ(count(s.items, "autoid=?", {unused}), 0) << s.itemsWindow;
            EXPECT_EQ(w->query().recordCount(), 4);
        });
        exec("delete from jxc_xs_ck_cc");  // their other column names item 1 of the other side
        exec("delete from jxc_kucun_cc");
    }
}

// A group is kept while a goods item names it, and the first group always; a deleted
// group's member rows stay as they were.
TEST_P(SizeColourWindows, AGroupInUseIsKeptAndAnUnusedOneDeleted) {
    for (const Side& s : kSides) {
        const qint64 a = addItem(s, "A");
        const qint64 b = addItem(s, "B");
        const qint64 system = addGroup(s, "系统");
        const qint64 used = addGroup(s, "用", {a});
        const qint64 spare = addGroup(s, "空", {a, b});
        exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, " + s.goodsColumn +
                 ") values (?, '货品', 1, 1, 1, 1, ?)",
             {"H" + s.items, used});

        ScriptedMessages script;
        DictionaryWindow* w = open(s.groupsWindow);
        pick(w, system);
        trigger(w, "Action_del");
        pick(w, used);
        trigger(w, "Action_del");
        pick(w, spare);
        script.answer(true);
        trigger(w, "Action_del");
        EXPECT_EQ(script.texts(), QStringList({"本数据是系统数据，不能删除！", "本数据已经使用，不能删除！",
                                               "真的要执行此操作吗？", "执行成功！"}));
        EXPECT_EQ(count(s.groups, "1=1", {}), 2) << s.groupsWindow;
        EXPECT_EQ(count(s.members, "zuid=?", {spare}), 2) << s.groupsWindow;
        EXPECT_EQ(memberCodes(s, used), QStringList{"A:1"});
        w->close();
    }
}

// Ticked items go into the group (one already there stays once, each with its item's
// state), ticked members come out.
TEST_P(SizeColourWindows, TheGroupEditorMovesTheTickedItemsInAndOut) {
    for (const Side& s : kSides) {
        addItem(s, "S", 0);
        const qint64 m = addItem(s, "M");
        addItem(s, "L");
        const qint64 group = addGroup(s, "基本", {m});
        addGroup(s, "其他");

        ScriptedMessages script;
        DictionaryWindow* w = open(s.groupsWindow);
        pick(w, group);
        inEditor(w, [&](GroupMembersDialog& d) {
            EXPECT_EQ(d.findChild<QLabel*>("lb_zu")->text(), "基本");
            EXPECT_EQ(d.membersGrid()->model()->rowCount(), 1);
            tick(d.itemsGrid(), "名S");
            tick(d.itemsGrid(), "名M");
            click(&d, "SpeedButton1");
            EXPECT_EQ(memberCodes(s, group), QStringList({"M:1", "S:0"}));
            EXPECT_EQ(d.membersGrid()->model()->rowCount(), 2);
            tick(d.membersGrid(), "名M");
            click(&d, "SpeedButton2");
        });
        EXPECT_EQ(memberCodes(s, group), QStringList{"S:0"}) << s.groupsWindow;
        // The ticks are stored: another group's editor shows them as they were left.
        EXPECT_EQ(count(s.items, "bit_check=1", {}), 2) << s.groupsWindow;
        ASSERT_TRUE(w->query().locate("name", "其他"));
        inEditor(w, [&](GroupMembersDialog& d) {
            QAbstractItemModel* m = d.itemsGrid()->model();
            int ticked = 0;
            for (int r = 0; r < m->rowCount(); ++r) ticked += m->index(r, 1).data(Qt::CheckStateRole) == Qt::Checked;
            EXPECT_EQ(ticked, 2);
        });
        EXPECT_TRUE(script.texts().isEmpty());
        w->close();
    }
}

// 增删尺码 (增删颜色) runs the items' list as a dialog of the group list, outside the
// host the group list lives in; Escape closes it as it closes a dialog, and an item added
// there is offered by the group editor at once.
TEST_P(SizeColourWindows, TheItemsListIsADialogOfTheGroupList) {
    tl::ui::MdiHost host;
    host.show();
    for (const Side& s : kSides) {
        addItem(s, "S");
        addGroup(s, "基本");
        ScriptedMessages script;
        DictionaryWindow* w = open(s.groupsWindow);
        ASSERT_NE(w->subWindow(), nullptr);
        QPointer<DictionaryWindow> itemsList;
        with_modal<DictionaryWindow>([&] { trigger(w, s.itemsAction); },
                                     [&](DictionaryWindow& items) {
                                         itemsList = &items;
                                         EXPECT_EQ(items.objectName(), "frm_" + s.items);
                                         EXPECT_EQ(items.subWindow(), nullptr);
                                         EXPECT_TRUE(items.isModal());
                                         trigger(&items, "Action_add");
                                         type(&items, 0, "XL");
                                         type(&items, 1, "特大");
                                         trigger(&items, "Action_save");
                                         QTest::keyClick(items.grid(), Qt::Key_Escape);
                                         EXPECT_FALSE(items.isVisible()) << "Escape closes it";
                                     });
        EXPECT_TRUE(itemsList.isNull()) << "freed when it closed";
        EXPECT_EQ(script.texts(), QStringList{"保存成功！"}) << s.itemsAction;
        inEditor(w, [&](GroupMembersDialog& d) {
            QStringList offered;
            for (int r = 0; r < d.itemsGrid()->model()->rowCount(); ++r)
                offered << d.itemsGrid()->model()->index(r, 0).data().toString();
            EXPECT_EQ(offered, QStringList({"名S", "特大"})) << s.itemsAction;
        });
        w->close();
    }
}

// An item ticked in the editor and deleted meanwhile by another operator fails the whole
// addition: the other ticked item is not added either, and the operator is told.
TEST_P(SizeColourWindows, AGroupChangeIsAllOrNothing) {
    for (const Side& s : kSides) {
        const qint64 a = addItem(s, "A");
        const qint64 gone = addItem(s, "B");
        const qint64 group = addGroup(s, "组", {a});

        ScriptedMessages script;
        DictionaryWindow* w = open(s.groupsWindow);
        pick(w, group);
        inEditor(w, [&](GroupMembersDialog& d) {
            tick(d.itemsGrid(), "名A");
            tick(d.itemsGrid(), "名B");
            exec("delete from " + s.items + " where autoid=?", {gone});
            click(&d, "SpeedButton1");
            EXPECT_EQ(d.itemsGrid()->model()->rowCount(), 1);  // read again
        });
        EXPECT_EQ(script.texts(), QStringList{"加入组失败，本组内容没有改变。"});
        EXPECT_EQ(memberCodes(s, group), QStringList{"A:1"});
        w->close();
    }
}

TEST_P(SizeColourWindows, WithoutAGroupTheEditorSaysSo) {
    for (const Side& s : kSides) {
        addItem(s, "A");
        ScriptedMessages script;
        DictionaryWindow* w = open(s.groupsWindow);
        inEditor(w, [&](GroupMembersDialog& d) {
            EXPECT_EQ(d.itemsGrid()->model()->rowCount(), 0);
            click(&d, "SpeedButton1");
        });
        EXPECT_EQ(script.texts(), QStringList{"没有组名称，请选择组名称后在进行设置！"});
        w->close();
    }
}

TL_ENGINES(SizeColourWindows);

}  // namespace tl::test
