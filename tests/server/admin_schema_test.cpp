/*
 * Checks rules the account-set schema enforces in the database itself, on outlets (csys_wd) and
 * roles (csys_role). One test applies the current schema and then writes rows; the other starts
 * from the baseline schema, adds rows that break the rules, and applies the current schema over
 * them. Expected lists include the rows the schema brings, such as outlet 1001.
 */
#include "server/account_sets.h"
#include "support/account_set.h"

using tl::db::DbError;

namespace tl::test {

namespace {

QStringList column(tl::db::Connection& c, const QString& sql) {
    QStringList out;
    for (const QVariantList& row : c.select(sql).rows) out << row[0].toString();
    return out;
}

}  // namespace

class AdminSchema : public EngineTest {};

TEST_P(AdminSchema, OutletIdAndCaptionAreTheDatabasesOwnOnInsertAndUpdate) {
    tl::server::apply_account_set_schema(*conn);
    // Both the id 77 and the caption given here must be overwritten: the checks expect id to equal
    // autoid and the caption to be code, hyphen, name.
    conn->exec("insert into csys_wd (id, pid, code, name, caption) values (77, 1, '1001001', '一店', 'typed')");
    conn->exec("insert into csys_wd (pid, code, name) values (1, '1001002', '二店')");
    conn->exec("update csys_wd set name = '旗舰店' where code = '1001001'");
    conn->exec("update csys_wd set code = '1001003' where code = '1001002'");
    // Touches neither code nor name, so the caption must come through unchanged.
    conn->exec("update csys_wd set tel = '123' where code = '1001003'");
    EXPECT_EQ(column(*conn, "select caption from csys_wd order by code"),
              QStringList({"1001-总部", "1001001-旗舰店", "1001003-二店"}));
    EXPECT_EQ(conn->scalar("select count(*) from csys_wd where id = autoid").toInt(), 3);
    // Codes differ, captions would not.
    conn->exec("insert into csys_wd (pid, code, name) values (1, '1002', 'x-y')");
    // Both rows come to the caption 1002-x-y: 1002 with x-y, and 1002-x with y. The second is
    // therefore refused although its code is new.
    EXPECT_THROW(conn->exec("insert into csys_wd (pid, code, name) values (1, '1002-x', 'y')"), DbError);
}

// An account set of an earlier build, holding data the new constraints must accept.
TEST_P(AdminSchema, OlderSetKeepsItsRowsUnderTheNewConstraints) {
    apply_baseline_account_set_schema(*conn);
    // An id of 0 and an empty caption are what the upgrade must fill in from autoid, code and
    // name.
    conn->exec("insert into csys_wd (id, pid, code, name, caption) values (0, 1, '1001001', '一店', '')");
    conn->exec("insert into csys_role (name) values ('收银')");
    // A repeated role name cannot stand once names are unique. The upgrade keeps both rows: the
    // earlier one keeps its name and the later, third by autoid, becomes 收银-3.
    conn->exec("insert into csys_role (name) values ('收银')");
    tl::server::apply_account_set_schema(*conn);

    EXPECT_EQ(column(*conn, "select caption from csys_wd order by code"), QStringList({"1001-总部", "1001001-一店"}));
    EXPECT_EQ(conn->scalar("select count(*) from csys_wd where id = autoid").toInt(), 2);
    EXPECT_EQ(column(*conn, "select name from csys_role order by autoid"),
              QStringList({"系统管理员", "收银", "收银-3"}));
    EXPECT_THROW(conn->exec("insert into csys_role (name) values ('收银')"), DbError);
    EXPECT_EQ(column(*conn, "select bit_name from czl_bit_en order by bit_en"), QStringList({"停用", "使用"}));
}

TL_ENGINES(AdminSchema);

}  // namespace tl::test
