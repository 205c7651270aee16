#include "server/scripted_schema.h"

#include "schema_helpers.h"
#include "server/account_sets.h"
#include "server/sql_script.h"
#include "support/account_set.h"

using namespace tl::server;
using tl::test::table_columns;

namespace {

// A small schema of the test's own: 10 makes the table; 20, a later change, adds a
// column with a trigger per engine and a seed row.
ScriptedSchema item_schema(const QString& version) {
    return {":/upgrade_test/" + version, {"schema", "seed"}, "t_item", {"schema/10_item.sql"}};
}

QStringList recorded(tl::db::Connection& c) {
    QStringList out;
    for (const QVariantList& row : c.select("select script from sys_schema_script order by script").rows)
        out << row[0].toString();
    return out;
}

QStringList captions(tl::db::Connection& c) {
    QStringList out;
    for (const QVariantList& row : c.select("select caption from t_item order by autoid").rows) out << row[0].toString();
    return out;
}

}  // namespace

class ScriptedSchemaTest : public tl::test::EngineTest {};

TEST_P(ScriptedSchemaTest, EmptyDatabaseGetsEveryScriptOnce) {
    apply_pending_scripts(*conn, item_schema("v1"));
    apply_pending_scripts(*conn, item_schema("v1"));
    EXPECT_EQ(recorded(*conn), QStringList({"schema/10_item.sql", "schema/20_caption.sql", "seed/20_caption.sql"}));
    // The trigger of script 20 ran for the seed row and runs for new ones.
    conn->exec("insert into t_item (code, name) values ('1002', 'new')");
    EXPECT_EQ(captions(*conn), QStringList({"1001-seeded; with a semicolon", "1002-new"}));
}

TEST_P(ScriptedSchemaTest, DatabaseWithoutRecordHasTheBaselineAndGetsTheRest) {
    run_sql_script(*conn, ":/upgrade_test/v1/schema/10_item.sql");
    conn->exec("insert into t_item (code, name) values ('1000', 'old')");
    EXPECT_EQ(pending_scripts(*conn, item_schema("v1")), QStringList({"schema/20_caption.sql", "seed/20_caption.sql"}));
    apply_pending_scripts(*conn, item_schema("v1"));
    EXPECT_EQ(recorded(*conn), QStringList({"schema/10_item.sql", "schema/20_caption.sql", "seed/20_caption.sql"}));
    EXPECT_EQ(captions(*conn), QStringList({"", "1001-seeded; with a semicolon"}));
}

TEST_P(ScriptedSchemaTest, FailingScriptLeavesTheDatabaseAsItWas) {
    EXPECT_THROW(apply_pending_scripts(*conn, item_schema("broken")), tl::db::DbError);
    EXPECT_TRUE(table_columns(*conn).isEmpty());
    EXPECT_EQ(pending_scripts(*conn, item_schema("broken")).size(), 2);
}

// An account set made by the baseline scripts, as builds before the record made them,
// ends up like a new one: same tables, same columns, same seed rows.
TEST_P(ScriptedSchemaTest, OlderAccountSetOpensWithTheWholeNewSchema) {
    tl::test::apply_baseline_account_set_schema(*conn);
    apply_account_set_schema(*conn);

    const QString freshName = tl::test::unique_db_name("t");
    tl::db::server_admin::createDatabase(server(), freshName);
    {
        tl::db::Connection fresh;
        auto s = server();
        s.database = freshName;
        fresh.open(s);
        apply_account_set_schema(fresh);
        EXPECT_EQ(recorded(*conn), recorded(fresh));
        EXPECT_EQ(table_columns(*conn), table_columns(fresh));
        EXPECT_EQ(tl::test::row_counts(*conn), tl::test::row_counts(fresh));
    }
    tl::db::server_admin::dropDatabase(server(), freshName);
}

TL_ENGINES(ScriptedSchemaTest);
