#include "platform/db/procedures.h"
#include "server/account_sets.h"
#include "server/shell/period_close.h"
#include "support/account_set.h"
#include "support/concurrent_clients.h"


using tl::db::call;
using tl::db::Connection;
using tl::db::DbError;

namespace tl::test {

class ShellProcedures : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped()) return;
        tl::server::register_procedures();
        tl::server::apply_account_set_schema(*conn);
    }
    int count(const QString& sql, const QVariantList& params = {}) { return conn->scalar(sql, params).toInt(); }
};

TEST_P(ShellProcedures, WarehouseGivenToAnOutletIsStoredOnceAndOnlyForRowsThatExist) {
    conn->exec("insert into zl_ck (name) values ('主仓')");
    const QVariant store = conn->scalar("select autoid from zl_ck");
    call(*conn, "zl_wdck_save", {1, store});
    call(*conn, "zl_wdck_save", {"1", store.toString()});
    EXPECT_EQ(count("select count(*) from zl_wdck where wid = 1 and ckid = ?", {store}), 1);

    const struct {
        QVariantList args;
        const char* named;
    } refused[] = {
        {{1, ""}, "找不到仓库（编号“”）"},
        {{1, 999}, "找不到仓库（编号“999”）"},
        {{"1x", store}, "找不到网点（编号“1x”）"},
    };
    for (const auto& r : refused) {
        try {
            call(*conn, "zl_wdck_save", r.args);
            ADD_FAILURE() << r.named << ": stored";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.text().contains(r.named)) << e.what();
        }
    }
    EXPECT_EQ(count("select count(*) from zl_wdck"), 1);
}

// A date reaching a procedure is put in the stored form first, however it was typed, so
// that it compares with the stored dates on both engines.
TEST_P(ShellProcedures, TheLogIsTrimmedAtTheMomentGivenHoweverItsDateWasTyped) {
    for (const char* typed : {"2024/2/1", "2024-2-1", "2024-02-01 00:00:00"}) {
        conn->exec("delete from csys_log");
        conn->exec("insert into csys_log (rq, neirong) values ('2024-01-31 23:00:00', 'old')");
        conn->exec("insert into csys_log (rq, neirong) values ('2024-02-01 08:00:00', 'kept')");
        call(*conn, "jxc_del_sys_log", {typed});
        EXPECT_EQ(count("select count(*) from csys_log"), 1) << typed;
        EXPECT_EQ(conn->scalar("select neirong from csys_log").toString(), "kept") << typed;
    }
}

// Each thread is a client saving the same outlet's warehouse list at once.
TEST_P(ShellProcedures, ClientsSavingOneListAtOnceStoreEachPairOnce) {
    const int clients = GetParam() == Engine::Postgres ? 6 : 3;
    const int stores = 5;
    for (int i = 0; i < stores; ++i) conn->exec("insert into zl_ck (name) values (?)", {QString("仓%1").arg(i)});
    const QStringList errors = run_concurrent_clients(settings(), clients, [](Connection& c, int) {
        for (const QVariantList& row : c.select("select autoid from zl_ck").rows) call(c, "zl_wdck_save", {1, row[0]});
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(count("select count(*) from zl_wdck"), stores);
    EXPECT_EQ(count("select count(distinct ckid) from zl_wdck where wid = 1"), stores);
}

// Two document tables of the test's own, registered as closable for the test.
class PeriodClose : public ShellProcedures {
protected:
    void SetUp() override {
        ShellProcedures::SetUp();
        if (IsSkipped()) return;
        for (const char* table : {"t_doc_a", "t_doc_b"}) {
            conn->exec(QString("create table %1 (dh varchar(20), rq timestamp, bit_jz integer not null default 0)")
                           .arg(table));
            for (const char* rq : {"2024-03-09 08:00:00", "2024-03-10 23:59:59", "2024-03-11 00:00:00"})
                conn->exec(QString("insert into %1 (dh, rq) values (?, ?)").arg(table), {rq, rq});
            tl::server::register_closable_table(table, "rq");
        }
    }
    void TearDown() override {
        tl::server::unregister_closable_table("t_doc_a");
        tl::server::unregister_closable_table("t_doc_b");
        ShellProcedures::TearDown();
    }
    QString closed(const QString& table) {
        QStringList days;
        for (const QVariantList& row : conn->select("select dh, bit_jz from " + table + " order by dh").rows)
            days << row[0].toString().left(10) + "=" + row[1].toString();
        return days.join(' ');
    }
};

TEST_P(PeriodClose, CloseAndReversalCoverEveryRegisteredTableUpToTheCutOff) {
    call(*conn, "jxc_jiezhang", {"2024-03-10 23:59:59"});
    for (const char* table : {"t_doc_a", "t_doc_b"})
        EXPECT_EQ(closed(table), "2024-03-09=1 2024-03-10=1 2024-03-11=0") << table;
    call(*conn, "jxc_jiezhang", {"2024-03-11 23:59:59"});
    call(*conn, "jxc_jiezhang_fan", {"2024-03-10 23:59:59"});
    EXPECT_EQ(closed("t_doc_b"), "2024-03-09=0 2024-03-10=0 2024-03-11=1");
    try {
        call(*conn, "jxc_jiezhang", {"2024-03-10"});
        ADD_FAILURE() << "closed by a date without its time";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains("截止日期“2024-03-10”无效")) << e.what();
    }
}

TEST_P(PeriodClose, TableThatFailsLeavesEveryTableAsItWas) {
    conn->exec("drop table t_doc_b");
    conn->exec("create table t_doc_b (dh varchar(20), rq timestamp, bit_jz integer not null check (bit_jz = 0))");
    conn->exec("insert into t_doc_b (dh, rq, bit_jz) values ('b', '2024-03-01 10:00:00', 0)");
    EXPECT_THROW(call(*conn, "jxc_jiezhang", {"2024-03-10 23:59:59"}), DbError);
    EXPECT_EQ(closed("t_doc_a"), "2024-03-09=0 2024-03-10=0 2024-03-11=0");
}

TL_ENGINES(ShellProcedures);
TL_ENGINES(PeriodClose);

}  // namespace tl::test
