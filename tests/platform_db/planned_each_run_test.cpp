#include "db_test.h"

#include "platform/db/postgres_array.h"

using tl::db::Engine;

namespace tl::test {

class PlannedEachRunTest : public DbTest {
protected:
    // The value of `sql` (ending in a WHERE clause's condition) with a list bound as well,
    // which PostgreSQL plans for the values of each run.
    QVariant eachRun(const QString& sql, QVariantList values) {
        const tl::db::SqlCondition keys = tl::db::inKeys(GetParam(), {1});
        return conn->scalar(sql + " and 1 " + keys.sql, values << keys.params);
    }

    // Named statements the PostgreSQL session holds whose text contains `piece`.
    int preparedHolding(const QString& piece) {
        return conn->scalar("select count(*) from pg_prepared_statements where strpos(statement, ?) > 0", {piece})
            .toInt();
    }
};

// On PostgreSQL a statement planned each run (one that binds a list) carries its values in its
// text: every kind of value must arrive as that value and never as SQL.
TEST_P(PlannedEachRunTest, EveryKindOfValueArrivesAsItselfAndNeverAsSql) {
    const bool pg = GetParam() == Engine::Postgres;
    conn->exec(QString("create table t (k integer, s varchar(60), d date, n numeric(18,4), b %1)")
                   .arg(pg ? "bytea" : "blob"));
    struct Row {
        int k;
        QVariant s, d, n, b;
    } rows[] = {
        {1, "O'Brien \\ back\\slash ''", QDate(2024, 2, 29), 12.3456, QByteArray("\0\x01'\\\xff", 5)},
        {2, "x'); delete from t; --", QDate(1999, 12, 31), -0.5, QByteArray("-- /*", 5)},
        {-3, "$$ ? :name \" /* */ E'\\x41'", "2025-01-02", Q_INT64_C(-900719925474), QByteArray("plain")},
        {4, QVariant(), QVariant(), QVariant(), QVariant()},
    };
    for (const Row& r : rows) conn->exec("insert into t (k, s, d, n, b) values (?, ?, ?, ?, ?)", {r.k, r.s, r.d, r.n, r.b});

    const QString byValues = "select k from t where s = ? and d = ? and n = ? and b = ? and k = ? and 10 -? = 10 - k";
    for (const Row& r : rows) {
        if (r.s.isNull()) continue;
        EXPECT_EQ(eachRun(byValues, {r.s, r.d, r.n, r.b, r.k, r.k}).toInt(), r.k) << r.s.toString().toStdString();
    }
    EXPECT_EQ(eachRun("select coalesce(?, 'none') where 1 = 1", {QVariant()}).toString(), "none");
    EXPECT_EQ(eachRun("select count(*) from t where k = ? and s is null and d is null and n is null and b is null", {4})
                  .toInt(),
              1);
    ASSERT_EQ(conn->scalar("select count(*) from t").toInt(), 4) << "nothing ran but the selects";

    // a list of several keys
    const tl::db::SqlCondition keys = tl::db::inKeys(GetParam(), {1, -3, 99});
    const QString inList = "select count(*) from t where k " + keys.sql;
    EXPECT_EQ(conn->scalar(inList, keys.params).toInt(), 2);
    if (!pg) return;
    const QStringList texts = {rows[0].s.toString(), rows[1].s.toString(), rows[2].s.toString(), "{\"}", "null"};
    EXPECT_EQ(conn->scalar("select count(*) from t where s in (select unnest(cast(? as text[])))",
                           {tl::db::postgresArray(texts)})
                  .toInt(),
              3);
    EXPECT_EQ(preparedHolding("10 -"), 0) << "a statement planned each run is never prepared";
    EXPECT_EQ(preparedHolding("bigint[]"), 0);
    EXPECT_EQ(preparedHolding("text[]"), 0);
    EXPECT_EQ(conn->scalar("select cast(? as integer) + 1 as kept_once", {1}).toInt(), 2);
    EXPECT_EQ(preparedHolding("kept_once"), 1) << "any other statement with values is prepared";
}

TL_ENGINES(PlannedEachRunTest);

}  // namespace tl::test
