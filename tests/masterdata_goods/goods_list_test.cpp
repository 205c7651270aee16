// The goods list: its filters, its delete, its menu items, and a round through the
// list and the editor as the operator makes it.
#include "masterdata/goods/goods_list.h"
#include "masterdata/dm_zl.h"
#include "masterdata/goods/goods_editor.h"
#include "masterdata_goods/goods_fixture.h"
#include "platform/db/dataset.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"
#include "shell/contexts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTreeWidget>

namespace tl::test {

using tl::masterdata::DM_ZL;
using tl::masterdata::frm_zl_hp;
using tl::masterdata::frm_zl_hp_edit;

// Works the list through its global form pointer and triggers its actions by name. What is listed
// is read from the dataset behind the list, so the checks do not depend on grid columns or
// scrolling.
class GoodsList : public GoodsTest {
protected:
    tl::masterdata::Tfrm_zl_hp* openList() { return tl::ui::show_form_once(frm_zl_hp, nullptr); }
    // The listed goods' codes as the list shows them, and sorted.
    QStringList listedInOrder() {
        QStringList codes;
        const tl::db::Dataset& rows = *DM_ZL->adoq_zl_hp;
        for (int r = 0; r < rows.recordCount(); ++r) codes << rows.value(r, "h_code").toString();
        return codes;
    }
    // For tests where it matters which goods are listed but not in what order.
    QStringList listedCodes() {
        QStringList codes = listedInOrder();
        codes.sort();
        return codes;
    }
    template <class T>
    T* control(const char* name) {
        T* w = frm_zl_hp->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_P(GoodsList, FiltersNarrowTheListEachByItsOwnCondition) {
    // One category below the default one, whose id is 1, and one beside it at the top level. A
    // filter on 1001 must therefore take in the first and leave out the second.
    const qint64 sub =
        scalar("insert into zl_h_kind (pid, code, name) values (1, '1001001', '螺丝') returning autoid").toLongLong();
    const qint64 other =
        scalar("insert into zl_h_kind (pid, code, name) values (0, '1002', '工具') returning autoid").toLongLong();
    // The three goods differ in the columns the filters look at, so a filter that is ignored or
    // reads the wrong column gives a different set of codes.
    addGoods("A1", {{"h_kindid", sub}, {"bit_sell", 1}, {"memo", "进口"}});
    addGoods("A2", {{"h_kindid", other}, {"bit_en", 0}});
    addGoods("A3", {{"bit_cc", 1}, {"h_name", "O'Brien扳手"}});
    openList();
    // Before any filter is set the disabled A2 is listed too.
    EXPECT_EQ(listedCodes(), QStringList({"A1", "A2", "A3"}));

    // In the last three cases quotes must be matched as ordinary characters. A single quote finds
    // A3 by its name O'Brien扳手, and the final text finds nothing, because no name contains it;
    // spliced into the query as it stands, it would have changed the condition.
    const struct {
        const char* control;
        QString text;
        QStringList listed;
    } cases[] = {{"combox_bit", "核算库存", {"A2", "A3"}},
                 {"combox_bit", "不核算库存", {"A1"}},
                 {"combox_bit", "颜色尺码", {"A3"}},
                 {"combox_bit_en", "否", {"A2"}},
                 {"combox_bit_en", "是", {"A1", "A3"}},
                 {"combox_h_kind", "1001-默认类别", {"A1", "A3"}},  // the category and those below it
                 {"combox_h_kind", "1002-工具", {"A2"}},
                 {"combox_h_kind", "不存在", {"A1", "A2", "A3"}},  // a text naming no category asks for none
                 {"combox_h_kind", "9999-不存在", {"A1", "A2", "A3"}},
                 {"edit_memo", "进", {"A1"}},
                 {"edit_h_name", "O'Brien", {"A3"}},
                 {"edit_h_name", "'", {"A3"}},
                 {"edit_h_name", "' or '1'='1", {}}};
    for (const auto& c : cases) {
        // Clears the filters first, so that each case is judged alone and not together with those
        // before it.
        trigger(frm_zl_hp, "Action_chonglu");
        if (auto* box = frm_zl_hp->findChild<QComboBox*>(c.control)) box->setCurrentText(c.text);
        else control<QLineEdit>(c.control)->setText(c.text);
        trigger(frm_zl_hp, "Action_select");
        EXPECT_EQ(listedCodes(), c.listed) << c.control << " " << c.text.toStdString();
    }
}

TEST_P(GoodsList, ATreeNodeListsItsCategoryAndThoseBelowIt) {
    const qint64 sub =
        scalar("insert into zl_h_kind (pid, code, name) values (1, '1001001', '螺丝') returning autoid").toLongLong();
    addGoods("B1", {{"h_kindid", sub}});
    addGoods("B2");
    openList();
    QTreeWidget* tree = control<QTreeWidget>("TreeView1");
    // The node lies below the top level, hence the recursive match. value(0) yields null for an
    // empty result, which the assertion then reports.
    QTreeWidgetItem* node = tree->findItems("1001001-螺丝", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(node, nullptr);
    tree->setCurrentItem(node);
    // Selecting an item in code does not emit itemClicked, so the signal is sent by hand.
    emit tree->itemClicked(node, 0);
    // The click also puts the category into the filter box, so the box and the list agree. B2 sits
    // in the parent category and drops out.
    EXPECT_EQ(control<QComboBox>("combox_h_kind")->currentText(), "1001001-螺丝");
    EXPECT_EQ(listedCodes(), QStringList({"B1"}));
}

// A category renamed and another added while the list is open: shown again, as the list is
// when the operator comes back to it, the tree holds the categories as they are now, and
// paints them.
TEST_P(GoodsList, TheTreeShowsTheCategoriesAsEditedWhenTheListShowsAgain) {
    exec("insert into zl_h_kind (pid, code, name) values (1, '1001001', '螺丝')");
    openList();
    QTreeWidget* tree = control<QTreeWidget>("TreeView1");
    // A fixed size with room to spare below three rows, which the pixel check at the end needs.
    tree->resize(200, 200);
    // Both changes go straight to the database, so the open list hears nothing of them until it is
    // shown again.
    exec("update zl_h_kind set name='自攻螺丝' where code='1001001'");
    exec("insert into zl_h_kind (pid, code, name) values (1, '1001002', '垫圈')");
    frm_zl_hp->Action_showExecute();
    QStringList shown;
    // The iterator visits a parent before its children, so the expected list also fixes the order
    // of the nodes.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) shown << (*it)->text(0);
    EXPECT_EQ(shown, QStringList({"1001-默认类别", "1001001-自攻螺丝", "1001002-垫圈"}));
    // A tree left with its updates switched off would hold the right items and still paint
    // nothing, which the texts alone would not reveal.
    EXPECT_TRUE(tree->updatesEnabled());
    EXPECT_TRUE(tree->viewport()->updatesEnabled());
    // A row inside a collapsed parent has no visible rectangle, so everything is expanded before
    // the last row is measured.
    tree->expandAll();
    const QImage painted = tree->viewport()->grab().toImage();
    const QRect lastRow =
        tree->visualItemRect(tree->findItems("1001002-垫圈", Qt::MatchExactly | Qt::MatchRecursive)[0]);
    ASSERT_TRUE(lastRow.isValid());
    // A pixel by the lower right corner serves as the background colour. Every fourth pixel below
    // the last row is compared with it, starting two pixels down, and the first difference ends
    // the test.
    const QColor blank = painted.pixelColor(painted.width() - 2, painted.height() - 2);
    for (int y = lastRow.bottom() + 2; y < painted.height(); y += 4)
        for (int x = 0; x < painted.width(); x += 4)
            ASSERT_EQ(painted.pixelColor(x, y), blank) << "paint below the last node at " << x << "," << y;
}

TEST_P(GoodsList, DeleteIsRefusedWhileStockNamesTheGoodsAndTakesItsUnitsAndAttributesAlong) {
    const qint64 stocked = addGoods("C1");
    const qint64 plain = addGoods("C2");
    addStockRow("jxc_kucun", stocked);
    // Both goods get a unit and an attribute, so that one set has to go with its goods while the
    // other stays.
    for (qint64 goods : {stocked, plain}) {
        exec("insert into zl_hp_hj (hid, hjid, kind) values (?, 1, '固定比例')", {goods});
        exec("insert into zl_hp_hk (hid, hkid) values (?, 1)", {goods});
    }
    openList();
    tl::ui::MessageScript script;
    // The delete acts on the current row. Should the row not be found, the test stops rather than
    // delete some other goods.
    ASSERT_TRUE(DM_ZL->adoq_zl_hp->locate("h_code", "C1"));
    trigger(frm_zl_hp, "Action_del");
    // The refusal is the sole message: the operator is not asked to confirm a delete that cannot
    // happen.
    EXPECT_EQ(script.texts(), QStringList({"本数据已经使用，不能删除！"}));

    script.clear();
    script.answer(true);
    ASSERT_TRUE(DM_ZL->adoq_zl_hp->locate("h_code", "C2"));
    trigger(frm_zl_hp, "Action_del");
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(listedCodes(), QStringList({"C1"}));
    for (const char* table : {"zl_hp_hj", "zl_hp_hk"})
        EXPECT_EQ(scalar(QString("select hid from %1").arg(table)).toLongLong(), stocked) << table;
}

TEST_P(GoodsList, SizeColourItemsShowOnlyWithSizeColourGoodsInUse) {
    // The list is closed and opened again in each pass, so its menu is set up under the setting
    // just made.
    for (bool inUse : {false, true}) {
        tl::shell::sys_bit_fz = inUse;
        openList();
        for (const char* item : {"N_cc_print", "N_cc_prieve", "N_cc_sheji"})
            EXPECT_EQ(frm_zl_hp->findChild<QAction*>(item)->isVisible(), inUse) << item;
        frm_zl_hp->close();
        QApplication::processEvents();
    }
}

// 增加, fill, 保存; 修改, change, 保存; 删除 — by the controls' names.
TEST_P(GoodsList, AGoodsIsAddedChangedAndDeletedThroughTheListAndItsEditor) {
    // Added before the list and editor open, so that the unit is there to be chosen.
    addNamed("zl_h_jldw", "箱");
    openList();
    tl::ui::MessageScript script;
    trigger(frm_zl_hp, "Action_add");
    // The action opens the editor through this global pointer; the test stops if it is null, since
    // the lines below use it.
    ASSERT_NE(frm_zl_hp_edit, nullptr);
    QWidget* editor = frm_zl_hp_edit;
    editor->findChild<QComboBox*>("combox_h_kind")->setCurrentText("1001-默认类别");
    editor->findChild<QComboBox*>("combox_h_pinpai")->setCurrentText("无品牌");
    editor->findChild<QComboBox*>("combox_h_jldw")->setCurrentText("箱");
    editor->findChild<QLineEdit*>("DBEdit_h_code")->setText("LS-01");
    editor->findChild<QLineEdit*>("DBEdit_h_name")->setText("螺丝钉");
    editor->findChild<QLineEdit*>("DBEdit_h_xh")->setText("M3");
    editor->findChild<QLineEdit*>("DBEdit_h_jia_ls_can")->setText("0.5");
    click(editor, "BitBtn1");
    // No event loop runs in the test, so a pending deferred delete has to be delivered by hand
    // before the pointer can be expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(script.texts(), QStringList({"保存成功！"}));
    EXPECT_TRUE(frm_zl_hp_edit.isNull());
    // The new goods is listed although no query was triggered here, so saving in the editor has
    // refreshed the list.
    EXPECT_EQ(listedCodes(), QStringList({"LS-01"}));

    trigger(frm_zl_hp, "Action_edit");
    ASSERT_NE(frm_zl_hp_edit, nullptr);
    editor = frm_zl_hp_edit;
    EXPECT_EQ(editor->findChild<QComboBox*>("combox_h_jldw")->currentText(), "箱");
    editor->findChild<QLineEdit*>("DBEdit_h_name")->setText("自攻螺丝钉");
    click(editor, "BitBtn1");
    EXPECT_EQ(scalar("select h_name from zl_hp where h_code='LS-01'").toString(), "自攻螺丝钉");
    // The list's own row must show the new name too, not just the table, again without a query
    // being asked for.
    EXPECT_EQ(DM_ZL->adoq_zl_hp->field("h_name").asString(), "自攻螺丝钉");

    script.clear();
    script.answer(true);
    trigger(frm_zl_hp, "Action_del");
    EXPECT_EQ(scalar("select count(*) from zl_hp").toInt(), 0);
    EXPECT_TRUE(listedCodes().isEmpty());
}

// An edited goods keeps its place: the list shows the goods in the order they were made,
// however often they change, so the row clicked next is the goods it was before.
TEST_P(GoodsList, AnEditedGoodsKeepsItsPlaceInTheList) {
    for (const char* code : {"A1", "A2", "A3"}) addGoods(code);
    openList();
    const QStringList made{"A1", "A2", "A3"};
    ASSERT_EQ(listedInOrder(), made);
    tl::ui::MessageScript script;
    // Editing the first goods, then the second, then the first again covers a repeated change. In
    // the third pass row 0 must still be A1.
    for (const int row : {0, 1, 0}) {
        DM_ZL->adoq_zl_hp->moveTo(row);
        trigger(frm_zl_hp, "Action_edit");
        ASSERT_NE(frm_zl_hp_edit, nullptr);
        frm_zl_hp_edit->findChild<QLineEdit*>("DBEdit_h_name")->setText(QStringLiteral("改过%1").arg(row));
        click(frm_zl_hp_edit, "BitBtn1");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Queries again so that the order comes from the database and not from rows kept in
        // memory. Without a stated order, a database is free to return an updated row in another
        // place.
        trigger(frm_zl_hp, "Action_select");
        EXPECT_EQ(listedInOrder(), made) << row;
    }
    // A1 was edited in the first and third passes, both as row 0, so its name ends in 0. A 1 here
    // would mean that the goods had changed places.
    EXPECT_EQ(scalar("select h_name from zl_hp where h_code='A1'").toString(), QStringLiteral("改过0"));
}

TL_ENGINES(GoodsList);

}  // namespace tl::test
