// The definition store on both engines: the enabled types of a table (and of a window's
// kind where windows share one), the row of a type with its SQL column, and its sums.
#include "platform/db/connection.h"
#include "reportengine/report_definition.h"
#include "support/account_set.h"

#include <gtest/gtest.h>

namespace tl::reportengine {
namespace {

// Gives each test a small definition table of four rows, reached through the data module's own
// connection. The rows differ in kind, enabled flag, sums and a quote in the name, and the test's
// expectations are read off them.
class DefinitionStore : public tl::test::AccountSetTest {
protected:
    void SetUp() override {
        AccountSetTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked before
        // the connection is used.
        if (IsSkipped()) return;
        conn().exec(
            "create table t_rep_set (autoid integer primary key, rep varchar(50), kind varchar(20), sqlstr varchar(400), "
            "sqlstr_hg varchar(400), groupstr varchar(100), frf varchar(50), ini varchar(50), sum1 integer, sum2 integer, "
            "sum3 integer, sum4 integer, sum5 integer, sum6 integer, sum7 integer, sum8 integer, bit_en integer)");
        // Values go in by position, so they must keep the column order of the create statement.
        conn().exec(
            "insert into t_rep_set values "
            "(1, '明细表', '调拨', 'select 1', 'select 2', 'order by 1', 'a.frf', 'a.ini', 3, null, 0, 5, null, null, null, null, 1),"
            "(2, '汇总表', '盘点', 'select 3', null, '', 'b.frf', 'b.ini', 0, 0, 0, 0, 0, 0, 0, 2, 1),"
            "(3, '停用表', '调拨', 'select 4', null, '', 'c.frf', 'c.ini', 0, 0, 0, 0, 0, 0, 0, 0, 0),"
            "(4, 'O''Brien', '调拨', 'select 5', null, '', 'd.frf', 'd.ini', 0, 0, 0, 0, 0, 0, 0, 0, 1)");
    }
    tl::db::Connection& conn() { return *dm->adoc_main; }
};

TEST_P(DefinitionStore, ReadsTheEnabledRowsOfTheWindowsKind) {
    // Without a kind column the rows of every kind are listed; only the disabled third row is left
    // out.
    EXPECT_EQ(report_types(conn(), {"t_rep_set", {}, {}}), (QStringList{"明细表", "汇总表", "O'Brien"}));
    EXPECT_EQ(report_types(conn(), {"t_rep_set", "kind", "调拨"}), (QStringList{"明细表", "O'Brien"}));

    const auto detail = read_definition(conn(), {"t_rep_set", {}, {}}, "明细表");
    // Stops the test here if the row isn't found, as the lines below dereference the result.
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->sql, "select 1");
    EXPECT_EQ(detail->groupstr, "order by 1");
    EXPECT_EQ(detail->frf, "a.frf");
    EXPECT_EQ(detail->ini, "a.ini");
    EXPECT_EQ(detail->sums, (QList<int>{3, 5}));  // empty and 0 count as none
    // The last argument chooses the column that fills sql, here the second statement of the same
    // row.
    EXPECT_EQ(read_definition(conn(), {"t_rep_set", {}, {}}, "明细表", "sqlstr_hg")->sql, "select 2");
    EXPECT_EQ(read_definition(conn(), {"t_rep_set", {}, {}}, "汇总表")->sums, (QList<int>{2}));
    EXPECT_EQ(read_definition(conn(), {"t_rep_set", {}, {}}, "O'Brien")->sql, "select 5");  // a quote is a value

    // A disabled type, an empty name and an unknown one all give an empty result rather than an
    // error.
    for (const char* missing : {"停用表", "", "无此表"})
        EXPECT_FALSE(read_definition(conn(), {"t_rep_set", {}, {}}, missing)) << missing;
    // 汇总表 is enabled but belongs to 盘点, so the kind must filter this lookup as it does the list.
    EXPECT_FALSE(read_definition(conn(), {"t_rep_set", "kind", "调拨"}, "汇总表"));
}

TL_ENGINES(DefinitionStore);

}  // namespace
}  // namespace tl::reportengine
