// Deleting from each of the four tree lists: the system row, a node with rows below it
// and a node that another table names stay; any other node goes, exactly that row.
#include "master_tree_fixture.h"
#include "platform/ui/messages.h"

using namespace tl::shell;

namespace tl::test {

namespace {

// A row that names the node `?` in one referring table; the document lines of later
// subsystems are made here when the account set has none yet.
struct Use {
    const char* table;
    const char* insert;
};

const Use kGoods{"zl_hp", "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) values ('H1', '衬衫', ?, 1, 1, 1)"};
const Use kSuppliers{"zl_qy_gys", "insert into zl_qy_gys (K_code, K_name, qyid) values ('G1', '甲厂', ?)"};
const Use kCustomers{"zl_qy_kehu", "insert into zl_qy_kehu (K_code, K_name, qyid) values ('K1', '乙店', ?)"};
const Use kIncomeLines{"a_qtsr_mx", "insert into a_qtsr_mx (dh, kindid) values ('QT1', ?)"};
const Use kExpenseLines{"a_fykz_mx", "insert into a_fykz_mx (dh, kindid) values ('FY1', ?)"};
const Use kOtherFundLines{"a_qtkx_mx", "insert into a_qtkx_mx (dh, kindid) values ('QK1', ?)"};

}  // namespace

class TreeDelete : public MasterTreeTest {
protected:
    // Deletes the node `code` answering the question with `yes`; the messages said.
    QStringList deleteNode(TreeListWindow& w, const QString& code, bool yes = false) {
        tl::ui::MessageScript script;
        script.answer(yes);
        select_code(w, code);
        trigger(&w, "Action_del");
        return script.texts();
    }
};

TEST_P(TreeDelete, EachListRefusesItsSystemRowRowsWithLowerRowsAndRowsInUse) {
    const struct {
        const char* window;
        const char* table;
        const char* lowerRows;
        QVector<Use> uses;
    } lists[] = {
        {"Tfrm_zl_h_kind", "zl_h_kind", "本数据存在下级单位，不能删除！", {kGoods}},
        {"Tfrm_zl_qy", "zl_qy", "本数据存在下级单位，不能删除！", {kSuppliers, kCustomers}},
        {"Tfrm_zl_shzhi", "zl_shzhi", "本数据存在下级信息，不能删除！", {kIncomeLines, kExpenseLines}},
        {"Tfrm_zl_qtkx", "zl_qtkx", "本数据存在下级信息，不能删除！", {kOtherFundLines}},
    };
    const QString ask = "真的要执行此操作吗？";
    for (const auto& l : lists) {
        SCOPED_TRACE(l.table);
        const QString table = l.table;
        add(table, "1007", "七");
        add(table, "1007001", "七之一", 0);
        add(table, "1008", "八");
        add(table, "1009", "九");
        const QVariant used = scalar("select autoid from " + table + " where code='1008'");
        TreeListWindow& w = open(l.window);
        EXPECT_EQ(deleteNode(w, "1001"), QStringList{"本数据是系统默认数据，不能删除！"});
        EXPECT_EQ(deleteNode(w, "1007"), QStringList{l.lowerRows});
        for (const Use& u : l.uses) {
            exec(u.insert, {used});
            EXPECT_EQ(deleteNode(w, "1008"), QStringList{"本数据已经使用，不能删除！"}) << u.table;
            exec(QStringLiteral("delete from %1").arg(QLatin1String(u.table)));
        }
        EXPECT_EQ(deleteNode(w, "1008", false), QStringList{ask});
        EXPECT_TRUE(shown_codes(w).contains("1008"));
        const int rows = scalar("select count(*) from " + table).toInt();
        EXPECT_EQ(deleteNode(w, "1009", true), QStringList({ask, "执行成功！"}));
        EXPECT_FALSE(shown_codes(w).contains("1009"));
        EXPECT_EQ(scalar("select count(*) from " + table).toInt(), rows - 1);
        EXPECT_EQ(stored("select count(*) from " + table + " where code='1009'"), "0");
        w.close();
    }
}

TL_ENGINES(TreeDelete);

}  // namespace tl::test
