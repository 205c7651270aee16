// A query read a page at a time: the first page at open, more as asked, every row before a
// sort or when asked, the values the client set and the current row kept.
#include "db_test.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_pages.h"

#include <algorithm>

namespace tl::test {

class DatasetPagesTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || !conn) return;
        conn->exec("create table goods (autoid " + autoid() + ", code varchar(10), bit_check integer)");
        for (int i = 1; i <= 26; ++i) {
            const QString code = QString("G%1").arg(i, 2, 10, QChar('0'));
            conn->exec("insert into goods (code, bit_check) values (?, 0)", {code});
            if (i > 1) all << code;
        }
    }
    QStringList codes() const {
        QStringList out;
        for (int row = 0; row < rows.recordCount(); ++row) out << rows.value(row, "code").toString();
        return out;
    }
    void open() { pages.open("select code, bit_check from goods where code > ? order by code", {"G01"}); }

    QStringList all;  // the 25 rows of the query
    tl::db::Dataset rows{nullptr};
    tl::db::DatasetPages pages{rows, 10};
};

TEST_P(DatasetPagesTest, ReadsAPageAtOpenAndAsManyAsWereReadAtEachRead) {
    rows.setConnection(conn.get());
    rows.setBatchOptimistic(true);
    open();
    EXPECT_EQ(codes(), all.mid(0, 10));
    EXPECT_TRUE(pages.hasMore());
    EXPECT_EQ(tl::db::DatasetPages::of(rows), &pages);

    // A tick set on a row read and the current row stay as the rows grow.
    rows.moveTo(3);
    rows.edit();
    rows.setValue("bit_check", 1);
    rows.post();
    rows.moveTo(7);
    pages.readMore();
    EXPECT_EQ(codes(), all.mid(0, 20));
    pages.readMore();
    EXPECT_EQ(codes(), all);
    EXPECT_FALSE(pages.hasMore());
    EXPECT_EQ(rows.value(3, "bit_check").toInt(), 1);
    EXPECT_EQ(rows.recNo(), 7);

    open();
    tl::db::read_every_row(rows);
    EXPECT_EQ(codes(), all);
}

TEST_P(DatasetPagesTest, ASortedListOpensAndReadsWithEveryRowInItsOrder) {
    rows.setConnection(conn.get());
    open();
    rows.setSortText("code DESC");
    pages.readAll();
    QStringList descending = all;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(codes(), descending);
    open();
    EXPECT_EQ(codes(), descending);
    EXPECT_FALSE(pages.hasMore());
}

TL_ENGINES(DatasetPagesTest);

}  // namespace tl::test
