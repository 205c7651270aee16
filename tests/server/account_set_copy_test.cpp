/*
 * Compares the account set a test is given with one that create_account_set makes on the spot, by
 * columns, row counts, database objects and recorded scripts, then runs SQL functions and a
 * procedure on the given set. Both tests reach that set through dm->adoc_main. The freshly made
 * one serves only for comparison and is dropped within its test.
 */
#include "platform/db/procedures.h"
#include "schema_helpers.h"
#include "server/account_sets.h"
#include "support/account_set.h"

using namespace tl::server;
using tl::db::Connection;

namespace tl::test {

// Every test's account set is a copy of a template: it must be what creation makes.
class AccountSetCopy : public AccountSetTest {};

TEST_P(AccountSetCopy, HoldsWhatCreationMakesAndTheCatalogListsIt) {
    const QString made = unique_db_name("zt");
    create_account_set(server, made, "新建帐套");
    auto s = server;
    {
        Connection created;
        s.database = made;
        created.open(s);
        Connection& copy = *dm->adoc_main;
        EXPECT_EQ(table_columns(copy), table_columns(created));
        EXPECT_EQ(row_counts(copy), row_counts(created));
        EXPECT_EQ(database_objects(copy), database_objects(created));
        EXPECT_EQ(copy.select("select script from sys_schema_script order by script").rows,
                  created.select("select script from sys_schema_script order by script").rows);
    }
    // The block above ends first so that its connection is gone: PostgreSQL by default refuses to
    // drop a database that still has sessions.
    tl::db::server_admin::dropDatabase(server, made);
    Connection catalog;
    s.database = catalog_db_name();
    catalog.open(s);
    EXPECT_EQ(catalog.scalar("select db_name from work_db_sys where zt_name = '测试帐套'").toString(), dbName);
}

// PostgreSQL keeps the portable functions in the database: they come with the copy.
TEST_P(AccountSetCopy, FunctionsAndProceduresRunOnTheCopy) {
    Connection& c = *dm->adoc_main;
    // 2024 is a leap year, so a day after 28 February is the 29th, and date120 leaves off the
    // time.
    EXPECT_EQ(c.scalar("select date120(dateadd('day', 1, ?))", {"2024-02-28 10:00:00"}).toString(), "2024-02-29");
    c.exec("insert into csys_log (rq, neirong) values (?, '旧'), (?, '新')",
           {"2024-01-01 00:00:00", "2024-03-01 00:00:00"});
    // The cutoff lies between the two rows' dates, so one of them remains.
    tl::db::call(c, "jxc_del_sys_log", {"2024-02-01 00:00:00"});
    EXPECT_EQ(c.scalar("select count(*) from csys_log where neirong in ('旧', '新')").toInt(), 1);
}

TL_ENGINES(AccountSetCopy);

}  // namespace tl::test
