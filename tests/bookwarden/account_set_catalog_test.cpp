// Creating, listing, marking and deleting account sets on both engines.
#include "bookwarden_fixture.h"

#include "server/account_sets.h"
#include "shell/config_file.h"
#include "support/account_set.h"

#include <QDir>

using namespace tl::bookwarden;
namespace admin = tl::db::server_admin;

namespace tl::test {
namespace {

class AccountSetCatalogTest : public BookwardenTest {
protected:
    // Every insert into the catalog table fails from now on.
    void break_catalog_inserts() {
        // A connection of its own, straight to the catalog's database. The trigger lives in that
        // database and goes with it when the test ends.
        tl::db::Connection c;
        c.open(on(catalogName));
        if (GetParam() == Engine::Sqlite) {
            c.exec("create trigger no_rows before insert on work_db_sys begin select raise(abort, 'no rows'); end");
            return;
        }
        // PostgreSQL takes a trigger's body only as a function, which must exist before the
        // trigger that names it.
        c.exec(
            "create function no_rows() returns trigger language plpgsql as $$ begin raise exception 'no rows'; end $$");
        c.exec("create trigger no_rows before insert on work_db_sys for each row execute function no_rows()");
    }
};

TEST_P(AccountSetCatalogTest, RefusesNamesWithTheOperatorsWords) {
    const QString existingDb = new_set("已有帐套");
    const QString invalid = "数据库名称只能由英文字母、数字和下划线组成，以字母或下划线开头，最多20个字符。";
    // An empty `refusal` means that the pair is accepted. The last case is accepted because the
    // blanks around both names do not count, which leaves exactly 20 characters for the database.
    // A leading digit has its own message ahead of the general one, a name of blanks counts as
    // empty, and an existing database is recognised in capitals too.
    const struct {
        QString zt, db, refusal;
    } cases[] = {
        {"新帐套", "1abc", "数据库名称不能以数字开头。"},
        {"已有帐套", "fresh_name", "该帐套名称已存在。"},
        {"新帐套", existingDb, "该数据库已存在。"},
        {"新帐套", existingDb.toUpper(), "该数据库已存在。"},
        {"新帐套", "a_b'; drop table x", invalid},
        {"新帐套", "abcdefghij0123456789x", invalid},  // 21: refused, never cut to 20
        {"新帐套", "名称", invalid},
        {"", "abc", "帐套名称不能为空。"},
        {"新帐套", "  ", "数据库名称不能为空。"},
        {"  新帐套 ", " abcdefghij0123456789 ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalog->refusal(c.zt, c.db), c.refusal) << c.zt.toStdString() << " / " << c.db.toStdString();
}

TEST_P(AccountSetCatalogTest, ACreatedSetIsListedWithItsSchemaAndSeedRows) {
    const QString db = fresh_db_name();
    // Noted before the creation, so that a database left by a failing `create` is dropped as well.
    drop_later(db);
    catalog->create(" 新帐套 ", db);
    const auto rows = catalog->list();
    ASSERT_EQ(rows.size(), 1);
    // The name went in with blanks around it and is listed without them.
    EXPECT_EQ(rows[0].ztName, "新帐套");
    EXPECT_EQ(rows[0].dbName, db);
    EXPECT_FALSE(rows[0].current);
    // The client lists it at its sign-in and opens it.
    const QString serverText = GetParam() == Engine::Sqlite ? "sqlite:" + server.sqliteFolder
                                                            : server.host + ":" + QString::number(server.port);
    // The client takes its server from the configuration file, so this must be written before it
    // tries to open the set.
    tl::shell::write_config({serverText, server.user, server.password});
    expect_client_opens(db);
    // `create` applies the naming rules itself; a caller that never asked `refusal` gets an error.
    EXPECT_THROW(catalog->create("另一个", "9x"), tl::db::DbError);
}

TEST_P(AccountSetCatalogTest, ACreationThatFailsMidwayLeavesNeitherRowNorDatabase) {
    break_catalog_inserts();
    const QString db = fresh_db_name();
    drop_later(db);
    // The refused insert of the catalog row fails the whole creation. The database must be gone
    // afterwards, and the list is empty because this catalog held no set before.
    EXPECT_THROW(catalog->create("新帐套", db), tl::db::DbError);
    EXPECT_FALSE(admin::databaseExists(server, db));
    EXPECT_TRUE(catalog->list().isEmpty());
}

TEST_P(AccountSetCatalogTest, MarkingOneSetCurrentClearsTheOthers) {
    const QString a = new_set("甲", true);
    const QString b = new_set("乙", false);
    // Pasted into a statement's quotes, this name would turn the condition into one that is true
    // for every row.
    new_set("x' or '1'='1", false);
    catalog->markCurrent("乙");
    EXPECT_EQ(catalog->currentDatabase(), b);
    catalog->markCurrent("x' or '1'='1");  // a name, never SQL
    int current = 0;
    // Adds up the flags of the whole list, so a set left marked beside the new one would make the
    // sum 2.
    for (const AccountSetRow& row : catalog->list()) current += row.current;
    EXPECT_EQ(current, 1);
    catalog->markCurrent("甲");
    EXPECT_EQ(catalog->currentDatabase(), a);
}

TEST_P(AccountSetCatalogTest, DeletingDropsTheDatabaseAndThenTheRow) {
    const QString kept = new_set("留下", false);
    const QString db = new_set("删除", false);
    catalog->remove(db);
    EXPECT_FALSE(admin::databaseExists(server, db));
    EXPECT_FALSE(listed(db));
    EXPECT_TRUE(listed(kept));
    // A text that cannot be a database name is refused with an error.
    EXPECT_THROW(catalog->remove("x; drop"), tl::db::DbError);
}

TEST_P(AccountSetCatalogTest, ARowWhoseDatabaseCannotBeDroppedStays) {
    if (GetParam() == Engine::Postgres) GTEST_SKIP() << "the server drops any database of this login";
    // A folder in the place of the database file: the drop cannot remove it.
    const QString db = fresh_db_name();
    ASSERT_TRUE(QDir(server.sqliteFolder).mkdir(db + ".db"));
    // Lists the row directly, since no real database stands behind it.
    tl::server::list_account_set(server, db, "删不掉");
    EXPECT_THROW(catalog->remove(db), tl::db::DbError);
    EXPECT_TRUE(listed(db));
    // The name was never given to `drop_later`, so the test takes its folder away itself.
    QDir(server.sqliteFolder).rmdir(db + ".db");
}

TL_ENGINES(AccountSetCatalogTest);

}  // namespace
}  // namespace tl::test
