/*
 * Edits rows through Dataset and compares what it shows with what the database holds, for writes
 * made at each post and for batches held back until applyUpdates(). A second connection plays
 * another user whose changes must refuse a save, and transactions that roll back must turn written
 * changes into pending ones again. Most tests share the fixture's unit table with the rows box and
 * bag and read it back through names(), which asks the database and not the dataset. Larger tables
 * of their own serve the tests for many rows, awkward values and clients writing at once.
 */
#include "db_test.h"
#include "support/concurrent_clients.h"
#include "platform/db/dataset.h"

#include <QSignalSpy>

using tl::db::Connection;
using tl::db::Dataset;
using tl::db::DbError;
using tl::db::Transaction;

namespace tl::test {

// Opens ds over unit with box as row 0 and bag as row 1, box being current. Tests that want
// batches switch ds over themselves; until then a post writes at once.
class DatasetEditTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // A skip in the base SetUp() ends only that function, so this one has to stop by itself
        // before it uses conn.
        if (IsSkipped()) return;
        // The unique, required name gives the tests an easy way to make a write fail, and the
        // default of bit_en a value that only the database can supply.
        conn->exec("create table unit (autoid " + autoid() +
                   ", name varchar(10) not null unique, bit_en integer not null default 1)");
        conn->exec("insert into unit (name) values ('box'); insert into unit (name) values ('bag')");
        ds = std::make_unique<Dataset>(conn.get());
        // note is computed and does not exist in unit, so saves must leave it out of what they
        // write.
        ds->setSql("select u.*, 'extra' as note from unit u order by autoid");
        ds->setUpdateTable("unit");
        ds->open();
    }
    // Sorted by name, whatever order the rows were written in. The expected strings put capitals
    // first, as in "BOX,bag".
    QString names() {
        QStringList out;
        for (const auto& row : conn->select("select name from unit order by name").rows) out << row[0].toString();
        return out.join(',');
    }
    // A save that changes the first rows of a dataset over unit: an edit posted at once, a
    // delete, a batch of two edits, a batch delete.
    struct Save {
        const char* what;
        // Handed to setBatchOptimistic() before the dataset is used; a save with true must call
        // applyUpdates() itself or nothing would be written.
        bool batch;
        std::function<void(Dataset&)> save;
    };
    static QVector<Save> changingSaves() {
        return {
            {"edit", false, [](Dataset& d) { d.edit(); d.setValue("name", "crate"); d.post(); }},
            {"delete", false, [](Dataset& d) { d.remove(); }},
            {"batch of edits", true, [](Dataset& d) {
                 d.edit();
                 d.setValue("name", "crate");
                 // Leaving the row posts its edit, in batch mode into the pending changes. The
                 // second edit is still open when applyUpdates() is called, which posts it first.
                 d.next();
                 d.edit();
                 d.setValue("name", "sack");
                 d.applyUpdates();
             }},
            {"batch delete", true, [](Dataset& d) { d.remove(); d.applyUpdates(); }},
        };
    }
    std::unique_ptr<Dataset> ds;
};

TEST_P(DatasetEditTest, PostWritesAtOnceAndReadsTheNewAutoidBack) {
    ds->append();
    ds->setValue("name", "crate");
    ds->post();
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    // The key shown is compared with the one stored under the same name, so a key read back from
    // some other row would be noticed.
    EXPECT_EQ(ds->field("autoid").asInt(), conn->scalar("select autoid from unit where name = 'crate'").toInt());
    EXPECT_EQ(ds->field("bit_en").asString(), "1") << "columns left empty take the table's default, read back";
    ds->first();
    // Row 0 is box and becomes carton; next() moves to bag, which is removed. With the new crate,
    // 3 - 1 = 2 rows remain.
    ds->edit();
    ds->field("name").setValue("carton");
    ds->post();
    ds->next();
    ds->remove();
    EXPECT_EQ(names(), "carton,crate");
    EXPECT_EQ(ds->recordCount(), 2);
}

TEST_P(DatasetEditTest, AFailedPostStaysInEditWithNothingWritten) {
    ds->edit();
    ds->setValue("name", "bag");  // unique
    EXPECT_THROW(ds->post(), DbError);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    // cancel() brings back the value as read, so the refused "bag" is gone from the row and
    // editing can start again.
    ds->cancel();
    EXPECT_EQ(ds->field("name").asString(), "box");
    EXPECT_EQ(names(), "bag,box");
    ds->setReadOnly(true);
    EXPECT_THROW(ds->edit(), DbError);
}

TEST_P(DatasetEditTest, BatchAppliesEverythingInOneTransactionOrNothing) {
    ds->setBatchOptimistic(true);
    ds->first();
    ds->edit();
    ds->setValue("name", "BOX");
    ds->next();
    // The removed row leaves the list at once, so the next append becomes row 1 and the one after
    // it row 2, though nothing has been deleted in the database.
    ds->remove();  // bag
    ds->append();
    ds->setValue("name", "bag");  // fine once the old bag is gone
    ds->append();
    ds->setValue("name", "BOX");  // a second BOX breaks the unique name
    ds->post();
    EXPECT_EQ(names(), "bag,box") << "nothing is written before applyUpdates";
    // The delete of the old bag has to be written before the insert of the new one, or the unique
    // name would refuse that row already. The second BOX then fails and takes the earlier writes
    // with it.
    EXPECT_THROW(ds->applyUpdates(), DbError);
    EXPECT_EQ(names(), "bag,box");
    EXPECT_TRUE(ds->hasPendingChanges());
    EXPECT_TRUE(ds->value(1, "autoid").isNull()) << "a key read back in the failed attempt is not kept";
    ds->last();
    // The last row was not stored, so removing it just withdraws its insert. What remains is
    // valid, and the same pending changes go through on the second try.
    ds->remove();
    ds->applyUpdates();
    EXPECT_FALSE(ds->hasPendingChanges());
    EXPECT_EQ(names(), "BOX,bag");
    EXPECT_FALSE(ds->value(1, "autoid").isNull());
}

TEST_P(DatasetEditTest, CancelUpdatesRestoresTheRowsAsRead) {
    ds->setBatchOptimistic(true);
    ds->edit();
    ds->setValue("name", "x");
    ds->next();
    ds->remove();
    ds->append();
    // This row is still being entered when cancelUpdates() is called, so an unfinished append must
    // go as well as the posted edit and delete.
    ds->setValue("name", "y");
    ds->cancelUpdates();
    QStringList shown;
    for (ds->first(); !ds->eof(); ds->next()) shown << ds->field("name").asString();
    EXPECT_EQ(shown, QStringList({"box", "bag"}));
    EXPECT_FALSE(ds->hasPendingChanges());
}

TEST_P(DatasetEditTest, AWriterTakesThePlaceOfTheTable) {
    QStringList calls;
    // The writer gets the row's number and the kind of change. A removed row can still be read
    // under its number, with oldValue() giving the key as it was read.
    ds->setWriter([&](Connection& c, Dataset& d, int row, Dataset::RowChange change) {
        calls << QString("%1:%2").arg(int(change)).arg(d.value(row, "name").toString());
        if (change == Dataset::RowChange::Deleted)
            c.exec("update unit set bit_en = 0 where autoid = ?", {d.oldValue(row, "autoid")});
    });
    ds->setBatchOptimistic(true);
    ds->remove();
    // box is removed, so this edit falls on bag.
    ds->edit();
    ds->setValue("name", "sack");
    ds->applyUpdates();
    // The numbers are those of the RowChange values, 2 for a delete and 1 for an edit, so
    // reordering that enumeration breaks this test.
    EXPECT_EQ(calls, QStringList({"2:box", "1:sack"}));
    // box is still there with bit_en 0: the writer's update ran in place of the delete, and no
    // delete of the dataset's own followed.
    EXPECT_EQ(conn->scalar("select bit_en from unit where name = 'box'").toInt(), 0);
}

TEST_P(DatasetEditTest, GridEditsGoThroughTheModel) {
    QSignalSpy changed(ds.get(), &Dataset::dataChanged);
    const int nameColumn = ds->fieldIndex("name");
    EXPECT_TRUE(ds->flags(ds->index(1, nameColumn)) & Qt::ItemIsEditable);
    // setData() on row 1 makes that row current and puts it into Edit, which is why first()
    // afterwards has a row to leave and to post.
    EXPECT_TRUE(ds->setData(ds->index(1, nameColumn), "pouch"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    ds->first();  // leaving the row posts it
    EXPECT_EQ(names(), "box,pouch");
}

// A new document's lines are read empty; a picked line's price may arrive as text, and the
// grid still lines it up with the numbers, as the column is declared to hold them.
TEST_P(DatasetEditTest, ATextInADeclaredNumberColumnOfRowsReadEmptyLinesUpAsANumber) {
    conn->exec("create table price (autoid " + autoid() + ", price numeric(18,4), code varchar(10))");
    Dataset prices(conn.get());
    prices.setSql("select * from price");
    prices.open();
    ASSERT_TRUE(prices.isEmpty());
    prices.append();
    prices.setValue("price", "12.5");
    prices.setValue("code", "0001");
    // The role's value may carry a vertical part too, so only the horizontal bits are compared.
    const auto alignment = [&prices](const QString& field) {
        return prices.data(prices.index(0, prices.fieldIndex(field)), Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment("price"), Qt::AlignRight);
    // "0001" would pass as a number, yet it stays on the left: the declared column type decides,
    // not what the text looks like.
    EXPECT_EQ(alignment("code"), Qt::AlignLeft);
}

// Another client read the same rows and saved a change to the first one before us.
TEST_P(DatasetEditTest, ASaveOverAnotherUsersChangeIsRefusedAndWritesNothing) {
    Connection other;
    other.open(settings());
    for (const Save& c : changingSaves()) {  // a batch of edits: also of a row nobody else changed
        conn->exec("delete from unit; insert into unit (name) values ('box'); insert into unit (name) values ('bag')");
        // Both datasets read before either saves, so mine still holds "box" after theirs has
        // stored "carton".
        Dataset mine(conn.get()), theirs(&other);
        for (Dataset* d : {&mine, &theirs}) {
            d->setSql("select * from unit order by autoid");
            d->setUpdateTable("unit");
            d->open();
        }
        mine.setBatchOptimistic(c.batch);
        theirs.edit();
        theirs.setValue("name", "carton");
        theirs.post();
        try {
            c.save(mine);
            // ADD_FAILURE() records the failure and goes on, so the remaining kinds of save are
            // still tried.
            ADD_FAILURE() << c.what << ": saved over the other change";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.text().contains("这条数据（unit）在读出后已被其他用户修改或删除")) << e.what();
        }
        // In the batch of edits bag was to become sack, a change nobody else stood in the way of.
        // That it is still bag shows the whole batch was undone.
        EXPECT_EQ(names(), "bag,carton") << c.what;
    }
}

// Under a guard every kind of save writes while the guard's row is open or missing; while
// it is closed each is refused with the guard's reason and writes nothing, even a batch
// with nothing pending.
TEST_P(DatasetEditTest, AGuardedSaveWritesNothingWhileItsRowIsClosed) {
    conn->exec("create table shelf (code varchar(10) not null primary key, locked integer not null default 0)");
    conn->exec("insert into shelf (code) values ('A')");
    QVector<Save> saves = changingSaves();
    saves << Save{"batch insert", true, [](Dataset& d) { d.append(); d.setValue("name", "crate"); d.applyUpdates(); }}
          << Save{"batch with nothing pending", true, [](Dataset& d) { d.applyUpdates(); }};
    for (const Save& c : saves) {
        for (const char* shelf : {"A", "B"}) {  // B: no such row, nothing is closed
            for (const int locked : {1, 0}) {
                conn->exec("delete from unit; insert into unit (name) values ('box'); insert into unit (name) values ('bag')");
                conn->exec("update shelf set locked = ?", {locked});
                Dataset d(conn.get());
                d.setSql("select * from unit order by autoid");
                d.setUpdateTable("unit");
                // The guard names a table, the condition that finds its row with the value for it,
                // the condition under which that row counts as closed, and the text of the
                // refusal.
                d.setWriteGuard({"shelf", "code = ?", {shelf}, "locked = 1", "货架已锁定"});
                d.setBatchOptimistic(c.batch);
                d.open();
                // Of the four combinations only shelf A with locked 1 is closed. For B the update
                // still locks A, but the guard looks for a row that does not exist.
                const bool closed = locked == 1 && QLatin1String(shelf) == "A";
                const QString what = QStringLiteral("%1, shelf %2, locked %3").arg(c.what, shelf).arg(locked);
                try {
                    c.save(d);
                    EXPECT_FALSE(closed) << what.toStdString() << ": written while closed";
                } catch (const DbError& e) {
                    EXPECT_TRUE(closed) << what.toStdString() << ": " << e.what();
                    // While the row is closed, the guard's reason must be the error reported, not
                    // a later one from the write itself.
                    EXPECT_EQ(e.text(), "货架已锁定") << what.toStdString();
                }
                // The names are compared only in the closed case, because an open guard leaves a
                // different result for each kind of save.
                if (closed) EXPECT_EQ(names(), "bag,box") << what.toStdString();
            }
        }
    }
}

TEST_P(DatasetEditTest, AnEditFindsItsRowByTheChangedColumnsAsReadNullsDecimalsAndTimesIncluded) {
    conn->exec("create table price (autoid " + autoid() +
               ", je numeric(18,4), memo varchar(20), qty integer, rq timestamp)");
    // the last amount has more digits than a double keeps; the time has a fraction of a second
    conn->exec("insert into price (je, rq) values (12.3456, '2024-03-31 08:09:10.5');"
               "insert into price (je) values (0.1); insert into price (je) values (12345678901234.5678)");
    Dataset prices(conn.get());
    prices.setSql("select * from price order by autoid");
    prices.setUpdateTable("price");
    prices.open();
    Connection other;
    other.open(settings());
    // qty is not edited here, so it must stay out of the condition that finds the row, or these
    // three posts would be refused. It must not be written back either, or the 5 would be lost.
    other.exec("update price set qty = 5");  // a column this client leaves alone
    for (prices.first(); !prices.eof(); prices.next()) {
        prices.edit();
        prices.setValue("je", prices.field("je").asDouble() + 1);
        // memo was read as null in these rows, and "memo = null" is not true for any row in SQL,
        // so a null needs its own form of comparison.
        prices.setValue("memo", "seen");
        prices.setValue("rq", "2024-04-01 00:00:00");
        EXPECT_NO_THROW(prices.post()) << prices.recNo();
    }
    // The amounts become 13.3456, 1.1 and about 12345678901235.57, so three rows pass "je > 1".
    EXPECT_EQ(text("select count(*) from price where memo = 'seen' and qty = 5 and je > 1"), "3");
}

// A batch of many rows: the rows of one shape go together, each row still found by what was
// read from it, every text kept as typed, and every insert gets its own key and defaults back.
TEST_P(DatasetEditTest, ABatchOfManyRowsWritesEachRowAndReadsEachNewKeyBack) {
    conn->exec("create table price (autoid " + autoid() +
               ", je numeric(18,4), memo varchar(20), qty integer not null default 7, rq timestamp)");
    conn->exec("insert into price (je, rq) values (12.3456, '2024-03-31 08:09:10.5');"
               "insert into price (je) values (0.1); insert into price (je) values (12345678901234.5678);"
               "insert into price (je, memo) values (1, 'gone')");
    Dataset prices(conn.get());
    prices.setSql("select * from price order by autoid");
    prices.setUpdateTable("price");
    prices.setBatchOptimistic(true);
    prices.open();
    Connection other;
    other.open(settings());
    // The row 'gone' has a memo and is left out; the three rows edited below get qty 5.
    other.exec("update price set qty = 5 where memo is null");  // a column the edits leave alone
    // Quotes, backslashes, commas, braces and an unquoted NULL have a meaning in PostgreSQL's
    // array notation. If many values travel in one array, these have to be quoted, and "NULL" must
    // arrive as a text.
    const QStringList memos = {"a\"b\\c,{d}", "NULL", "'; {}"};
    for (int row = 0; row < 3; ++row) {
        prices.moveTo(row);
        prices.edit();
        prices.setValue("je", prices.field("je").asDouble() + 1);
        prices.setValue("memo", memos[row]);
        prices.setValue("rq", "2024-04-01 00:00:00");
        prices.post();
    }
    prices.last();
    // With 'gone' removed three rows are left, so the inserts below become rows 3 to 5, the range
    // checked at the end.
    prices.remove();
    for (int k = 0; k < 3; ++k) {
        prices.append();
        prices.setValue("memo", QString("new%1").arg(k));
        // The first insert sets only memo, the others je as well (2.5 and 5). Their keys come back
        // from different statements and must still land in the right rows.
        if (k > 0) prices.setValue("je", 2.5 * k);  // two shapes of insert
        prices.post();
    }
    prices.applyUpdates();
    EXPECT_FALSE(prices.hasPendingChanges());
    EXPECT_EQ(text("select count(*) from price where rq = '2024-04-01 00:00:00' and qty = 5 and je > 1"), "3");
    EXPECT_EQ(text("select count(*) from price where memo = 'gone'"), "0");
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(text("select count(*) from price where memo = ? and qty = 5", {memos[row]}), "1") << row;
    for (int row = 3; row < 6; ++row) {
        EXPECT_EQ(prices.value(row, "autoid").toString(),
                  text("select autoid from price where memo = ?", {prices.value(row, "memo")}))
            << row;
        EXPECT_EQ(prices.value(row, "qty").toInt(), 7) << "the default read back";
    }
}

// A batch of more rows than one statement takes: every row is found by what was read from it
// (numbers, times, nulls), written and given the value as stored; one row another user
// changed meanwhile refuses the whole batch, nothing written.
TEST_P(DatasetEditTest, ABatchOfHundredsOfEditsWritesEveryRowOrNone) {
    conn->exec("create table price (autoid " + autoid() + ", je numeric(18,4), memo varchar(20), rq timestamp)");
    const int count = 400;  // each of the four shapes (memo null or not, rq null or not) past one statement
    // Row i gets the amount i + 0.25, and every third memo is null. The arithmetic further down
    // relies on the keys following i without gaps.
    conn->exec("insert into price (je, memo) select S.i + 0.25, case when S.i % 3 = 0 then null else 'm' || S.i end from (" +
               (GetParam() == Engine::Postgres
                    ? QStringLiteral("select generate_series(1, %1) as i").arg(count)
                    : QStringLiteral("with recursive N(i) as (select 1 union all select i + 1 from N where i < %1) "
                                     "select i from N")
                          .arg(count)) +
               ") S");
    conn->exec("update price set rq = '2024-03-31 08:09:10' where autoid % 2 = 0");
    Connection other;
    other.open(settings());
    // The refused pass comes first: it must leave the table unchanged, so the second can start
    // from the same amounts.
    for (const bool changedElsewhere : {true, false}) {
        Dataset prices(conn.get());
        prices.setSql("select * from price order by autoid");
        prices.setUpdateTable("price");
        prices.setBatchOptimistic(true);
        prices.open();
        for (int row = 0; row < count; ++row) {
            prices.moveTo(row);
            prices.edit();
            // Row 0 goes from 1.25 to 2.250049, which the column stores as 2.2500. A dataset that
            // kept what was typed would differ from the table.
            prices.setValue("je", prices.field("je").asDouble() + 1.000049);  // kept to four places
            prices.setValue("memo", QStringLiteral("n%1").arg(row));
            prices.setValue("rq", "2024-04-01 00:00:00");
            prices.post();
        }
        // The lowest key plus 301 is the 302nd row, well inside the batch, so many rows that could
        // be written are refused along with it.
        if (changedElsewhere) other.exec("update price set memo = 'theirs' where autoid = (select min(autoid) + 301 from price)");
        // Taken after the other user's change, so any difference found later comes from
        // applyUpdates(). count(memo) and count(rq) leave out nulls, so a filled null would show
        // as well.
        const QString before = text("select sum(je) || ':' || count(memo) || ':' || count(rq) from price");
        if (changedElsewhere) {
            EXPECT_THROW(prices.applyUpdates(), DbError);
            EXPECT_EQ(text("select sum(je) || ':' || count(memo) || ':' || count(rq) from price"), before);
            // The memo was "m302" and is null from now on. That does no harm, since the next pass
            // reads the table afresh.
            other.exec("update price set memo = null where memo = 'theirs'");
            continue;
        }
        prices.applyUpdates();
        EXPECT_EQ(text("select count(*) from price where rq = '2024-04-01 00:00:00' and memo like 'n%'"),
                  QString::number(count));
        // Row i ends at i + 1.25 and its key is the lowest plus i - 1, so the difference is 2.25
        // for every row. An amount written to the wrong row would give another number.
        EXPECT_EQ(text("select count(*) from price where round(je - autoid + (select min(autoid) from price), 4) = "
                       "cast(2.25 as numeric(18,4))"),
                  QString::number(count));
        EXPECT_DOUBLE_EQ(prices.value(0, "je").toDouble(), 2.25) << "the value as stored";
        EXPECT_DOUBLE_EQ(prices.value(count - 1, "je").toDouble(), count + 1.25)
            << "as stored too in a row of a shape's last statements, shorter than a whole one";
    }
}

// Clients batch-inserting into one table at once: every new row gets a key of its own, and
// the key and defaults each dataset reads back are those of its own row, whatever order the
// server inserts the rows in.
TEST_P(DatasetEditTest, ClientsBatchInsertingAtOnceEachReadTheirOwnRowsKeysBack) {
    conn->exec("create table line (autoid " + autoid() +
               ", client integer not null, k integer not null, memo varchar(20) not null default 'm', "
               "twice integer)");
    // twice depends on the row itself: client 2 with k 105 gives 2000 + 210 = 2210. k * 2 stays
    // below 1000, so no two rows share a value and a mix-up is visible. The check is made on
    // PostgreSQL only.
    if (GetParam() == Engine::Postgres)  // a default worked out from the row, to tell rows apart
        conn->exec("create function line_twice() returns trigger language plpgsql as "
                   "$$ begin new.twice := new.client * 1000 + new.k * 2; return new; end $$;"
                   "create trigger line_twice before insert on line for each row execute function line_twice()");
    // rows is split into three rounds of 100, and the 100 in "round * 100 + k" is that same
    // figure, so the two have to change together.
    constexpr int clients = 4, rows = 300;
    // The outer list gets its size before the clients start; each client then appends to its own
    // entry only.
    QVector<QVector<std::pair<QVariant, QVariant>>> read(clients);  // per client, per row: autoid, twice
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int client) {
        for (int round = 0; round < 3; ++round) {
            Dataset lines(&c);
            // The condition is false for every row, so the dataset learns the columns but starts
            // empty, and after a round it holds just the 100 rows that client added.
            lines.setSql("select * from line where 1 = 0");
            lines.setUpdateTable("line");
            lines.setBatchOptimistic(true);
            lines.open();
            for (int k = 0; k < rows / 3; ++k) {
                lines.append();
                lines.setValue("client", client);
                lines.setValue("k", round * 100 + k);
                lines.post();
            }
            lines.applyUpdates();
            for (int row = 0; row < lines.recordCount(); ++row)
                read[client].append({lines.value(row, "autoid"), lines.value(row, "twice")});
        }
    });
    // A client that failed leaves a shorter list, so the comparisons below make sense only without
    // errors.
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(text("select count(distinct autoid) from line"), QString::number(clients * rows));
    for (int client = 0; client < clients; ++client) {
        ASSERT_EQ(read[client].size(), rows);
        for (int n = 0; n < rows; ++n) {
            // value(0) gives an empty list when the key is not found; the size check then stops
            // the test before stored is indexed.
            const QVariantList stored =
                conn->select("select client, k, memo from line where autoid = ?", {read[client][n].first}).rows.value(0);
            ASSERT_EQ(stored.size(), 3) << "client " << client << " row " << n;
            EXPECT_EQ(stored[0].toInt(), client);
            // The rounds were appended in order, so position n is the k given to that row: round
            // 1, k 5 is 105.
            EXPECT_EQ(stored[1].toInt(), n);
            EXPECT_EQ(stored[2].toString(), "m") << "the default read back";
            if (GetParam() == Engine::Postgres) {
                EXPECT_EQ(read[client][n].second.toInt(), client * 1000 + n * 2);
            }
        }
    }
}

TEST_P(DatasetEditTest, ABatchAppliedInsideATransactionStaysPendingUntilItCommits) {
    ds->setBatchOptimistic(true);
    ds->edit();
    ds->setValue("name", "BOX");
    ds->next();
    ds->remove();  // bag
    ds->append();
    ds->setValue("name", "crate");
    ds->post();
    {
        Transaction t(*conn);
        ds->applyUpdates();
        // The new crate is row 1, since bag has left the list. Inside the transaction it already
        // has its key, which must vanish again when the block ends without commit().
        EXPECT_FALSE(ds->value(1, "autoid").isNull());
    }
    EXPECT_TRUE(ds->hasPendingChanges());
    EXPECT_TRUE(ds->value(1, "autoid").isNull()) << "the key of the undone insert is gone";
    EXPECT_TRUE(ds->value(1, "bit_en").isNull());
    EXPECT_EQ(names(), "bag,box");
    {
        Transaction t(*conn);
        // The same changes are applied a second time as if the first attempt had not been made:
        // the undone insert runs again and gets a key.
        ds->applyUpdates();
        t.commit();
    }
    EXPECT_FALSE(ds->hasPendingChanges());
    EXPECT_EQ(names(), "BOX,crate");
}

TEST_P(DatasetEditTest, PostsInsideATransactionComeBackAsPendingWhenItRollsBack) {
    {
        Transaction outer(*conn);
        ds->append();
        ds->setValue("name", "crate");
        ds->post();
        // This edits the row just inserted, found by the key read back from an insert that is not
        // yet committed.
        ds->edit();
        ds->setValue("name", "carton");
        ds->post();
        {
            Transaction inner(*conn);
            ds->edit();
            ds->setValue("name", "case");
            ds->post();
        }
        EXPECT_TRUE(ds->hasPendingChanges()) << "the inner level's change";
        // The inner rollback took "case" out of the database, where "carton" from the outer level
        // still stands, while the dataset keeps "case" as its pending change.
        EXPECT_EQ(text("select name from unit where autoid = ?", {ds->field("autoid").value()}), "carton");
        // gone is declared after outer and therefore destroyed before it. The outcome of its
        // delete arrives when the object no longer exists and must not reach for it.
        Dataset gone(conn.get());  // a dataset that is no more when the outcome comes
        gone.setSql("select * from unit");
        gone.setUpdateTable("unit");
        gone.open();
        gone.remove();
    }
    EXPECT_TRUE(ds->hasPendingChanges());
    EXPECT_TRUE(ds->field("autoid").isNull());
    EXPECT_EQ(names(), "bag,box");
    // Insert and edits have become one pending insert with the latest name, so a single row "case"
    // is written and neither "crate" nor "carton" appears.
    ds->applyUpdates();
    EXPECT_FALSE(ds->hasPendingChanges());
    EXPECT_EQ(names(), "bag,box,case");
}

TL_ENGINES(DatasetEditTest);

}  // namespace tl::test
