// Backing up and restoring the current account set on both engines.
#include "bookwarden/restore.h"
#include "bookwarden_fixture.h"
#include "platform/db/database_names.h"
#include "platform/db/table_copy.h"
#include "server/table_names.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

using namespace tl::bookwarden;
namespace admin = tl::db::server_admin;

namespace tl::test {
namespace {

// Holds one connection to the current set, opened on demand. A restore is refused while anyone is
// connected, so `backup` and `restore` close it first and the next query opens it again. Don't
// keep a reference to an open set across them; call `set()` anew.
class BackupRestoreTest : public CurrentSetTest {
protected:
    tl::db::Connection& set() {
        if (!set_.isOpen()) set_.open(on(db));
        return set_;
    }
    void leave_set() { set_.close(); }
    void add_customer(const QString& code) {
        set().exec("insert into zl_qy_kehu (K_code, K_name, caption, qyid, wid, bit_en) values (?, ?, ?, 0, 1, 1)",
                   {code, code, code + "-新客户"});
    }
    int customers(const QString& code) {
        return set().scalar("select count(*) from zl_qy_kehu where K_code = ?", {code}).toInt();
    }
    // Every table's row count, the picture of the set that a restore must bring back.
    QMap<QString, qlonglong> counts() {
        QMap<QString, qlonglong> out;
        for (const QString& t : tl::server::table_names(set()))
            out[t] = set().scalar("select count(*) from " + t).toLongLong();
        return out;
    }
    // The assertion ends only this helper: after a failed backup the calling test still runs on.
    void backup(BackupMode mode = BackupMode::Replace) {
        leave_set();
        ASSERT_TRUE(backup_current_account_set(*catalog, path, mode));
    }
    // Closes the fixture's own connection first, which would otherwise count as a client and give
    // `ClientsConnected`.
    RestoreOutcome restore() {
        leave_set();
        return restore_current_account_set(*catalog, path);
    }

private:
    tl::db::Connection set_;
};

TEST_P(BackupRestoreTest, ACustomerAddedAfterTheBackupIsGoneAfterTheRestore) {
    add_customer("K-BEFORE");
    // Taken after K-BEFORE and before K-AFTER, so it is the exact state that the backup holds.
    const auto before = counts();
    backup();
    add_customer("K-AFTER");
    EXPECT_EQ(restore(), RestoreOutcome::Done);
    EXPECT_EQ(customers("K-AFTER"), 0);
    EXPECT_EQ(customers("K-BEFORE"), 1);
    EXPECT_EQ(counts(), before);
    // Keys go on after the restored rows.
    add_customer("K-NEXT");
    EXPECT_EQ(customers("K-NEXT"), 1);
    // The restore works in a second database with this ending; none may be left once it is done.
    EXPECT_FALSE(admin::databaseExists(server, db + "_restoring"));
    if (GetParam() == Engine::Sqlite) {
        // The restored file is in write-ahead mode, as every set's file (header byte 18).
        QFile file(tl::db::sqliteDatabasePath(server.sqliteFolder, db));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(20).at(18), 2);
        EXPECT_NO_THROW(set().exec("insert into zl_hp_search (zl_hp_search) values ('integrity-check')"));
    }
}

// Enough rows for several chunks and many-row inserts with a remainder, with nulls and
// texts that need escapes among them.
TEST_P(BackupRestoreTest, ManyRowsComeBackExactly) {
    // A tab, a backslash and an N: in PostgreSQL's copy text the tab separates fields and the
    // backslash with N stands for null, so both must be escaped to come back as text.
    const QString odd = "\t\\N";
    set().exec(
        "insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid) "
        "select case when i % 5 = 0 then null when i % 7 = 0 then 'P' || i || cast(? as varchar(10)) "
        "else 'P' || i end, i % 10, 1 + i % 3, 1, i % 7 + 0.1234, 0.5 * i, 'jxc_kc_pd', 'PD' || (i / 10), i "
        "from (with recursive n(i) as (select 1 union all select i + 1 from n where i < 10007) select i from n) s",
        {odd});
    // Counts the rows that still end in the odd text and adds up their lengths. `set_figures`
    // covers only row counts and numeric sums and would not see a changed text.
    const auto texts = [&] {
        return set()
            .select(
                "select count(picino), sum(length(picino)) from jxc_kucun_xh "
                "where picino = 'P' || orderid || cast(? as varchar(10))",
                {odd})
            .rows;
    };
    const auto before = set_figures(set());
    const auto oddBefore = texts();
    backup();
    set().exec("delete from jxc_kucun_xh where orderid > 5000");
    ASSERT_EQ(restore(), RestoreOutcome::Done);
    EXPECT_EQ(set_figures(set()), before);
    EXPECT_EQ(texts(), oddBefore);
    // Shows that the query really matched rows: up to 10007 there are 1429 multiples of 7, of
    // which 285 are multiples of 35 and became null, and 1429 - 285 = 1144.
    EXPECT_EQ(oddBefore.value(0).value(0).toInt(), 1144);  // i % 7 == 0 but not i % 5 == 0
}

TEST_P(BackupRestoreTest, ARestoreIsRefusedWhileAClientIsConnected) {
    backup();
    add_customer("K-AFTER");
    tl::db::Connection client;
    client.open(on(db));
    // `restore` has closed the fixture's connection, so `client` alone causes the refusal. The
    // customer added after the backup must still be there.
    EXPECT_EQ(restore(), RestoreOutcome::ClientsConnected);
    EXPECT_EQ(customers("K-AFTER"), 1);
    leave_set();
    client.close();
    EXPECT_EQ(restore(), RestoreOutcome::Done);
    EXPECT_EQ(customers("K-AFTER"), 0);
}

TEST_P(BackupRestoreTest, ABrokenFileChangesNothing) {
    add_customer("K-KEPT");
    backup();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Half a file still begins like a backup, so the damage shows only further in; the second file
    // below is wrong from its first byte.
    file.resize(file.size() / 2);  // cut short
    file.close();
    add_customer("K-AFTER");
    EXPECT_THROW(restore(), tl::db::DbError);
    QFile other(programDir.filePath("other.DAT"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not a backup");
    other.close();
    // Called directly because `restore` reads `path`. The failed restore above closed the
    // fixture's connection and nothing has opened it since.
    EXPECT_THROW(restore_current_account_set(*catalog, other.fileName()), tl::db::DbError);
    EXPECT_EQ(customers("K-KEPT"), 1);
    EXPECT_EQ(customers("K-AFTER"), 1);
    EXPECT_FALSE(admin::databaseExists(server, db + "_restoring"));
}

TEST_P(BackupRestoreTest, AnAppendedBackupFollowsTheFirstWhichTheRestoreTakes) {
    add_customer("K-FIRST");
    // No file exists yet, so the first append creates it.
    backup(BackupMode::Append);
    const qint64 firstSize = QFileInfo(path).size();
    add_customer("K-SECOND");
    backup(BackupMode::Append);
    EXPECT_GT(QFileInfo(path).size(), firstSize);
    EXPECT_EQ(restore(), RestoreOutcome::Done);
    EXPECT_EQ(customers("K-FIRST"), 1);
    // The second backup in the file holds K-SECOND, so its absence shows that the first one was
    // taken.
    EXPECT_EQ(customers("K-SECOND"), 0);
    backup(BackupMode::Replace);  // overwrites: one backup again
    // The set is back in the state of the first backup, so a file holding one backup of it has the
    // same size again.
    EXPECT_EQ(QFileInfo(path).size(), firstSize);
}

TEST_P(BackupRestoreTest, WithoutACurrentSetNothingIsBackedUpOrRestored) {
    // Made while the set is still current, so that the restore below has a whole file and can fail
    // only for want of a current set.
    backup();
    tl::db::Connection c;
    c.open(on(catalogName));
    c.exec("update work_db_sys set db_current = 0");
    EXPECT_FALSE(backup_current_account_set(*catalog, programDir.filePath("none.DAT"), BackupMode::Replace));
    EXPECT_FALSE(QFile::exists(programDir.filePath("none.DAT")));
    EXPECT_EQ(restore(), RestoreOutcome::NoCurrentSet);
}

TEST_P(BackupRestoreTest, DemoDataReplacesTheSetsRows) {
    add_customer("K-MINE");
    // The replacement is refused like a restore while a connection to the set is open.
    leave_set();
    EXPECT_EQ(replace_with_demo_data(*catalog, db), RestoreOutcome::Done);
    EXPECT_EQ(customers("K-MINE"), 0);
    EXPECT_EQ(set().scalar("select count(*) from zl_qy_kehu where K_name = '城西便利店'").toInt(), 1);
}

TEST_P(BackupRestoreTest, TextsWithControlCharactersAndEmptyValuesComeBackExactly) {
    // Holds the characters that the text form of rows has to escape, with a backslash at the very
    // end, where it would touch the field separator if written as it is.
    const QString name = "甲\t乙\\N丙\n丁\r\\";
    set().exec("insert into zl_qy_kehu (K_code, K_name, K_tel, qyid, wid, bit_en) values ('K-ODD', ?, '', 0, 1, 1)",
               {name});
    backup();
    set().exec("update zl_qy_kehu set K_name = 'changed' where K_code = 'K-ODD'");
    ASSERT_EQ(restore(), RestoreOutcome::Done);
    const auto row = set().select("select K_name, K_tel, K_lxr from zl_qy_kehu where K_code = 'K-ODD'");
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.rows[0][0].toString(), name);
    EXPECT_EQ(row.rows[0][1].toString(), "");
    // K_lxr was left out of the insert and must come back as null, not as an empty text.
    EXPECT_TRUE(row.rows[0][2].isNull());
}

// Reads a whole backup as a restore does, without a database.
void read_through(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    BackupReader reader(buffer);
    BackupTable table;
    QByteArray rows;
    quint64 count = 0;
    // Both loops run until the reader reports the end, so every table and block is read, up to the
    // last check. An error passes through to the caller.
    while (reader.nextTable(table))
        while (reader.nextRows(rows, count)) {}
}

// One flipped bit anywhere is refused before anything is replaced: the mark, a table's
// name, a row's value, a check.
TEST_P(BackupRestoreTest, AFileWithOneFlippedBitIsRefusedAndTheSetKept) {
    add_customer("K-KEPT");
    set().exec(
        "insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid) "
        "values ('P1', 1, 1, 1, 1, 12345.75, 'jxc_kc_pd', 'PD1', 1)");
    backup();
    const auto before = set_figures(set());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray intact = file.readAll();
    file.close();
    // The intact file must read without error, or the refusals below would prove nothing about the
    // flipped bits.
    ASSERT_NO_THROW(read_through(intact));
    // Reads a large file about 400 times instead of once for each byte. The stride is made odd so
    // that `at % 8` goes through all eight bits: for 100000 bytes it is 250 | 1 = 251, and the
    // offsets 0, 251 and 502 flip bits 0, 3 and 6. With an even stride some bits would never be
    // flipped.
    const qsizetype stride = std::max<qsizetype>(1, intact.size() / 400) | 1;
    for (qsizetype at = 0; at < intact.size(); at += stride) {
        QByteArray damaged = intact;
        damaged[at] = char(damaged[at] ^ (1 << (at % 8)));
        EXPECT_THROW(read_through(damaged), tl::db::DbError) << "byte " << at;
    }
    // Each offset is the byte to damage and `bit` the bit to flip in it. The point is the sixth
    // character of 12345.75, hence + 5; flipping bit 4 turns 0x2E into 0x3E, the character >.
    // Likewise + 5 is the T of K-KEPT, which becomes U.
    const struct {
        const char* what;
        qsizetype at;
        int bit;
    } cases[] = {
        {"the amount's point, which would read 12345>.75", intact.indexOf("12345.75") + 5, 4},
        {"a customer's code", intact.indexOf("K-KEPT") + 5, 0},
        {"the last check", intact.size() - 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // `indexOf` gives -1 for a text it does not find, which makes the offset 4; the test then
        // stops here instead of damaging some other byte.
        ASSERT_GT(c.at, 5);
        QByteArray damaged = intact;
        damaged[c.at] = char(damaged[c.at] ^ (1 << c.bit));
        // Opening for writing only empties the file, so each case starts from the intact bytes
        // with a single flip.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        try {
            restore();
            ADD_FAILURE() << "restored";
        } catch (const tl::db::DbError& e) {
            // Compares the message as well, so that a refusal for some other reason does not pass.
            EXPECT_EQ(e.text(), damaged_backup().text());
        }
        EXPECT_EQ(set_figures(set()), before);
        EXPECT_FALSE(admin::databaseExists(server, db + "_restoring"));
    }
}

TEST_P(BackupRestoreTest, BackupFilesAreReadableByTheirOwnerOnly) {
    // The bits that must all be clear. The owner's own bits are left out, since the owner has to
    // read the file.
    const auto others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    for (const BackupMode mode : {BackupMode::Replace, BackupMode::Append})
        for (const bool existing : {false, true}) {
            const QString file = programDir.filePath(QString("%1-%2.DAT").arg(int(mode)).arg(existing));
            if (existing) {
                QFile old(file);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                // An older file that everybody may read: writing into it, by replacing or by
                // appending, must take those rights away too.
                old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            }
            leave_set();
            ASSERT_TRUE(backup_current_account_set(*catalog, file, mode));
            EXPECT_EQ(QFile::permissions(file) & others, 0) << file.toStdString();
            EXPECT_TRUE(QFile::permissions(file) & QFile::ReadOwner);
        }
}

TEST_P(BackupRestoreTest, ABackupOfAnotherDatabaseIsRestoredOnlyWhenAccepted) {
    add_customer("K-OTHER");
    // Writes the set's own rows under another database's name; only the name recorded in the file
    // differs from a normal backup.
    write_backup(set(), "other_set", path, BackupMode::Replace);
    add_customer("K-AFTER");
    try {
        restore();
        ADD_FAILURE() << "restored";
    } catch (const tl::db::DbError& e) {
        // The refusal names the database that the backup came from, so the operator can decide
        // whether to accept it.
        EXPECT_TRUE(e.text().contains("“other_set”")) << e.text().toStdString();
    }
    EXPECT_EQ(customers("K-AFTER"), 1);
    leave_set();
    // The accepted name is given in capitals while the file says other_set: the two are compared
    // without regard to case.
    EXPECT_EQ(restore_account_set(*catalog, db, path, "OTHER_SET"), RestoreOutcome::Done);
    EXPECT_EQ(customers("K-AFTER"), 0);
    EXPECT_EQ(customers("K-OTHER"), 1);
}

// Files of the earlier versions carry no check and are read as they are: the first held
// each row as a list of values, the second rows in text form. A file of another schema
// is refused.
TEST_P(BackupRestoreTest, FilesOfTheEarlierVersionsAreRestoredIfTheirSchemaIsThis) {
    add_customer("K-OLD");
    const auto customer = set().select("select * from zl_qy_kehu where K_code = 'K-OLD'");
    // The schema record of this very set, so that the files written below match it.
    const QStringList scripts = recorded_scripts(set());
    const auto write = [&](const QByteArray& mark, const QStringList& scripts) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        // The byte layout of a `QDataStream` depends on its version; it is fixed here so that a
        // newer Qt writes the same file.
        out.setVersion(QDataStream::Qt_6_4);
        out.writeRawData(mark.constData(), 8);
        out << db << scripts << quint32(1) << QString("zl_qy_kehu") << customer.columns;
        // In the first form the row count comes once, followed by each row as a list of values.
        if (mark == "TLMBAK01") {
            out << quint64(1) << customer.rows[0];
            return;
        }
        QByteArray rows;
        tl::db::append_copy_row(rows, customer.rows[0]);
        // In the second form rows come in blocks: the size in bytes, the number of rows, then the
        // text itself. A block size of 0 ends the table.
        out << quint32(rows.size()) << quint64(1);
        out.writeRawData(rows.constData(), int(rows.size()));
        out << quint32(0);
    };
    for (const QByteArray mark : {"TLMBAK01", "TLMBAK02"}) {
        SCOPED_TRACE(mark.toStdString());
        write(mark, scripts);
        // Added anew in each round, since the restore of the round before has removed it.
        add_customer("K-NEW");
        ASSERT_EQ(restore(), RestoreOutcome::Done);
        EXPECT_EQ(customers("K-OLD"), 1);
        EXPECT_EQ(customers("K-NEW"), 0);
    }
    // Leaves out the first script, so the recorded schema no longer equals the set's, although the
    // rows would still fit.
    write("TLMBAK02", scripts.mid(1));
    try {
        restore();
        ADD_FAILURE() << "restored";
    } catch (const tl::db::DbError& e) {
        EXPECT_EQ(e.text(), "备份文件的数据结构与本程序的帐套不同，不能恢复。");
    }
}

// A row the engine refuses reaches the operator in Chinese, naming the table and the
// column, and the log with the engine's words but not the row's values.
TEST_P(BackupRestoreTest, ARowTheEngineRefusesIsReportedInChineseAndLoggedWithoutItsValues) {
    // Static because the message handler is a plain function pointer: its lambda can capture
    // nothing, but may use a static. The test runs once for each engine, so the list is emptied
    // first.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            // Keeps only the restore's own category; messages of other parts would upset the count
            // below.
            if (QByteArray(context.category) == "tl.bookwarden.restore") logged << text;
        });
    // A condition that is never true gives the column names without any row.
    const auto columns = set().select("select K_code, K_name, qyid from zl_qy_kehu where 1 = 0").columns;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_6_4);
        out.writeRawData("TLMBAK02", 8);
        out << db << recorded_scripts(set()) << quint32(1) << QString("zl_qy_kehu") << columns;
        QByteArray rows;
        // The values follow the order of `columns`: the code, a null for the name, then qyid.
        tl::db::append_copy_row(rows, {"K-SECRET", QVariant(), 0});  // a name is required
        out << quint32(rows.size()) << quint64(1);
        out.writeRawData(rows.constData(), int(rows.size()));
        out << quint32(0);
    }
    add_customer("K-KEPT");
    try {
        restore();
        ADD_FAILURE() << "restored";
    } catch (const tl::db::DbError& e) {
        EXPECT_EQ(e.text(), "恢复表 zl_qy_kehu 的数据时出错：“k_name”不能为空。帐套没有改变。");
    }
    // Put back before the checks, so that an assertion that ends the test cannot leave this
    // handler installed.
    qInstallMessageHandler(previous);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains("zl_qy_kehu")) << logged[0].toStdString();
    // Both engines use the word null for a missing required value, though in different case and
    // sentences.
    EXPECT_TRUE(logged[0].contains("null", Qt::CaseInsensitive)) << logged[0].toStdString();
    // PostgreSQL's error details can quote the whole failing row, so they must not go into the log
    // as they come.
    EXPECT_FALSE(logged[0].contains("K-SECRET")) << logged[0].toStdString();
    EXPECT_EQ(customers("K-KEPT"), 1);
}

TL_ENGINES(BackupRestoreTest);

}  // namespace
}  // namespace tl::test
