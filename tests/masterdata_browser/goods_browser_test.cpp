// The goods browser as a list: the tree and filters, delete, rights, the layout file of
// both grids and printing.
#include "docservices/column_layout_registry.h"
#include "masterdata/browser/goods_browser.h"
#include "masterdata/browser/goods_lists.h"
#include "masterdata/dm_zl.h"
#include "masterdata_browser/browser_fixture.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/ini_file.h"
#include "platform/ui/messages.h"
#include "shell/sign_in_context.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QHeaderView>
#include <QTreeWidget>
#include <functional>

namespace tl::test {

using tl::masterdata::DM_ZL;
using tl::masterdata::Tfrm_zl_hp_return;

class GoodsBrowser : public BrowserTest {};

TEST_P(GoodsBrowser, ShowsEveryGoodsWithTheFirstNodeSelectedAndTheCategoryBoxEmpty) {
    addSampleGoods();
    Tfrm_zl_hp_return* browser = openBrowser();
    // All four goods are listed, the disabled B1 among them.
    EXPECT_EQ(resultCodes().size(), 4);
    EXPECT_EQ(browser->findChild<QTreeWidget*>("TreeView1")->currentItem()->text(0), "1001-默认类别");
    EXPECT_EQ(browser->findChild<QComboBox*>("combox_h_kind")->currentText(), "");
    EXPECT_TRUE(DM_ZL->adoq_zl_hp_return_ok->isOpen());
    EXPECT_TRUE(chosenCodes().isEmpty());
    // The starting category 1001 and the three sample ones make 4 entries.
    EXPECT_EQ(browser->findChild<QComboBox*>("combox_h_kind")->count(), 4);
}

TEST_P(GoodsBrowser, ACategoryNodeListsItAndTheCategoriesBelowIt) {
    addSampleGoods();
    Tfrm_zl_hp_return* browser = openBrowser();
    auto* tree = browser->findChild<QTreeWidget*>("TreeView1");
    // Child categories sit deeper in the tree, hence the recursive search. Selecting the node runs
    // the listing by itself, with no Action_select.
    tree->setCurrentItem(tree->findItems("1002-食品", Qt::MatchExactly | Qt::MatchRecursive).value(0));
    EXPECT_EQ(browser->findChild<QComboBox*>("combox_h_kind")->currentText(), "1002-食品");
    QStringList found = resultCodes();
    found.sort();
    // A3 belongs to 1002001, below 1002, so it is listed with A1 and A2. The codes are sorted
    // first because the order is not what is tested.
    EXPECT_EQ(found, QStringList({"A1", "A2", "A3"}));

    // A category text without "-" names no category.
    browser->findChild<QComboBox*>("combox_h_kind")->setEditText("食品");
    // The category text is ignored, so all 4 goods come back and not the 3 under 食品.
    MasterDataTest::trigger(browser, "Action_select");
    EXPECT_EQ(resultCodes().size(), 4);
}

TEST_P(GoodsBrowser, EachFilterNarrowsTheListAndResetEmptiesThem) {
    addSampleGoods();
    Tfrm_zl_hp_return* browser = openBrowser();
    const auto edit = [browser](const char* name) { return browser->findChild<QLineEdit*>(name); };
    const auto box = [browser](const char* name) { return browser->findChild<QComboBox*>(name); };
    // The texts match in part and without regard to case: "a" finds A1 to A3, "m8" finds M8, and
    // 无品 finds the brand 无品牌. For the two yes/no boxes, B1 is the one item disabled and marked
    // bit_sell.
    const struct {
        std::function<void()> set;
        QStringList codes;
    } cases[] = {
        {[&] { edit("edit_h_code")->setText("a"); }, {"A1", "A2", "A3"}},
        {[&] { edit("edit_h_name")->setText("茶"); }, {"A1", "A2"}},
        {[&] { edit("edit_h_xh")->setText("m8"); }, {"B1"}},
        {[&] { box("combox_h_pinpai")->setEditText("无品"); }, {"A1", "A2", "A3", "B1"}},
        {[&] { box("combox_bit_en")->setCurrentText("否"); }, {"B1"}},
        {[&] { box("combox_bit_sell")->setCurrentText("否"); }, {"A1", "A2", "A3"}},
        {[&] { edit("edit_memo")->setText("x"); }, {}},
        // A quote typed into a filter is a character like any other.
        {[&] { edit("edit_h_name")->setText("红'茶"); }, {}},
    };
    for (const auto& c : cases) {
        // Emptying the filters first leaves each case with just the one it sets; otherwise they
        // would add up and narrow the list further.
        MasterDataTest::trigger(browser, "Action_chonglu");
        c.set();
        MasterDataTest::trigger(browser, "Action_select");
        QStringList found = resultCodes();
        found.sort();
        EXPECT_EQ(found, c.codes);
    }
    // The last case left text in a filter, so this reset has something to clear.
    MasterDataTest::trigger(browser, "Action_chonglu");
    for (const char* name : {"edit_h_code", "edit_h_name", "edit_h_gys", "edit_h_xh", "edit_memo"})
        EXPECT_TRUE(edit(name)->text().isEmpty()) << name;
    for (const char* name : {"combox_h_kind", "combox_h_pinpai", "combox_bit_sell", "combox_bit_en"})
        EXPECT_TRUE(box(name)->currentText().isEmpty()) << name;
}

TEST_P(GoodsBrowser, DeleteIsRefusedWhileStockNamesTheGoodsAndTakesUnitsAndAttributesOtherwise) {
    addSampleGoods();
    const qint64 a1 = scalar("select autoid from zl_hp where h_code='A1'").toLongLong();
    const qint64 a2 = scalar("select autoid from zl_hp where h_code='A2'").toLongLong();
    // The stock row is all that keeps A1. A2 gets a unit row and an attribute row, which must not
    // block its delete and must go with it.
    addStock("jxc_kucun", {{"hid", a1}});
    exec("insert into zl_hp_hj (hid, hjid, kind) values (?, 1, '固定比例')", {a2});
    exec("insert into zl_hp_hk (hid, hkid) values (?, 1)", {a2});
    Tfrm_zl_hp_return* browser = openBrowser();

    tl::ui::MessageScript script;
    DM_ZL->adoq_zl_hp_return->locate("h_code", "A1");
    MasterDataTest::trigger(browser, "Action_del");
    // The refusal comes before the question, so it is the only message; A2 is asked about first
    // and then deleted.
    EXPECT_EQ(script.texts(), QStringList({"本数据已经使用，不能删除！"}));
    EXPECT_EQ(scalar("select count(*) from zl_hp where autoid=?", {a1}).toInt(), 1);

    script.clear();
    script.answer(true);
    DM_ZL->adoq_zl_hp_return->locate("h_code", "A2");
    MasterDataTest::trigger(browser, "Action_del");
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
    for (const char* table : {"zl_hp_hj", "zl_hp_hk"})
        EXPECT_EQ(scalar(QString("select count(*) from %1 where hid=?").arg(table), {a2}).toInt(), 0) << table;
    EXPECT_FALSE(resultCodes().contains("A2"));
}

// Each command the role has no right to is hidden; 增加, 修改 and 删除 of the goods also
// ask the operator's own rights, besides the goods list's.
TEST_P(GoodsBrowser, RightsGateEveryCommandButPreview) {
    // The rights are switched off before the browser is opened, so that it opens under them.
    tl::shell::cur_bit_select = tl::shell::cur_bit_excel = tl::shell::cur_bit_print = tl::shell::cur_bit_sheji = false;
    tl::shell::cur_bit_add = tl::shell::cur_bit_edit = tl::shell::cur_bit_del = tl::shell::cur_bit_colset = false;
    Tfrm_zl_hp_return* browser = openBrowser();
    for (const char* hidden : {"Action_select", "Action_excel", "Action_print", "Action_sheji", "Action_set",
                               "Action_add", "Action_del", "Action_edit"})
        EXPECT_FALSE(browser->findChild<QAction*>(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(browser->findChild<QAction*>("Action_prive")->isVisible());
    // The popup keeps its entries even for hidden actions: this checks that they belong to the
    // menu, while the loop above checks that they are not visible.
    const QList<QAction*> popup = browser->popupMenu()->actions();
    for (const char* item : {"Action_add", "Action_del", "Action_edit", "Action_set", "Action_prive"})
        EXPECT_TRUE(popup.contains(browser->findChild<QAction*>(item))) << item;
    EXPECT_EQ(browser->findChild<QToolButton*>("ToolButton1")->defaultAction(), browser->findChild<QAction*>("Action_set"));
}

TEST_P(GoodsBrowser, BothGridsTakeTheLayoutFileWhichOnlyTheResultGridWrites) {
    addSampleGoods();
    const QString path = tl::ui::layout_path("zl_hp_return.ini");
    Tfrm_zl_hp_return* browser = openBrowser();
    // Opening the browser writes the file when there is none, with the built-in titles, so the
    // next check still finds 编码.
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(browser->grid()->column(1).title, "编码");  // the file was only written
    // With the file gone, each query shows whether it writes one: Action_ch_select must not, and
    // Action_select runs next to bring the file back before it is edited.
    QFile::remove(path);
    browser->Action_ch_selectExecute();
    EXPECT_FALSE(QFile::exists(path));
    browser->Action_selectExecute();

    {
        // Section columns1 is the grid's column 1 and columns2 its column 2. The block ends the
        // IniFile before the browser reads the layout again.
        tl::ui::IniFile ini(path);
        ini.writeString("columns1", "Title", "货号");
        ini.writeString("columns2", "Visible", "否");
    }
    // What the column-layout dialog calls after its save.
    ASSERT_TRUE(QMetaObject::invokeMethod(browser, "Action_showExecute"));
    for (tl::ui::DataGrid* grid : {browser->grid(), browser->chosenGrid()}) {
        EXPECT_EQ(grid->column(1).title, "货号") << grid->objectName().toStdString();
        EXPECT_FALSE(grid->column(2).visible) << grid->objectName().toStdString();
    }
    const tl::docservices::LayoutEntry* entry = tl::docservices::find_layout_entry("Tfrm_zl_hp_return_set");
    ASSERT_NE(entry, nullptr);
    // Both grids read the layout, but the registered entry names the result grid as its owner.
    EXPECT_EQ(tl::docservices::layout_owner_grid(*entry), browser->grid());
}

TEST_P(GoodsBrowser, PrintsTheResultListThroughItsTemplate) {
    addSampleGoods();
    const QDir program(tl::os::program_dir());
    program.mkpath("rep");
    // QFile::copy returns false when the target exists, so the program directory must not hold the
    // template yet.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/rep/zl_hp.frf", program.filePath("rep/zl_hp.frf")));
    Tfrm_zl_hp_return* browser = openBrowser();
    // The report is prepared directly and not through the print action, so the test has to give it
    // its rows.
    browser->report()->setMasterDataset(browser->grid()->dataset());
    QStringList printed;
    for (const tl::report::PreparedPage& page : browser->report()->prepare().pages)
        for (const tl::report::PreparedItem& item : page.items) printed << item.text;
    // contains() compares whole strings, so each value has to be printed as an item of its own.
    for (const QString shown : {"货品资料", "A1", "绿茶", "500ml", "食品", "无品牌"})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << " in " << printed.join('|').toStdString();
}

TEST_P(GoodsBrowser, OpensOnAPageOfGoodsAndReadsTheRestAsShownSortedOrPrinted) {
    using tl::masterdata::kGoodsListPage;
    QStringList codes;
    // Thirty goods more than a page leave a rest to be read. Padding to four digits makes text
    // order the same as number order: G0009 comes before G0010, where G9 would come after G10.
    for (int i = 1; i <= kGoodsListPage + 30; ++i) codes << QString("G%1").arg(i, 4, 10, QChar('0'));
    for (const QString& code : codes) addGoods(code, "货品", "1001");
    const QDir program(tl::os::program_dir());
    program.mkpath("rep");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/rep/zl_hp.frf", program.filePath("rep/zl_hp.frf")));
    Tfrm_zl_hp_return* browser = openBrowser();
    EXPECT_EQ(resultCodes(), codes.mid(0, kGoodsListPage));
    tl::ui::MessageScript script;  // what printing says

    // Three ways to reach goods beyond the first page; each must bring in the rest by itself.
    const struct {
        const char* what;
        std::function<void()> act;
    } readers[] = {
        {"scrolled to the last row read",
         [browser] {
             // The window needs a size and has to be shown, so that the grid has a scroll range;
             // the events that follow let the reading take place.
             browser->resize(980, 640);
             browser->show();
             browser->grid()->scrollToBottom();
             QCoreApplication::processEvents();
         }},
        {"title sort", [browser] { browser->grid()->horizontalHeader()->sectionClicked(1); }},
        {"print", [browser] { MasterDataTest::trigger(browser, "Action_print"); }},
    };
    for (const auto& r : readers) {
        // Goes back to the first page without a sort, since the reader before may have read
        // everything or left its sort order; the ASSERT confirms the start.
        DM_ZL->adoq_zl_hp_return->setSortText({});
        browser->Action_selectExecute();
        ASSERT_EQ(resultCodes(), codes.mid(0, kGoodsListPage)) << r.what;
        r.act();
        QStringList found = resultCodes();
        EXPECT_EQ(found.size(), codes.size()) << r.what;
        found.sort();
        // Equal sorted lists mean that no goods were skipped or read twice where one page meets
        // the next.
        EXPECT_EQ(found, codes) << r.what;
    }
}

TL_ENGINES(GoodsBrowser);

}  // namespace tl::test
