#include "db_test.h"

#include <QDateTime>
#include <QSqlQuery>

namespace tl::test {

class PostgresReadingTest : public DbTest {};

// Every cell as the driver itself gives it: its type, whether it is null, its value and, for a
// date-time, the zone it is read in.
void expectDriversValues(tl::db::Connection& conn, const QString& sql) {
    const tl::db::ResultSet layer = conn.select(sql);
    QSqlQuery driver(conn.database());
    ASSERT_TRUE(driver.exec(sql));
    int row = 0;
    for (; driver.next(); ++row) {
        ASSERT_LT(row, layer.rows.size());
        for (int c = 0; c < layer.columns.size(); ++c) {
            const QVariant want = driver.value(c), got = layer.rows[row][c];
            const std::string at = QStringLiteral("row %1 %2: %3").arg(row).arg(layer.columns[c], want.toString()).toStdString();
            EXPECT_EQ(got.typeId(), want.typeId()) << at;
            EXPECT_EQ(got.isNull(), want.isNull()) << at;
            EXPECT_EQ(got, want) << at;
            if (want.typeId() == QMetaType::QDateTime)
                EXPECT_EQ(got.toDateTime().timeSpec(), want.toDateTime().timeSpec()) << at;
        }
    }
    EXPECT_EQ(row, layer.rows.size());
}

// Cells repeat down a report's rows; a repeated text is read once, and each column keeps to
// its own type: the same day as a date, a date-time and a text, a time with and without its
// zone, numbers of each kind, nulls between repeats, and more distinct times than are kept.
TEST_P(PostgresReadingTest, CellsArriveAsTheDriverReadsThem) {
    conn->exec("create table t (k integer, rq timestamp, rq_tz timestamptz, d date, tm time, tm_tz timetz, "
               "day varchar(20), n bigint, je numeric(18,4), flag boolean)");
    conn->exec("insert into t select k, timestamp '2024-03-31 00:00:00' + (k % 3) * interval '1 day', "
               "timestamptz '2024-03-31 01:30:00+08' + (k % 2) * interval '1 hour', "
               "date '2024-03-31' + (k % 3), time '23:59:59', time with time zone '08:00:00+08', '2024-03-31', "
               "(k / 4) - 3, (k / 3) * 1.5, k % 5 = 0 from generate_series(1, 40) k");
    conn->exec("update t set rq = null, d = null, tm = null, day = null, n = null, je = null where k in (7, 8, 20)");
    conn->exec("insert into t select 1000 + k, timestamp '2000-01-01 00:00:00' + k * interval '1 second', "
               "null, date '2000-01-01' + k, null, null, null, null, null, null from generate_series(1, 5000) k");
    const QString all = "select k, rq, rq_tz, d, tm, tm_tz, day, rq as again, cast(day as date) as day_date, n, je, "
                        "flag, '' as blank from t order by k";
    expectDriversValues(*conn, all);
    expectDriversValues(*conn, all);  // the statement kept prepared and run again
    expectDriversValues(*conn, "select d, rq from t where k > 1000 order by k desc");
}

INSTANTIATE_TEST_SUITE_P(Engines, PostgresReadingTest, ::testing::Values(tl::db::Engine::Postgres), tl::test::engine_name);

}  // namespace tl::test
