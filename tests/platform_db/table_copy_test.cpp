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

// A load of several chunks reads each next one while the last is inserted, and leaves a
// parameter's null bound from row to row: every row must still come in whole, in order,
// in batches and one by one, with nulls and values taking turns in each column; a row
// with too few values is refused by the end of the load however late it comes.
TEST_P(TableCopyTest, ChunksLoadInOrderWithNullsAndValuesTakingTurns) {
    for (const char* table : {"loaded", "inserted"})
        conn->exec(QStringLiteral("create table %1 (i integer, t varchar(30), n numeric(18,4))").arg(table));
    QList<QByteArray> chunks(3);
    for (int i = 0; i < 250; ++i) {
        const QVariantList row = {i, i % 3 == 0 ? QVariant() : QVariant(QStringLiteral("t\t%1").arg(i)),
                                  i % 2 == 0 ? QVariant() : QVariant(i + 0.5)};
        conn->exec("insert into inserted values (?, ?, ?)", row);
        tl::db::append_copy_row(chunks[i == 0 ? 0 : i < 131 ? 1 : 2], row);
    }
    tl::db::RowLoader loader(*conn, "loaded", {"i", "t", "n"});
    for (const QByteArray& chunk : chunks) loader.add(chunk.constData(), chunk.size());
    loader.finish();
    const QString each = "select typeof(t), t, typeof(n), n from %1 order by rowid";
    EXPECT_EQ(conn->select(each.arg("loaded")).rows, conn->select(each.arg("inserted")).rows);

    tl::db::RowLoader refusing(*conn, "loaded", {"i", "t", "n"});
    const QByteArray whole = chunks[1], cut = "1\t\\N\n";
    EXPECT_THROW(
        {
            for (const QByteArray& chunk : {whole, whole, cut}) refusing.add(chunk.constData(), chunk.size());
            refusing.finish();
        },
        tl::db::DbError);
}

// Each value goes as its text with the form's escapes: null (a null text too) as \N, a
// number as its shortest digits, a flag as 1 or 0, a date in its stored form, any other
// text as it is, in UTF-8; a text holding U+0000 is refused. A row may come in two lists.
TEST(TableCopyText, ValuesAreWrittenAsTheirTextsEscaped) {
    const QDateTime stamp(QDate(2026, 1, 5), QTime(9, 30, 7));
    const struct {
        QVariant value;
        const char* text;
    } cases[] = {
        {QVariant(), "\\N"},
        {QVariant(QMetaType(QMetaType::QString)), "\\N"},
        {QVariant(QMetaType(QMetaType::LongLong)), "\\N"},
        {QString(""), ""},
        {QString("0"), "0"},
        {QString("-12.50"), "-12.50"},
        {QString(" padded "), " padded "},
        {QString("tab\there"), "tab\\there"},
        {QString("two\nlines\r"), "two\\nlines\\r"},
        {QString("back\\slash \\N"), "back\\\\slash \\\\N"},
        {QString("quotes \"'"), "quotes \"'"},
        {QString::fromUtf8("茶园\t一号"), "茶园\\t一号"},
        {QString::fromUtf8("é"), "é"},
        {0, "0"},
        {-7, "-7"},
        {qint64(9223372036854775807LL), "9223372036854775807"},
        {qint64(-9223372036854775807LL - 1), "-9223372036854775808"},
        {quint64(18446744073709551615ULL), "18446744073709551615"},
        {uint(4294967295U), "4294967295"},
        {QVariant::fromValue(short(-3)), "-3"},
        {0.0, "0"},
        {-0.0, "-0"},
        {12.5, "12.5"},
        {-0.000001, "-1e-06"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789012345.67, "123456789012345.67"},
        {1e20, "1e+20"},
        {true, "1"},
        {false, "0"},
        {stamp, "2026-01-05 09:30:07"},
        {stamp.date(), "2026-01-05"},
        {QByteArray("raw\tbytes"), "raw\\tbytes"},
    };
    for (const auto& c : cases) {
        QByteArray row;
        tl::db::append_copy_row(row, {c.value});
        EXPECT_EQ(row, QByteArray(c.text) + '\n') << c.text;
    }
    QByteArray joined, split;
    tl::db::append_copy_row(joined, {"a", 1, QVariant(), 2.5});
    tl::db::append_copy_row(split, {"a", 1}, {QVariant(), 2.5});
    tl::db::append_copy_row(split, {}, {"a", 1, QVariant(), 2.5});
    tl::db::append_copy_row(split, {"a", 1, QVariant(), 2.5}, {});
    EXPECT_EQ(split, joined + joined + joined);
    QByteArray refused;
    EXPECT_THROW(tl::db::append_copy_row(refused, {QString("nul") + QChar(0)}), tl::db::DbError);
    EXPECT_THROW(tl::db::append_copy_row(refused, {QString::fromUtf8("空") + QChar(0)}), tl::db::DbError);
}

// PostgreSQL reads the loaded rows' texts itself.
INSTANTIATE_TEST_SUITE_P(Engines, TableCopyTest, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);

}  // namespace tl::test
