/*
 * Checks how the next code of a tree level is derived from the largest one present. The tests fill
 * t_tree with put, then call next_tree_code with the query for the top level or, through
 * next_child, with the one for the children of a node. An empty level gives only the level's own
 * digits, a filled one gives the full code.
 */
#include "shell/tree/tree_code.h"
#include "support/account_set.h"

using tl::shell::next_tree_code;

namespace tl::test {

namespace {

// The largest code of the top level, and of the children of one node, as the tree
// editors ask for them.
const QString kTopLevel = "select max(code) as maxcode from t_tree where len(code)=4";
// The pattern alone also matches deeper levels, so the length narrows it to direct children.
const QString kChildren = "select max(code) as maxcode from t_tree where code like ? and len(code)=?";

}  // namespace

class TreeCode : public AccountSetTest {
protected:
    void SetUp() override {
        AccountSetTest::SetUp();
        if (IsSkipped()) return;
        dm->adoc_main->exec("create table t_tree (code varchar(20) not null)");
    }
    void put(const QStringList& codes) {
        // Each call replaces the whole table, so the sets of codes do not add up.
        dm->adoc_main->exec("delete from t_tree");
        for (const QString& code : codes) dm->adoc_main->exec("insert into t_tree (code) values (?)", {code});
    }
    QString next_child(const QString& parent) {
        // For parent 1001 this binds "1001%" and 7, which leaves out the ten-digit 1001009001.
        return next_tree_code(kChildren, "3", {parent + "%", parent.size() + 3});
    }
};

TEST_P(TreeCode, NextCodeIsTheLargestPlusOneOnEveryLevel) {
    put({});
    EXPECT_EQ(next_tree_code(kTopLevel, "4"), "1001") << "the first code of an empty table";
    put({"1001"});
    EXPECT_EQ(next_child("1001"), "001") << "the first child of 1001 is 1001001";
    put({"1001", "1002", "1009", "1001001", "1001009", "1001008", "1001009001"});
    EXPECT_EQ(next_tree_code(kTopLevel, "4"), "1010");
    EXPECT_EQ(next_child("1001"), "1001010") << "children of the children do not count";
    // Sixteen digits lie beyond what a double holds exactly.
    put({"9999001001001099", "9999001001001100"});
    // Above 2^53 a double holds only even whole numbers, so this odd result would be rounded.
    EXPECT_EQ(next_child("9999001001001"), "9999001001001101");
    put({"9999001001001099"});
    EXPECT_EQ(next_child("9999001001001"), "9999001001001100");
}

TEST_P(TreeCode, FullLevelOrCodeOfOtherCharactersIsRefused) {
    // Counting on would leave the level: 9999 gives five digits, and 1001999 gives 1002000, which
    // lies under 1002.
    const struct {
        QStringList codes;
        bool topLevel;
        const char* named;
    } cases[] = {
        {{"1001", "9999"}, true, "编码“9999”已是本级最后一个"},
        {{"1001", "1001999"}, false, "编码“1001999”已是本级最后一个"},
        {{"1001", "10010A1"}, false, "编码“10010A1”不是数字"},
    };
    for (const auto& c : cases) {
        put(c.codes);
        try {
            const QString next = c.topLevel ? next_tree_code(kTopLevel, "4") : next_child("1001");
            ADD_FAILURE() << c.named << ": gave " << next.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.named)) << e.what();
        }
    }
}

TL_ENGINES(TreeCode);

}  // namespace tl::test
