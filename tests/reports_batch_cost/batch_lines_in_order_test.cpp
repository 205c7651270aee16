// The batch cost change's lines of a range of dates: SQLite reads them from the index kept in
// the order the list groups them, so a year's batches are grouped as they are read, not
// sorted first, also in a set never analyzed (as the fixture's); the range holds its lines.
#include "reports_batch_cost/batch_cost_fixture.h"

namespace tl::test {

TEST_P(BatchCostTest, SqliteGroupsARangeOfIncomingLinesAsItReadsThem) {
    if (conn().engine() != tl::db::Engine::Sqlite) GTEST_SKIP() << "PostgreSQL plans by its own statistics";
    const QString range =
        QStringLiteral("from vjxc_pici_mx where rq >= '2024-03-02 00:00:00' and rq <= '2024-03-02 23:59:59'");
    QStringList plan;
    for (const QVariantList& step : conn().select("explain query plan select * " + range).rows)
        plan << step.last().toString();
    const QString steps = plan.join('\n');
    EXPECT_TRUE(steps.contains("jxc_kucun_lines_by_date")) << steps.toStdString();
    EXPECT_FALSE(steps.contains("TEMP B-TREE")) << steps.toStdString();

    QStringList lines;
    for (const QVariantList& row : conn().select("select rep, dh, h_sl, h_pici_dj " + range + " order by rq").rows)
        lines << QStringLiteral("%1 %2 %3 @ %4")
                     .arg(row[0].toString(), row[1].toString().left(2))
                     .arg(row[2].toDouble())
                     .arg(row[3].toDouble());
    EXPECT_EQ(lines, (QStringList{"库存初始化 CS 4 @ 3", "采购入库 CR 3 @ 6"}));
}

}  // namespace tl::test
