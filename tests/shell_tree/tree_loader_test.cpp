/*
 * Checks that load_tree turns the rows of a query into a tree widget, whatever their order, and
 * refuses rows that form no proper tree. SetUp builds a small set of outlets; the tests load it
 * through the shared dataset returned by query() and compare the widget, written out as text by
 * rendered, with the expected shape. The later tests add a single node with add_tree_node and go
 * back from a node to its row with locate_tree_row, which works only on rows the dataset has
 * loaded.
 */
#include "shell/main_window_images.h"
#include "shell/tree/tree_loader.h"
#include "support/account_set.h"

#include <QTreeWidget>

using tl::shell::kTreePictureRole;
using tl::shell::load_tree;

namespace tl::test {

namespace {

// A node as "caption[picture]", followed by its children in brackets.
QString rendered(const QTreeWidgetItem* node) {
    // Goes down recursively, so one string holds captions, pictures, nesting and sibling order: a
    // node 1001 with one child reads "1001-总部[40](1001001-一店[47])".
    QString text = node->text(0) + '[' + node->data(0, kTreePictureRole).toString() + ']';
    QStringList children;
    for (int i = 0; i < node->childCount(); ++i) children << rendered(node->child(i));
    return children.isEmpty() ? text : text + '(' + children.join(',') + ')';
}

QString rendered(const QTreeWidget& tree) {
    QStringList nodes;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) nodes << rendered(tree.topLevelItem(i));
    return nodes.join(',');
}

}  // namespace

// The outlets of an account set: the system outlet 1001 and a small tree around it.
class TreeLoader : public AccountSetTest {
protected:
    void SetUp() override {
        AccountSetTest::SetUp();
        if (IsSkipped()) return;
        add("1002", "华东", 0, 0);
        // The pid 1 is the key of the system outlet 1001.
        add("1001001", "一店", 1, 1);
        add("1001002", "二店", 1, 1);
        // The key of 1001001 is generated on insert, so it is looked up after that row exists.
        add("1001001001", "柜台", 0, autoid_of("1001001"));
    }

    void add(const QString& code, const QString& name, int enabled, qint64 pid) {
        dm->adoc_main->exec("insert into csys_wd (pid, code, name, bit_en) values (?, ?, ?, ?)",
                            {pid, code, name, enabled});
    }
    qint64 autoid_of(const QString& code) {
        return dm->adoc_main->scalar("select autoid from csys_wd where code = ?", {code}).toLongLong();
    }

    // The dataset is shared: each load_tree call gives it new SQL and replaces its rows.
    tl::db::Dataset& query() { return *dm->adoq_csys_wd; }
    QTreeWidget tree;
};

TEST_P(TreeLoader, RowsInAnyOrderHangUnderTheirParentsWithTheirPictures) {
    // Rows with bit_en 1 show picture 47 and rows with 0 show 57, while the system outlet has 40.
    const QString parentFirst = "1001-总部[40](1001001-一店[47](1001001001-柜台[57]),1001002-二店[47]),1002-华东[57]";
    const struct {
        const char* order;
        QString expected;
    } cases[] = {
        {"code", parentFirst},
        {"code desc", "1002-华东[57],1001-总部[40](1001002-二店[47],1001001-一店[47](1001001001-柜台[57]))"},
        {"bit_en, code", "1002-华东[57],1001-总部[40](1001001-一店[47](1001001001-柜台[57]),1001002-二店[47])"},
    };
    // Descending order delivers children before their parents, and ordering by bit_en delivers
    // 1001001001 before both its ancestors. Siblings keep the order of the query.
    for (const auto& c : cases) {
        load_tree(query(), QStringLiteral("select * from csys_wd order by %1").arg(c.order), tree);
        EXPECT_EQ(rendered(tree), c.expected) << c.order;
        EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0)) << c.order;
    }
    // This path fits the order of the last case, in which 1002 comes first and 1001 second.
    const QTreeWidgetItem* counter = tree.topLevelItem(1)->child(0)->child(0);
    EXPECT_EQ(counter->icon(0).pixmap(16, QIcon::Normal).toImage(),
              tl::shell::ImageList1().icon(tl::shell::kTreeDisabled).pixmap(16).toImage());
    EXPECT_EQ(counter->icon(0).pixmap(16, QIcon::Selected).toImage(),
              tl::shell::ImageList1().icon(tl::shell::kTreeSelected).pixmap(16).toImage());
}

TEST_P(TreeLoader, RowWithoutParentInALoopOrRepeatedIsRefusedByNameAndLeavesTheTreeEmpty) {
    const QString all = "select * from csys_wd order by code";
    // In the loop, 1001001 and 1001001001 name each other as parent, so neither can be reached
    // from the top. The repeated row comes from the query alone and needs no change to the table.
    const struct {
        const char* what;
        QString change;
        QString sql;
        QString named;
    } cases[] = {
        {"unknown parent", "update csys_wd set pid = 999 where code = '1001002'", all, "“1001002-二店”（ID "},
        {"loop", "update csys_wd set pid = (select autoid from csys_wd where code = '1001001001') where code = '1001001'",
         all, "上级关系成环"},
        {"repeated", "", "select * from csys_wd union all select * from csys_wd where code = '1002'", "“1002-华东”（ID "},
    };
    for (const auto& c : cases) {
        // A good tree is loaded first, so that the empty tree at the end proves that a failed load
        // clears it.
        load_tree(query(), all, tree);
        // Never committed, so the change is undone at the end of the round. Otherwise the good
        // load of the next round would throw outside the try.
        tl::db::Transaction undone(*dm->adoc_main);
        if (!c.change.isEmpty()) dm->adoc_main->exec(c.change);
        try {
            load_tree(query(), c.sql, tree);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.named)) << c.what << ": " << e.what();
        }
        EXPECT_EQ(tree.topLevelItemCount(), 0) << c.what;
    }
}

// Loaded while its window holds its painting (a window opening maximised), the tree paints
// again with the window.
TEST_P(TreeLoader, ATreeLoadedWhileItsWindowHoldsPaintingPaintsAfterwards) {
    QWidget window;
    auto* shown = new QTreeWidget(&window);
    window.setUpdatesEnabled(false);
    // Qt turns updates back on for a child together with its parent unless the child was switched
    // off explicitly. A loader that saved the inherited "off" and set it again afterwards would
    // leave the tree unpainted for good.
    load_tree(query(), QStringLiteral("select * from csys_wd order by code"), *shown);
    window.setUpdatesEnabled(true);
    EXPECT_TRUE(shown->updatesEnabled());
}

TEST_P(TreeLoader, EmptyTableGivesAnEmptyTreeWithoutSelection) {
    load_tree(query(), "select * from csys_wd where code = 'none'", tree);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(tree.currentItem(), nullptr);
}

TEST_P(TreeLoader, AddedNodeHangsUnderItsParentAndEveryNodeFindsItsRow) {
    load_tree(query(), "select * from csys_wd order by code", tree);
    // Inserted after the load, so the shared dataset does not hold this row; the failing lookup
    // further down depends on that.
    add("1001003", "三店", 1, 1);
    // A dataset of its own keeps the rows of query() in place for the lookups below.
    tl::db::Dataset added(dm->adoc_main);
    added.setSql("select * from csys_wd where code = '1001003'");
    added.open();
    tl::shell::add_tree_node(added, tree, true);
    EXPECT_EQ(tree.currentItem()->text(0), "1001003-三店");
    EXPECT_EQ(tree.currentItem()->parent(), tree.topLevelItem(0));

    // Success also moves the dataset to the row found, which the next line reads.
    ASSERT_TRUE(tl::shell::locate_tree_row(query(), *tree.topLevelItem(0)->child(0)->child(0)));
    EXPECT_EQ(query().field("code").asString(), "1001001001");
    EXPECT_FALSE(tl::shell::locate_tree_row(query(), *tree.currentItem())) << "a row the query did not load";

    // A row made up in the query, whose parent 4000 is not in the tree, must be refused.
    added.setSql("select 5000 as id, 4000 as pid, '1009-孤' as caption, 1 as bit_en");
    added.open();
    EXPECT_THROW(tl::shell::add_tree_node(added, tree, false), std::runtime_error);
}

TL_ENGINES(TreeLoader);

}  // namespace tl::test
