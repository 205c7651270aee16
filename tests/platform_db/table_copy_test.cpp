#include "db_test.h"

#include "platform/db/table_copy.h"

namespace tl::test {

using TableCopyTest = DbTest;

// SQLite makes a number of a text that looks like one in any column but a text's; the
// loader binds such numbers itself and must store exactly what SQLite would have made of
// the text, type included, and leave every other text as it was.
TEST_P(TableCopyTest, LoadedTextsBecomeWhatEachColumnWouldMakeOfThem) {
    const QStringList texts = {"007",   "-0",  "1.0", "2.5",       "1e5",  "0.1",        "9223372036854775807",
                               "9223372036854775808", "12345678901234567890123", ".5", "-", "1-2", "1e", "inf",
                               "nan",   " 5",  "",    "0.30000000000000004"};
    for (const char* table : {"loaded", "inserted"})
        conn->exec(QStringLiteral("create table %1 (i integer, r real, n numeric(18,4), t varchar(30), b)").arg(table));
    QByteArray rows;
    for (const QString& text : texts) {
        tl::db::append_copy_row(rows, {text, text, text, text, text});
        conn->exec("insert into inserted values (?, ?, ?, ?, ?)", {text, text, text, text, text});
    }
    tl::db::RowLoader loader(*conn, "loaded", {"i", "r", "n", "t", "b"});
    loader.add(rows.constData(), rows.size());
    loader.finish();
    const QString each = "select %1 from %2 order by rowid";
    for (const QString column : {"i", "r", "n", "t", "b"}) {
        SCOPED_TRACE(column.toStdString());
        const QString typed = "typeof(" + column + "), " + column;
        EXPECT_EQ(conn->select(each.arg(typed, "loaded")).rows, conn->select(each.arg(typed, "inserted")).rows);
    }
}

// PostgreSQL reads the loaded rows' texts itself.
INSTANTIATE_TEST_SUITE_P(Engines, TableCopyTest, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);

}  // namespace tl::test
