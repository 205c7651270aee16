#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "server/account_sets.h"
#include "server/shell/period_close.h"
#include "support/account_set.h"
#include "support/concurrent_clients.h"

#include <atomic>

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

// After a close, suppliers added later (no opening date, no amount) are given their openings
// dated in the open period: one alone, then others by clients at once while another client
// closes that period too:
// each opening is stored, or refused as closed once the close has passed it; nothing else
// fails, and none is stored inside the period the first close closed.
TEST_P(ShellProcedures, LaterPartnersGetTheirOpeningsInTheOpenPeriodWhileAnotherCloses) {
    call(*conn, "jxc_jiezhang", {"2026-11-30 23:59:59"});
    conn->exec("insert into zl_qy_gys (qyid, k_code, k_name, bit_en) values (1, 'GA', '后加供应商', 1)");
    call(*conn, "zl_qy_gys_qc_save",
         {conn->scalar("select autoid from zl_qy_gys where k_code = 'GA'"), "2026-12-20 00:00:00", 100});
    const int clients = GetParam() == Engine::Postgres ? 6 : 3;
    for (int i = 0; i < clients; ++i)
        conn->exec("insert into zl_qy_gys (qyid, k_code, k_name, bit_en) values (1, ?, ?, 1)",
                   {QString("G%1").arg(i), QString("后加供应商%1").arg(i)});
    std::atomic<int> refused = 0;
    const QStringList errors = run_concurrent_clients(settings(), clients + 1, [&](Connection& c, int client) {
        if (client == clients) return void(call(c, "jxc_jiezhang", {"2026-12-31 23:59:59"}));
        const QVariant partner = c.scalar("select autoid from zl_qy_gys where k_code = ?", {QString("G%1").arg(client)});
        try {
            call(c, "zl_qy_gys_qc_save", {partner, "2026-12-20 00:00:00", 100});
        } catch (const DbError& e) {
            if (e.text() != "本数据已经结帐，如要操作请进行反结帐。") throw;
            ++refused;
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(count("select count(*) from zl_qy_gys where qc_je = 100 and qc_rq = '2026-12-20 00:00:00'") + refused,
              clients + 1);
    EXPECT_EQ(count("select count(*) from zl_qy_gys where qc_rq <= '2026-11-30 23:59:59'"), 0);
    conn->exec("insert into zl_qy_gys (qyid, k_code, k_name, bit_en) values (1, 'GX', '再后加供应商', 1)");
    try {
        call(*conn, "zl_qy_gys_qc_save", {conn->scalar("select autoid from zl_qy_gys where k_code = 'GX'"), "", 5});
        ADD_FAILURE() << "an undated opening, at the start of the books, was stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.text(), "本数据已经结帐，如要操作请进行反结帐。");
    }
}

// An account's opening date is not typed: accounts added after a close (and the demo's 现金,
// which never had an opening) are given theirs by clients at once while another client
// closes the next period. Each is stored, dated at the first moment the books left open when
// it was given: after the first close, or after the second where that close came first; the
// second close then holds those it passed as closed.
TEST_P(ShellProcedures, LaterAccountsGetTheirOpeningsInTheOpenPeriodWhileAnotherCloses) {
    call(*conn, "jxc_jiezhang", {"2026-11-30 23:59:59"});
    const int clients = GetParam() == Engine::Postgres ? 6 : 3;
    for (int i = 0; i < clients; ++i)
        conn->exec("insert into zl_zhanghu (name, wid, kind, bit_en) values (?, 1, '银行类', 1)",
                   {QString("后加账户%1").arg(i)});
    const QStringList errors = run_concurrent_clients(settings(), clients + 1, [&](Connection& c, int client) {
        if (client == clients) return void(call(c, "jxc_jiezhang", {"2026-12-31 23:59:59"}));
        call(c, "zl_zhanghu_qc_save",
             {c.scalar("select autoid from zl_zhanghu where name = ?", {QString("后加账户%1").arg(client)}), 100});
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(count("select count(*) from zl_zhanghu where qc_je = 100 and qc_rq in ('2026-12-01 00:00:00', "
                    "'2027-01-01 00:00:00')"),
              clients);
    const QVariantList passed =
        conn->select("select autoid from zl_zhanghu where qc_rq = '2026-12-01 00:00:00'").rows.value(0);
    if (!passed.isEmpty()) {
        try {
            call(*conn, "zl_zhanghu_qc_save", {passed.first(), 5});
            ADD_FAILURE() << "an opening the second close passed was changed";
        } catch (const DbError& e) {
            EXPECT_EQ(e.text(), "本数据已经结帐，如要操作请进行反结帐。");
        }
    }
    call(*conn, "zl_zhanghu_qc_save", {conn->scalar("select autoid from zl_zhanghu where name = '现金'"), 300});
    EXPECT_EQ(count("select count(*) from zl_zhanghu where name = '现金' and qc_je = 300 and qc_rq = "
                    "'2027-01-01 00:00:00'"),
              1);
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

// A row of `table` dated `date`, every other column that must hold something given a value of
// its type (and a document's number).
void insert_row_dated(Connection& c, const QString& table, const QString& dateColumn, const QString& date) {
    const bool sqlite = c.engine() == Engine::Sqlite;
    const tl::db::ResultSet columns =
        sqlite
            ? c.select("select name, type, \"notnull\" = 1 and dflt_value is null and pk = 0 from pragma_table_info(?)",
                       {table})
            : c.select(
                  "select column_name, data_type, is_nullable = 'NO' and column_default is null and is_identity = "
                  "'NO' from information_schema.columns where table_name = ?",
                  {table.toLower()});
    QStringList names{dateColumn};
    QVariantList values{date};
    for (const QVariantList& column : columns.rows) {
        const QString name = column[0].toString().toLower();
        if (names.contains(name, Qt::CaseInsensitive) || (!column[2].toBool() && name != "dh")) continue;
        const QString type = column[1].toString().toLower();
        names << name;
        values << (type.contains("char") || type.contains("text") ? QVariant("WALK1") : QVariant(0));
    }
    c.exec("insert into " + table + " (" + names.join(", ") + ") values (" + QStringList(names.size(), "?").join(", ") +
               ")",
           values);
}

// Every procedure registered as writing stock, cost or money refuses each date it is
// registered with when that lies in a closed period, whatever else it is given; among them
// the side doors of the opening stock and the batch cost change.
TEST_P(ShellProcedures, EveryWriterOfTheBooksRefusesADateInAClosedPeriod) {
    call(*conn, "jxc_jiezhang", {"2024-03-10 23:59:59"});
    const QString inside = "2024-03-05 10:00:00";
    const tl::db::ProcRegistry& registry = tl::db::ProcRegistry::instance();
    QHash<QString, QVariant> rows;  // whether a table has its dated row, and its key by table and key column
    QStringList walked;
    for (const QString& name : registry.names()) {
        const tl::db::ProcDef* def = registry.find(name);
        for (const tl::db::BooksDate& date : def->booksDates) {
            QVariantList args(def->params.size());
            int at = 0;
            while (def->params[at].name.compare(date.parameter, Qt::CaseInsensitive) != 0) ++at;
            if (date.table.isEmpty()) {
                args[at] = inside;
            } else {
                const QString row = date.table + "." + date.column;
                if (!rows.contains(row)) {
                    const std::optional<QString> dateColumn =
                        date.dateColumn.isEmpty() ? tl::server::closable_date_column(date.table) : date.dateColumn;
                    ASSERT_TRUE(dateColumn) << name.toStdString() << ": " << date.table.toStdString();
                    if (!rows.contains(date.table)) {
                        insert_row_dated(*conn, date.table, *dateColumn, inside);
                        rows[date.table] = true;
                    }
                    rows[row] = conn->scalar(
                        "select " + date.column + " from " + date.table + " where " + *dateColumn + " = ?", {inside});
                }
                args[at] = rows[row];
            }
            try {
                call(*conn, name, args);
                ADD_FAILURE() << name.toStdString() << " accepted " << date.parameter.toStdString();
            } catch (const DbError& e) {
                EXPECT_EQ(e.text(), "本数据已经结帐，如要操作请进行反结帐。")
                    << name.toStdString() << " " << date.parameter.toStdString();
            }
        }
        if (!def->booksDates.isEmpty()) walked << name;
    }
    for (const char* writer : {"jxc_kucun_csh_save", "jxc_kucun_csh_del", "jxc_kucun_csh_xlh_en",
                               "jxc_kucun_csh_cc_save", "pici_tiaojia_pro", "jxc_cg_rk_zhu_dh", "jxc_cg_rk_save",
                               "jxc_cg_rk_zhu_en", "jxc_kc_pd_cc_save", "a_bank_save", "h_chong_save", "pos_jk_save",
                               "jxc_zuchai_zhu_en", "zl_zhanghu_qc_save", "zl_qy_gys_qc_save", "zl_qy_kehu_qc_save"})
        EXPECT_TRUE(walked.contains(writer, Qt::CaseInsensitive)) << writer;
}

TL_ENGINES(ShellProcedures);
TL_ENGINES(PeriodClose);

}  // namespace tl::test
