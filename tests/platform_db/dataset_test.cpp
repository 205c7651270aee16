/*
 * Checks Dataset in three roles: a cursor over rows, a table model behind a view, and the holder
 * of a query that can be sorted, refreshed and reopened. The TEST cases hand it literal rows
 * through openResult and need no database, while the TEST_P case runs on each engine with the
 * connection DbTest supplies. Field reads use the current record, so their results depend on where
 * opening, moving or sorting has left the cursor.
 */
#include "db_test.h"
#include "platform/db/dataset.h"

#include <QSignalSpy>
#include <QTableView>

using tl::db::Dataset;
using tl::db::DbError;
using tl::db::ResultSet;

namespace tl::test {

namespace {

ResultSet memoryRows(const QStringList& columns, const QVector<QVariantList>& rows) { return ResultSet{columns, rows}; }

// Walks the dataset's own cursor, so the texts come in the present sort order and the dataset is
// left at its end. Check the current record before calling this, not after.
QStringList columnTexts(Dataset& ds, const QString& field) {
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next()) out << ds.field(field).asString();
    return out;
}

}  // namespace

TEST(Dataset, FieldsByNameAnyCaseAndARepeatedNameMeansTheFirst) {
    Dataset ds;
    ds.openResult(memoryRows({"dh", "name", "NAME", "autoid"}, {{"CR1", "header", "line", 7}}));
    EXPECT_EQ(ds.field("Name").asString(), "header");
    // Counting from zero, "dh" is 0 and "name" is 1; the later "NAME" at 2 can be reached by its
    // index alone.
    EXPECT_EQ(ds.fieldIndex("name"), 1);
    EXPECT_EQ(ds.field(2).asString(), "line");
    try {
        ds.field("zhi");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.text(), "Field 'zhi' not found");
    }
}

TEST(Dataset, FieldConversions) {
    Dataset ds;
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 5, 9));
    ds.openResult(memoryRows({"flag", "whole", "part", "nothing", "stamp", "textdate", "word"},
                             {{qlonglong(1), 42.0, 3.25, QVariant(), when, "2024-02-29 13:05:09", "abc"}}));
    EXPECT_EQ(ds.field("flag").asString(), "1");
    EXPECT_TRUE(ds.field("flag").asBool());
    EXPECT_EQ(ds.field("whole").asString(), "42");
    EXPECT_EQ(ds.field("part").asString(), "3.25");
    EXPECT_EQ(ds.field("part").asInt(), 3);
    // A null reads as an empty text, zero or false without an error, unlike the word below, which
    // throws when asked for a number.
    EXPECT_EQ(ds.field("nothing").asString(), "");
    EXPECT_EQ(ds.field("nothing").asInt(), 0);
    EXPECT_FALSE(ds.field("nothing").asBool());
    EXPECT_EQ(ds.field("stamp").asString(), "2024-02-29 13:05:09");
    EXPECT_EQ(ds.field("textdate").asDateTime(), when);
    EXPECT_EQ(ds.field("stamp").asDate(), QDate(2024, 2, 29));
    EXPECT_THROW(ds.field("word").asDouble(), DbError);
    EXPECT_EQ(ds.data(ds.index(0, 1), Qt::DisplayRole).toString(), "42");
    // The edit role hands back the stored double, while the display role above gives the text
    // without decimals.
    EXPECT_EQ(ds.data(ds.index(0, 1), Qt::EditRole), QVariant(42.0));
}

// A grid shows a date-time without a time as its day, and a value typed into a column of
// numbers on the right as the numbers read there are.
TEST(Dataset, ShownTextsAndAlignment) {
    Dataset ds;
    const QDate day(2026, 12, 1);
    ds.openResult(memoryRows({"stamp", "midnight", "textstamp", "textmidnight", "code", "je"},
                             {{QDateTime(day, QTime(10, 30, 5)), QDateTime(day, QTime(0, 0)), "2026-12-01 10:30:05",
                               "2026-12-01 00:00:00", "0001", 0.0}}));
    ds.setReadOnly(false);
    const auto shown = [&ds](int column) { return ds.data(ds.index(0, column), Qt::DisplayRole).toString(); };
    EXPECT_EQ(shown(0), "2026-12-01 10:30:05");
    EXPECT_EQ(shown(1), "2026-12-01");
    EXPECT_EQ(shown(2), "2026-12-01 10:30:05");
    EXPECT_EQ(shown(3), "2026-12-01");
    EXPECT_EQ(shown(4), "0001");
    EXPECT_EQ(ds.data(ds.index(0, 1), Qt::EditRole), QVariant(QDateTime(day, QTime(0, 0)))) << "editing keeps it whole";
    const auto alignment = [&ds](int column) {
        // The role also carries vertical bits, so the mask is needed before comparing with a
        // purely horizontal flag.
        return ds.data(ds.index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    };
    // The column was read with 0.0, so the text "100" still aligns right; "0002" below looks like
    // a number but stays left, because that column was read as text.
    ASSERT_TRUE(ds.setData(ds.index(0, 5), "100"));
    EXPECT_EQ(alignment(5), Qt::AlignRight) << "a number typed as text";
    ASSERT_TRUE(ds.setData(ds.index(0, 4), "0002"));
    EXPECT_EQ(alignment(4), Qt::AlignLeft);
}

TEST(Dataset, NavigationWalksEveryRowOnce) {
    Dataset ds;
    ds.openResult(memoryRows({"a"}, {{1}, {2}, {3}}));
    EXPECT_EQ(columnTexts(ds, "a"), QStringList({"1", "2", "3"}));
    ds.last();
    // With three rows, last() stands on record 2 and already reports eof, so one prior() lands on
    // record 1.
    EXPECT_TRUE(ds.eof());
    ds.prior();
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_TRUE(ds.locate("a", "3"));
    EXPECT_EQ(ds.recNo(), 2);
    ds.openResult(memoryRows({"a"}, {}));
    EXPECT_TRUE(ds.eof() && ds.bof());
    // With no record to stand on, a field of a known column reads as null instead of throwing.
    EXPECT_TRUE(ds.field("a").isNull());
}

TEST(Dataset, ReadingAQueryAgainWhileItsRowsAreWalkedIsRefused) {
    Dataset scratch;
    scratch.setObjectName("adoq_pub");
    scratch.openResult(memoryRows({"code"}, {{"a"}, {"b"}}));
    QStringList seen;
    // The reopening throws during the first row, so the walk stops there and "b" is never seen.
    // The exception must also release the guard, or the next openResult would be refused too.
    EXPECT_THROW(scratch.forEachRow([&] {
        seen << scratch.field("code").asString();
        scratch.openResult(memoryRows({"code"}, {{"x"}}));  // a routine on the same scratch query
    }),
                 DbError);
    EXPECT_EQ(seen, QStringList{"a"});
    // The walk has ended: the query may be read again, and a whole walk sees every row.
    scratch.openResult(memoryRows({"code"}, {{"c"}, {"d"}}));
    seen.clear();
    scratch.forEachRow([&] { seen << scratch.field("code").asString(); });
    EXPECT_EQ(seen, QStringList({"c", "d"}));
}

TEST(Dataset, SortsNumbersDatesAndTextsByWhatTheyAre) {
    Dataset ds;
    ds.openResult(memoryRows({"n", "d", "t"}, {{10, "2024-10-02 00:00:00", "b"},
                                               {9.5, "2024-9-30", "A"},
                                               {100, QDateTime(QDate(2023, 1, 1), QTime()), "c"},
                                               {QVariant(), QVariant(), QVariant()}}));
    ds.moveTo(1);
    QSignalSpy reset(&ds, &Dataset::modelReset);
    ds.setSortText("n ASC");
    // As texts, "10" and "100" would come before "9.5". Nulls sort first ascending and, as the
    // next check shows, last descending.
    EXPECT_EQ(columnTexts(ds, "n"), QStringList({"", "9.5", "10", "100"}));
    ds.setSortText("d DESC");
    // Compared as texts, "2024-9-30" would be later than "2024-10-02"; compared as dates it is
    // earlier, so "b" leads.
    EXPECT_EQ(columnTexts(ds, "t"), QStringList({"b", "A", "c", ""}));
    ds.sort(2, Qt::AscendingOrder);
    EXPECT_EQ(columnTexts(ds, "t"), QStringList({"", "A", "b", "c"}));
    ds.setSortText("");
    // An empty sort text brings back the order in which the rows were opened.
    EXPECT_EQ(columnTexts(ds, "t"), QStringList({"b", "A", "c", ""}));
    // The spy was attached after opening, so it counts just the three setSortText calls and the
    // one sort call.
    EXPECT_EQ(reset.count(), 4);
    EXPECT_THROW(ds.setSortText("missing ASC"), DbError);
}

TEST(Dataset, SortKeepsTheCurrentRecord) {
    Dataset ds;
    ds.openResult(memoryRows({"n"}, {{3}, {1}, {2}}));
    ds.moveTo(0);
    ds.setSortText("n");
    EXPECT_EQ(ds.field("n").asInt(), 3);
    // The value 3 moves from record 0 to record 2, and the cursor follows it.
    EXPECT_EQ(ds.recNo(), 2);
}

class DatasetTest : public DbTest {};

TEST_P(DatasetTest, OpensQueriesWithParametersAndAGridFollows) {
    conn->exec("create table goods (autoid " + autoid() + ", code varchar(10), price numeric(18,4))");
    for (int i = 1; i <= 5; ++i) conn->exec("insert into goods (code, price) values (?, ?)", {QString("G%1").arg(i), i * 1.5});
    Dataset ds(conn.get());
    ds.setSql("select autoid, code, price, code as \"CODE\" from goods where price >= :p order by autoid");
    ds.setParams({3});
    ds.open();
    QTableView view;
    view.setModel(&ds);
    // The prices are 1.5, 3, 4.5, 6 and 7.5, so the bound 3 leaves G2 to G5.
    EXPECT_EQ(view.model()->rowCount(), 4);
    EXPECT_EQ(ds.field("code").asString(), "G2");
    EXPECT_EQ(ds.field("price").asString(), "3");
    EXPECT_EQ(ds.headerData(3, Qt::Horizontal).toString(), "CODE");
    EXPECT_EQ(ds.fieldIndex("CODE"), 1);
    conn->exec("delete from goods where code = 'G2'");
    // The rows already read still include G2, so record 1 is G3. After the refresh G3 is record 0;
    // keeping the row number instead would land on G4.
    ds.moveTo(1);
    ds.refresh();
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.field("code").asString(), "G3") << "refresh stays on the same record";
    ds.setSql("select 1 as x");
    EXPECT_FALSE(ds.isOpen());
}

TL_ENGINES(DatasetTest);

}  // namespace tl::test
