// A class tree beside a list filters the list by the node the operator reaches with the keys
// as by the node clicked, in every window that has one.
#include "platform/ui/data_grid.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QMainWindow>
#include <QTreeWidget>

#include <string>
#include <tuple>

namespace tl::test {
namespace {

class ClassTreeKeys : public RegisteredWindowsTest {
protected:
    // Two classes of suppliers, of customers and of goods, the lists' rows in one of them
    // only: a supplier of 1001-供应商 with a prepayment, a customer of 1002-客户 with an
    // advance, goods of 1002-工具.
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        show_with_host(main_);
        exec(
            "insert into zl_qy (pid, code, name, bit_gys, bit_en) values (0, '1003', '零售', 0, 1), "
            "(0, '1004', '外协', 1, 1)");
        exec("insert into zl_h_kind (pid, code, name, bit_en) values (0, '1002', '工具', 1)");
        for (const auto& [partners, code, cls, prepayments] :
             {std::tuple{"zl_qy_gys", "S1", "1001", "jxc_cg_yf_zhu"}, {"zl_qy_kehu", "C1", "1002", "jxc_xs_ys_zhu"}}) {
            const QVariant qyid = scalar("select autoid from zl_qy where code=?", {cls});
            insertRow(partners, {{"K_code", code}, {"K_name", code}, {"caption", code}, {"qyid", qyid}, {"wid", 1}});
            const QVariant kid = scalar(QString("select autoid from %1 where K_code=?").arg(partners), {code});
            insertRow(prepayments, {{"dh", QString(code) + "-1"}, {"kid", kid}, {"je", 10}, {"wid", 1}, {"uid", 1}});
        }
        exec(
            "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_en) select 'G' || code, name, "
            "autoid, 1, 1, 1, 1 from zl_h_kind where code='1002'");
    }

    // What the list shows, a line a row.
    static std::string shown(const tl::ui::DataGrid& grid) {
        QStringList rows;
        const QAbstractItemModel& m = *grid.model();
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m.columnCount(); ++c) cells << m.index(r, c).data().toString();
            rows << cells.join('|');
        }
        return rows.join('\n').toStdString();
    }
    static void clickNode(QTreeWidget& tree, QTreeWidgetItem* node) {
        tree.scrollToItem(node);
        click_at(tree.viewport(), tree.visualItemRect(node).center());
    }

    QMainWindow main_;
};

// The first node clicked, then Down: the list shows what a click on the node below shows,
// which differs from the first node's.
TEST_P(ClassTreeKeys, DownInTheTreeFiltersTheListAsAClickOnTheNodeDoes) {
    ScriptedMessages quiet;
    for (const char* cls : {"Tfrm_jxc_xs_ys_zhu", "Tfrm_jxc_cg_yf_zhu", "Tfrm_zl_qy_kehu", "Tfrm_zl_qy_gys",
                            "Tfrm_zl_hp", "Tfrm_zl_hp_return", "Tfrm_gz_set"}) {
        SCOPED_TRACE(cls);
        QWidget* window = tl::shell::open_registered_window(cls, nullptr);
        ASSERT_NE(window, nullptr);
        settle();
        auto* tree = window->findChild<QTreeWidget*>("TreeView1");
        auto* grid = window->findChild<tl::ui::DataGrid*>("DBGridEh1");
        ASSERT_TRUE(tree && grid);
        QTreeWidgetItem* first = tree->topLevelItem(0);
        QTreeWidgetItem* below = tree->itemBelow(first);
        ASSERT_NE(below, nullptr);
        clickNode(*tree, below);
        const std::string byClick = shown(*grid);
        clickNode(*tree, first);
        ASSERT_NE(shown(*grid), byClick) << "the two classes list other rows";
        press_key(Qt::Key_Down);
        ASSERT_EQ(tree->currentItem(), below);
        EXPECT_EQ(shown(*grid), byClick);
        window->close();
        settle();
    }
}

TL_ENGINES(ClassTreeKeys);

}  // namespace
}  // namespace tl::test
