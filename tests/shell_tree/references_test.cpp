/*
 * Checks when a row counts as in use: as soon as a row of a registered table holds its key. SetUp
 * registers the shell's own references and inserts an outlet, a role and a warehouse. The tests
 * then add or remove referring rows through exec and ask row_in_use again, so each answer depends
 * on the statements run just before it.
 */
#include "shell/references.h"
#include "support/account_set.h"

using tl::shell::register_reference;
using tl::shell::row_in_use;

namespace tl::test {

class References : public AccountSetTest {
protected:
    void SetUp() override {
        AccountSetTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it is tested here before dm
        // is used.
        if (IsSkipped()) return;
        tl::shell::register_shell_references();
        exec("insert into csys_wd (pid, code, name) values (1, '1001001', '一店')");
        exec("insert into csys_role (name) values ('收银')");
        exec("insert into zl_ck (name) values ('主仓')");
    }
    void exec(const QString& sql, const QVariantList& params = {}) { dm->adoc_main->exec(sql, params); }
    qint64 key(const QString& sql) { return dm->adoc_main->scalar(sql).toLongLong(); }
};

TEST_P(References, RowIsInUseWhileAnyRegisteredTableRefersToIt) {
    const qint64 outlet = key("select autoid from csys_wd where code = '1001001'");
    const qint64 role = key("select autoid from csys_role where name = '收银'");
    const qint64 store = key("select autoid from zl_ck where name = '主仓'");
    EXPECT_FALSE(row_in_use("csys_wd", outlet));
    EXPECT_FALSE(row_in_use("csys_role", role));

    exec("insert into zl_wdck (wid, ckid) values (?, ?)", {outlet, store});
    EXPECT_TRUE(row_in_use("csys_wd", outlet)) << "a warehouse is assigned to it";
    // With the assignment gone, only the csys_user row below can make the outlet count as in use.
    exec("delete from zl_wdck");
    exec("insert into csys_user (usercode, password, wid, roleid) values ('u1', '', ?, ?)", {outlet, role});
    EXPECT_TRUE(row_in_use("CSYS_WD", outlet)) << "an operator works there";
    EXPECT_TRUE(row_in_use("csys_role", role));
    // No row refers to this key, so a match on the mere presence of rows in csys_user would fail
    // here.
    EXPECT_FALSE(row_in_use("csys_wd", outlet + 1000));

    const qint64 user = key("select autoid from csys_user where usercode = 'u1'");
    EXPECT_FALSE(row_in_use("csys_user", user));
    exec("insert into cpz_zhu (dh, zdrid) values ('PZ1', ?)", {user});
    EXPECT_TRUE(row_in_use("csys_user", user)) << "a voucher names its maker";
}

TEST_P(References, TableNotInTheAccountSetIsPassedOverAndNamesMustBeIdentifiers) {
    const qint64 outlet = key("select autoid from csys_wd where code = '1001001'");
    // Registered before the table exists: the lookup must pass over it now and find it once it is
    // created.
    register_reference("csys_wd", "t_not_yet", "wid");
    EXPECT_FALSE(row_in_use("csys_wd", outlet));
    exec("create table t_not_yet (wid integer)");
    exec("insert into t_not_yet (wid) values (?)", {outlet});
    EXPECT_TRUE(row_in_use("csys_wd", outlet));
    EXPECT_THROW(register_reference("csys_wd", "zl_yg; drop table csys_wd", "y_wid"), tl::db::DbError);
}

TL_ENGINES(References);

}  // namespace tl::test
