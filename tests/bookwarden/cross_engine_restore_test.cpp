// One backup file serves both engines: an account set backed up on one engine is restored
// whole into the current set on the other (the test's engine).
#include "bookwarden/restore.h"
#include "bookwarden_fixture.h"
#include "support/account_set_template.h"

namespace tl::test {
namespace {

using namespace tl::bookwarden;
namespace admin = tl::db::server_admin;

class CrossEngineRestoreTest : public BookwardenTest {
protected:
    void SetUp() override {
        BookwardenTest::SetUp();
        if (IsSkipped()) return;
        const Engine other = GetParam() == Engine::Sqlite ? Engine::Postgres : Engine::Sqlite;
        source = engine_settings(other, programDir.path() + "/source");
        if (other == Engine::Postgres && source.host.isEmpty()) GTEST_SKIP() << "no PostgreSQL server";
        target = new_set("当前帐套");
        source.database = fresh_db_name();
        copy_account_set_template(source, source.database);
    }
    void TearDown() override {
        if (!source.database.isEmpty() && admin::databaseExists(source, source.database))
            admin::dropDatabase(source, source.database);
        BookwardenTest::TearDown();
    }

    tl::db::ConnectionSettings source;
    QString target;
};

TEST_P(CrossEngineRestoreTest, ASetBackedUpOnTheOtherEngineComesBackWhole) {
    const QString path = programDir.filePath("备份.DAT");
    const QString oddName = "甲\t乙\\N丙\n丁";
    QMap<QString, QStringList> before;
    {
        tl::db::Connection c;
        c.open(source);
        c.exec(
            "insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid) "
            "select 'P' || i, i % 10, 1 + i % 3, 1, i % 7 + 0.1234, 1.000001 * i, 'jxc_kc_pd', 'PD' || (i / 10), i "
            "from (with recursive n(i) as (select 1 union all select i + 1 from n where i < 500) select i from n) s");
        // dated over three months and two years, so that the stock's month and year sums hold them
        const char* days[] = {"2025-12-15 00:00:00", "2026-01-15 00:00:00", "2026-02-15 00:00:00"};
        for (int m = 0; m < 3; ++m) c.exec("update jxc_kucun_xh set doc_rq = ? where orderid % 3 = ?", {days[m], m});
        c.exec("insert into zl_qy_kehu (K_code, K_name, K_tel, qyid, wid, bit_en) values ('K-ODD', ?, '', 0, 1, 1)",
               {oddName});
        c.exec(
            "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) values ('H-MOVED', '搬家螺栓', 1, 1, "
            "1, 1)");
        c.exec("insert into csys_log (rq, usercode, neirong) values (?, 'admin', '备份')", {"2026-03-05 14:30:00"});
        before = set_figures(c);
        write_backup(c, source.database, path, BackupMode::Replace);
    }
    ASSERT_EQ(restore_account_set(*catalog, target, path, source.database), RestoreOutcome::Done);

    tl::db::Connection restored;
    restored.open(on(target));
    EXPECT_EQ(set_figures(restored), before);
    EXPECT_EQ(restored.scalar("select K_name from zl_qy_kehu where K_code = 'K-ODD'").toString(), oddName);
    EXPECT_EQ(restored.scalar("select count(*) from csys_log where rq = ?", {"2026-03-05 14:30:00"}).toInt(), 1);
    if (GetParam() == Engine::Sqlite) {
        // SQLite's goods search index is its own, built from the goods as they are loaded.
        EXPECT_NO_THROW(restored.exec("insert into zl_hp_search (zl_hp_search) values ('integrity-check')"));
        EXPECT_EQ(restored.scalar("select count(*) from zl_hp_search where zl_hp_search match ?", {"搬家螺栓"}).toInt(),
                  1);
    }
}

// SQLite keeps a text longer than its column declares, which PostgreSQL refuses: the restore
// names the table and the column in Chinese, cuts nothing and leaves the set as it was.
TEST_P(CrossEngineRestoreTest, ARowLongerThanItsColumnIsReportedByTableAndColumn) {
    if (source.engine != Engine::Sqlite) GTEST_SKIP() << "only the embedded engine keeps such a row";
    const QString path = programDir.filePath("备份.DAT");
    {
        tl::db::Connection c;
        c.open(source);
        c.exec("insert into zl_qy_kehu (K_code, K_name, K_tel, qyid, wid, bit_en) values ('K-LONG', ?, '', 0, 1, 1)",
               {QString(101, u'名')});
        write_backup(c, source.database, path, BackupMode::Replace);
    }
    const auto figures = [&] {
        tl::db::Connection current;
        current.open(on(target));
        return set_figures(current);
    };
    const QMap<QString, QStringList> before = figures();
    try {
        restore_account_set(*catalog, target, path, source.database);
        ADD_FAILURE() << "restored";
    } catch (const tl::db::DbError& e) {
        EXPECT_EQ(e.text(), "恢复表 zl_qy_kehu 的数据时出错：“k_name”的内容太长，最多只能有100个字符。帐套没有改变。");
    }
    EXPECT_EQ(figures(), before);
}

TL_ENGINES(CrossEngineRestoreTest);

}  // namespace
}  // namespace tl::test
