#include "db_test.h"

#include <QDateTime>
#include <QSqlQuery>
#include <bit>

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
            if (want.typeId() == QMetaType::Double && !want.isNull()) {  // to the last bit, NaN and the sign of zero too
                EXPECT_EQ(std::bit_cast<quint64>(got.toDouble()), std::bit_cast<quint64>(want.toDouble())) << at;
            } else {
                EXPECT_EQ(got, want) << at;
            }
            if (want.typeId() == QMetaType::QDateTime) {
                EXPECT_EQ(got.toDateTime().timeSpec(), want.toDateTime().timeSpec()) << at;
            }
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

// Numbers and texts are made from the cell's text as the driver makes them: each integer
// type at its limits, numerics and floats whose digits a double rounds, the sign of zero,
// NaN and the infinities, more than a double holds, and texts of every character type.
TEST_P(PostgresReadingTest, NumbersAndTextsArriveAsTheDriverReadsThem) {
    const QStringList cells{
        "cast(-32768 as smallint)", "cast(32767 as smallint)", "-2147483648", "2147483647", "0",
        "cast(-9223372036854775808 as bigint)", "cast(9223372036854775807 as bigint)", "cast(0 as bigint)",
        "cast(-1 as bigint)", "cast(12345678901234.123456 as numeric(20,6))", "cast(0.1 as numeric(18,4))",
        "cast(-0.0000 as numeric(18,4))", "cast(2.675 as numeric(18,6))", "cast(1e-20 as numeric)",
        "cast('NaN' as numeric)", "cast(power(10::numeric, 400) as numeric)", "cast(0.1 as float8)",
        "cast('-0' as float8)", "cast(2.2250738585072011e-308 as float8)", "cast(5e-324 as float8)",
        "cast(1.7976931348623157e308 as float8)", "cast('NaN' as float8)", "cast('Infinity' as float8)",
        "cast('-Infinity' as float8)", "cast(1.1 as real)", "cast(-3.4e38 as real)", "cast(4294967295 as oid)",
        "'货品 ä'", "cast('' as varchar(10))", "cast('ab' as char(4))", "cast('text' as name)"};
    for (const QString& cell : cells) {
        SCOPED_TRACE(cell.toStdString());
        // three rows: the text made, then repeated, then after a null
        expectDriversValues(*conn, "select v from (values (1, " + cell + "), (2, " + cell + "), (3, null), (4, " +
                                       cell + ")) t(k, v) order by k");
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PostgresReadingTest, ::testing::Values(tl::db::Engine::Postgres), tl::test::engine_name);

}  // namespace tl::test
