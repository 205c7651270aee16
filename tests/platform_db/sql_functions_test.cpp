#include "db_test.h"

namespace tl::test {

class SqlFunctionsTest : public DbTest {};

// Each expression gives the same text on both engines, for dates written as text and
// for dates kept in a timestamp column.
TEST_P(SqlFunctionsTest, DateFunctionsAgreeOnBothEngines) {
    conn->exec("create table d (rq timestamp)");
    conn->exec("insert into d values ('2024-01-31 10:20:30')");
    const struct {
        const char* expr;
        const char* expected;
    } cases[] = {
        {"dateadd('day', -1, '2024-03-01')", "2024-02-29 00:00:00"},
        {"dateadd('month', 1, rq)", "2024-02-29 10:20:30"},
        {"dateadd('mm', 13, '2023-01-31 23:59:59')", "2024-02-29 23:59:59"},
        {"dateadd('year', -1, '2024-02-29')", "2023-02-28 00:00:00"},
        {"dateadd('hour', 14, rq)", "2024-02-01 00:20:30"},
        {"datediff('day', rq, '2024-02-01 00:00:01')", "1"},
        {"datediff('month', '2023-12-31', rq)", "1"},
        {"datediff('hour', '2024-01-31 09:59:59', rq)", "1"},
        {"year(rq) * 10000 + month(rq) * 100 + day(rq)", "20240131"},
        {"month('2024-07-05')", "7"},
        {"datepart('dd', rq)", "31"},
        {"date120(rq)", "2024-01-31"},
        {"datetime120('2024-01-31 10:20:30')", "2024-01-31 10:20:30"},
        {"month_first(rq)", "2024-01-01"},
        {"month_last('2024-02-29')", "2024-02-29"},
        {"month_last('2023-02-28 12:00:00')", "2023-02-28"},
        {"month_last('2024-04-30')", "2024-04-30"},
        {"month_first('2024-12-31')", "2024-12-01"},
        {"month_last(dateadd('month', 1, rq))", "2024-02-29"},
        {"isnull(null, 'x') || isnull('y', 'z')", "xy"},
        {"len('ab  ') + len('汉字')", "4"},
        {"date120(null)", ""},
        {"date120(real_date(rq))", "2024-01-31"},
        {"date120(real_date('2000-01-01'))", ""},
        {"date120(real_date('2000-01-01 08:30:00'))", ""},
        {"date120(real_date('2000-01-02'))", "2000-01-02"},
        {"date120(real_date(null))", ""},
    };
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(text(QString("select %1 from d").arg(c.expr)), c.expected) << c.expr;
        } catch (const tl::db::DbError& e) {
            ADD_FAILURE() << c.expr << ": " << e.what();
        }
    }
}

// Rows that repeat a date, change it, skip it and come back to it each get their own
// answer from every function (SQLite keeps each function's last answer for a repeated date).
TEST_P(SqlFunctionsTest, EachRowGetsItsOwnDateWhenRowsRepeatAndChangeTheirDates) {
    conn->exec("create table d (n integer primary key, rq timestamp)");
    conn->exec("insert into d values (1, '2024-01-31 10:20:30'), (2, '2024-01-31 10:20:30'), (3, '2024-02-01'), "
               "(4, null), (5, '2024-02-01'), (6, '2024-01-31 10:20:30'), (7, '2024-01-31 10:20:31')");
    QStringList got;
    for (const QVariantList& row :
         conn->select("select date120(rq), datetime120(rq), month_first(rq), month_last(rq) from d order by n").rows) {
        QStringList cells;
        for (const QVariant& v : row) cells << v.toString();
        got << cells.join(u' ');
    }
    EXPECT_EQ(got, QStringList({"2024-01-31 2024-01-31 10:20:30 2024-01-01 2024-01-31",
                                "2024-01-31 2024-01-31 10:20:30 2024-01-01 2024-01-31",
                                "2024-02-01 2024-02-01 00:00:00 2024-02-01 2024-02-29", "   ",
                                "2024-02-01 2024-02-01 00:00:00 2024-02-01 2024-02-29",
                                "2024-01-31 2024-01-31 10:20:30 2024-01-01 2024-01-31",
                                "2024-01-31 2024-01-31 10:20:31 2024-01-01 2024-01-31"}));
}

TEST_P(SqlFunctionsTest, GetdateIsLocalTimeToTheSecond) {
    const QString now = text("select datetime120(getdate())");
    const QDateTime server = QDateTime::fromString(now, "yyyy-MM-dd hh:mm:ss");
    ASSERT_TRUE(server.isValid()) << now.toStdString();
    EXPECT_LE(qAbs(server.secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(text("select date120(dateadd('day', -3, getdate()))"), QDate::currentDate().addDays(-3).toString("yyyy-MM-dd"));
}

// PostgreSQL writes each date function's body into the statement that uses it; one it
// cannot runs as a call of its own for every row, several times slower over a report's rows.
TEST_P(SqlFunctionsTest, DateFunctionsAreWrittenIntoTheStatement) {
    if (GetParam() != Engine::Postgres) GTEST_SKIP() << "SQLite calls its functions from the connection";
    conn->exec("create table d (rq timestamp)");
    for (const QString& call : {"year(rq)", "month(rq)", "day(rq)", "datepart('dd', rq)", "dateadd('day', 1, rq)",
                                "datediff('day', rq, rq)", "date120(rq)", "datetime120(rq)", "month_first(rq)",
                                "month_last(rq)", "real_date(rq)"}) {
        QStringList plan;
        for (const QVariantList& row : conn->select("explain (verbose) select " + call + " from d").rows)
            plan << row[0].toString();
        const QString name = call.section(u'(', 0, 0);
        EXPECT_FALSE(plan.join(u'\n').contains(name + u'(')) << plan.join(u'\n').toStdString();
    }
}

TEST_P(SqlFunctionsTest, AnUnknownDatePartIsRefused) {
    EXPECT_THROW(conn->scalar("select dateadd('fortnight', 1, '2024-01-01')"), tl::db::DbError);
}

// The stored forms are read digit by digit, every other form by the general reading; both
// refuse a day or a time that does not exist.
TEST(DateText, IsReadInEveryFormItIsWrittenAndRefusedWhenItNamesNoMoment) {
    const QDateTime leapEvening(QDate(2024, 2, 29), QTime(23, 59, 59));
    const QDateTime march(QDate(2024, 3, 1), QTime(8, 5));
    const struct {
        const char* text;
        QDateTime read;
    } cases[] = {
        {"2024-02-29 23:59:59", leapEvening},
        {"2024-02-29", QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        {"2024-3-1 08:05", march},
        {"2024/03/01 08:05:00", march},
        {"2024-03-01T08:05:00", march},
        {" 2024-03-01 08:05:00 ", march},
        {"2023-02-29", {}},
        {"2023-02-29 08:00:00", {}},
        {"2024-03-01 24:00:00", {}},
        {"2024-03-0x", {}},
        {"2024-03-01 08:05:0x", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(tl::db::parseDateText(QString::fromLatin1(c.text)), c.read) << c.text;
}

TL_ENGINES(SqlFunctionsTest);

}  // namespace tl::test
