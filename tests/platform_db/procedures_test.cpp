#include "platform/db/procedures.h"
#include "db_test.h"
#include "platform/db/named_call.h"
#include "platform/db/transaction_work.h"

#include <QThread>
#include <atomic>
#include <thread>

using tl::db::Access;
using tl::db::call;
using tl::db::Connection;
using tl::db::Dataset;
using tl::db::DbError;
using tl::db::DbErrorKind;
using tl::db::ProcContext;
using tl::db::ProcRegistry;
using tl::db::Transaction;

namespace tl::test {

namespace {

// What test_collide raises on its next runs, and how many runs still raise it.
DbErrorKind collision = DbErrorKind::SerializationFailure;
int collisionsLeft = 0;
// What another client does while test_report reads.
std::function<void()> duringReport;

// test_take_number(@kind, @dh output): the next number of a kind, refused for kind "";
// test_lines(@n): a result set whose columns depend on the data; test_twice(@kind):
// two numbers through nested calls.
void registerTestProcedures() {
    static const bool done = [] {
        auto& r = ProcRegistry::instance();
        r.add({"test_take_number", {{"@kind"}, {"@dh", true}}, [](ProcContext& ctx) {
                   ctx.conn.exec("insert into numbers (kind) values (?)", {ctx.text("kind")});
                   if (ctx.text("kind").isEmpty()) ctx.fail("单据类型不能为空！");
                   ctx.setOutput("dh", ctx.text("kind") + ctx.conn.scalar("select count(*) from numbers").toString());
               }});
        r.add({"test_lines", {{"@n"}}, [](ProcContext& ctx) {
                   QStringList columns{"code"};
                   for (int i = 1; i <= ctx.integer("n"); ++i) columns << QString("size%1").arg(i);
                   auto& rs = ctx.addResult(columns);
                   rs.rows.append(QVariantList(columns.size(), 1));
                   ctx.addQueryResult("select kind from numbers");
               }});
        r.add({"test_twice", {{"@kind"}}, [](ProcContext& ctx) {
                   call(ctx.conn, "test_take_number", {ctx.arg("kind")});
                   call(ctx.conn, "test_take_number", {ctx.arg("kind")});
               }});
        // test_collide: a number, unless a collision is due
        r.add({"test_collide", {}, [](ProcContext& ctx) {
                   ctx.conn.exec("insert into numbers (kind) values ('try')");
                   if (collisionsLeft == 0) return;
                   --collisionsLeft;
                   throw DbError("collided", collision, "x", "");
               }});
        // test_report: the count of numbers before and after another client's work
        r.add({"test_report",
               {},
               [](ProcContext& ctx) {
                   ctx.addQueryResult("select count(*) from numbers");
                   if (duringReport) duringReport();
                   ctx.addQueryResult("select count(*) from numbers");
               },
               Access::Read});
        r.add({"test_report_writes",
               {},
               [](ProcContext& ctx) { ctx.conn.exec("insert into numbers (kind) values ('no')"); },
               Access::Read});
        // test_store(@amount, @memo, @rq, @n): one row of `stored`, each value as given, the
        // amount one worked out, rounded to its column
        r.add({"test_store",
               {{"@amount", false, "stored.amount", tl::db::ExtraDecimals::Round}, {"@memo"}, {"@rq"}, {"@n"}},
               [](ProcContext& ctx) {
                   ctx.conn.exec("insert into stored (amount, memo, rq, n) values (?, ?, ?, ?)",
                                 {ctx.arg("amount"), ctx.arg("memo"), ctx.arg("rq"), ctx.arg("n")});
               }});
        r.storeArgumentsIn("test_store", "stored");
        // test_store_typed(@amount): the amount as an operator typed it, kept or refused
        r.add({"test_store_typed",
               {{"@amount", false, "stored.amount", tl::db::ExtraDecimals::Refuse}},
               [](ProcContext& ctx) { ctx.conn.exec("insert into stored (amount) values (?)", {ctx.arg("amount")}); }});
        // test_store_entered(@amount): the same, its column given by the table alone
        r.add({"test_store_entered", {{"@amount"}}, [](ProcContext& ctx) {
                   ctx.conn.exec("insert into stored (amount) values (?)", {ctx.arg("amount")});
               }});
        r.storeArgumentsIn("test_store_entered", "stored");
        // test_store_doubled(@amount): twice the amount, worked out in doubles
        r.add({"test_store_doubled",
               {{"@amount", false, "stored.amount", tl::db::ExtraDecimals::Refuse}},
               [](ProcContext& ctx) {
                   ctx.conn.exec("insert into stored (amount) values (?)", {2 * ctx.number("amount")});
               }});
        // a procedure that reads, or sets, a name it does not declare
        r.add({"test_reads_undeclared", {{"@kind"}}, [](ProcContext& ctx) {
                   ctx.conn.exec("insert into numbers (kind) values (?)", {ctx.text("kind")});
                   ctx.text("knd");
               }});
        r.add({"test_sets_undeclared", {{"@kind"}, {"@dh", true}}, [](ProcContext& ctx) {
                   ctx.conn.exec("insert into numbers (kind) values (?)", {ctx.text("kind")});
                   ctx.setOutput("number", 1);
               }});
        return true;
    }();
    (void)done;
}

}  // namespace

class ProceduresTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped()) return;
        registerTestProcedures();
        conn->exec("create table numbers (kind varchar(10) not null)");
        conn->exec(QString("create table stored (amount numeric(18,4), memo varchar(10), rq %1, n integer)")
                       .arg(GetParam() == Engine::Sqlite ? "timestamp" : "timestamp(0)"));
    }
    int numbers() { return conn->scalar("select count(*) from numbers").toInt(); }
};

TEST_P(ProceduresTest, OutputsByPositionAndByName) {
    const auto r = call(*conn, "TEST_TAKE_NUMBER", {" CR "});
    EXPECT_EQ(r.outputs.value(1).toString(), "CR1");
    EXPECT_EQ(r.output("@dh").toString(), "CR1");
    EXPECT_EQ(r.output("dh").toString(), "CR1");
    EXPECT_TRUE(r.outputs.value(0).isNull());
}

TEST_P(ProceduresTest, ARefusalRollsBackTheWholeCallWithItsOwnText) {
    try {
        call(*conn, "test_take_number", {""});
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.text(), "单据类型不能为空！");
    }
    EXPECT_EQ(numbers(), 0);
    try {
        call(*conn, "no_such_proc");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.text(), "Could not find stored procedure 'no_such_proc'.");
    }
}

TEST_P(ProceduresTest, ANameTheProcedureDoesNotDeclareOrDeclaresTwiceFailsNamingIt) {
    const struct {
        const char* procedure;
        const char* error;
    } cases[] = {
        {"test_reads_undeclared", "Procedure 'test_reads_undeclared' does not declare the parameter 'knd'."},
        {"test_sets_undeclared", "Procedure 'test_sets_undeclared' does not declare the parameter 'number'."},
    };
    for (const auto& c : cases) {
        try {
            call(*conn, c.procedure, {"CR"});
            ADD_FAILURE() << c.procedure;
        } catch (const DbError& e) {
            EXPECT_EQ(e.text(), c.error);
        }
    }
    EXPECT_EQ(numbers(), 0);
    try {
        ProcRegistry::instance().add({"test_declares_twice", {{"@kind"}, {"KIND"}}, [](ProcContext&) {}});
        ADD_FAILURE() << "a parameter declared twice was registered";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Procedure 'test_declares_twice' declares the parameter 'KIND' twice.");
    }
}

TEST_P(ProceduresTest, CallsNestInsideTheCallersTransaction) {
    EXPECT_THROW(call(*conn, "test_twice", {""}), DbError);
    EXPECT_EQ(numbers(), 0);
    {
        Transaction t(*conn);
        call(*conn, "test_twice", {"XC"});
        EXPECT_THROW(call(*conn, "test_take_number", {""}), DbError);
        EXPECT_THROW(t.commit(), DbError) << "a refused call inside leaves its caller's work only to roll back";
    }
    EXPECT_EQ(numbers(), 0);
    {
        Transaction t(*conn);
        call(*conn, "test_twice", {"XC"});
        try {
            Transaction own(*conn);  // a level of the caller's own takes back the refused call alone
            call(*conn, "test_take_number", {""});
            own.commit();
        } catch (const DbError&) {}
        t.commit();
    }
    EXPECT_EQ(numbers(), 2);
}

TEST_P(ProceduresTest, WorkAskedBeforeTheCommitRunsOnceInsideTheTransaction) {
    int runs = 0;
    const auto ask = [&] {
        tl::db::before_commit(*conn, [&] {
            ++runs;
            conn->exec("insert into numbers (kind) values ('end')");
        });
    };
    {
        Transaction t(*conn);
        ask();
        {
            Transaction kept(*conn);
            ask();
            kept.commit();
        }
        {
            Transaction dropped(*conn);  // rolled back: its request goes with it
            ask();
        }
        EXPECT_EQ(runs, 0);
        t.commit();
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(numbers(), 2);

    {
        Transaction t(*conn);
        conn->exec("insert into numbers (kind) values ('x')");
        tl::db::before_commit(*conn, [] { throw DbError("late"); });
        EXPECT_THROW(t.commit(), DbError);
    }
    EXPECT_EQ(numbers(), 2) << "a failure there rolls the whole transaction back";
}

// A lock taken once a transaction is taken again where a rolled-back savepoint gave it up.
TEST_P(ProceduresTest, AFirstOfATransactionIsFirstAgainOnceItsLevelIsRolledBackOrTheTransactionEnds) {
    const auto first = [&] { return tl::db::first_in_transaction(*conn, "lock"); };
    EXPECT_TRUE(first());
    EXPECT_TRUE(first()) << "outside a transaction every time";
    {
        Transaction t(*conn);
        {
            Transaction dropped(*conn);
            EXPECT_TRUE(first());
            EXPECT_FALSE(first());
        }
        EXPECT_TRUE(first()) << "the rolled-back level's mark went with it";
        {
            Transaction kept(*conn);
            EXPECT_FALSE(first());
            EXPECT_TRUE(tl::db::first_in_transaction(*conn, "another"));
            kept.commit();
        }
        EXPECT_FALSE(tl::db::first_in_transaction(*conn, "another")) << "a released level's mark is its parent's";
        t.commit();
    }
    Transaction next(*conn);
    EXPECT_TRUE(first());
}

TEST_P(ProceduresTest, ResultSetsWithColumnsDecidedAtRunTime) {
    call(*conn, "test_take_number", {"SR"});
    const auto r = call(*conn, "test_lines", {3});
    ASSERT_EQ(r.results.size(), 2);
    EXPECT_EQ(r.results[0].columns, QStringList({"code", "size1", "size2", "size3"}));
    EXPECT_EQ(r.results[1].rows.value(0).value(0).toString(), "SR");
    Dataset ds(conn.get());
    ds.openProcedure("test_lines", {2});
    EXPECT_EQ(ds.fieldCount(), 3);
    EXPECT_EQ(ds.field("size2").asString(), "1");
}

TEST_P(ProceduresTest, ArgumentsMustMatchTheDeclaration) {
    const struct {
        QVariantList args;
        const char* error;
    } refused[] = {
        {{}, "Procedure 'test_take_number' was called without its parameter '@kind'."},
        {{"A", QVariant(), "C"}, "Procedure 'test_take_number' takes 2 arguments but was given 3."},
    };
    for (const auto& c : refused) {
        try {
            call(*conn, "test_take_number", c.args);
            ADD_FAILURE() << c.error;
        } catch (const DbError& e) {
            EXPECT_EQ(e.text(), c.error);
        }
    }
    EXPECT_EQ(numbers(), 0);
    EXPECT_EQ(call(*conn, "test_take_number", {"A", QVariant()}).output("@dh").toString(), "A1")
        << "an output parameter may be passed";
}

TEST_P(ProceduresTest, ArgumentsByNameInAnyOrderMustBeTheDeclaredOnes) {
    const auto stored = [&] { return conn->select("select amount, memo, n from stored").rows.value(0); };
    call(*conn, "test_store", tl::db::NamedArgs{{"n", 7}, {":memo", "m"}, {"@rq", "2024-05-01"}, {"AMOUNT", 2.5}});
    EXPECT_EQ(stored(), QVariantList({2.5, "m", 7}));
    EXPECT_EQ(call(*conn, "test_take_number", tl::db::NamedArgs{{"kind", "B"}}).output("dh").toString(), "B1")
        << "an output parameter may be left out";

    const struct {
        QStringList names;
        const char* error;
    } refused[] = {
        {{"amount", "memo", "rq", "n", "extra"}, "Procedure 'test_store' has no parameter 'extra'."},
        {{"amount", "memo", "n"}, "Procedure 'test_store' was called without its parameter 'rq'."},
        {{"amount", "memo", "rq", "n", "@memo"}, "Procedure 'test_store' was given its parameter 'memo' twice."},
    };
    for (const auto& c : refused) {
        try {
            tl::db::NamedCall("test_store", c.names);
            ADD_FAILURE() << c.error;
        } catch (const DbError& e) {
            EXPECT_EQ(e.text(), c.error);
        }
    }
    EXPECT_EQ(conn->scalar("select count(*) from stored").toInt(), 1);
}

TEST_P(ProceduresTest, ACollisionRunsTheCallAgainWhenTheCallOwnsItsTransaction) {
    const struct {
        DbErrorKind kind;
        int collisions, failedRuns;
        bool succeeds;
    } cases[] = {
        {DbErrorKind::SerializationFailure, 2, 2, true},
        {DbErrorKind::Deadlock, 1, 1, true},
        {DbErrorKind::Deadlock, 100, 5, false},  // a bounded number of runs
        {DbErrorKind::DuplicateKey, 1, 1, false},
    };
    for (const auto& c : cases) {
        collision = c.kind;
        collisionsLeft = c.collisions;
        const int before = numbers();
        if (c.succeeds) EXPECT_NO_THROW(call(*conn, "test_collide"));
        else EXPECT_THROW(call(*conn, "test_collide"), DbError);
        EXPECT_EQ(c.collisions - collisionsLeft, c.failedRuns) << int(c.kind);
        EXPECT_EQ(numbers(), before + (c.succeeds ? 1 : 0)) << "failed runs leave nothing";
    }
    collision = DbErrorKind::Deadlock;
    collisionsLeft = 1;
    {
        Transaction t(*conn);
        EXPECT_THROW(call(*conn, "test_collide"), DbError);
        EXPECT_EQ(collisionsLeft, 0) << "inside the caller's transaction only the caller can start again";
    }
    collisionsLeft = 0;
}

TEST_P(ProceduresTest, AReadOnlyProcedureLetsOtherClientsSave) {
    auto s = settings();
    s.lockTimeoutMs = 300;  // a save that had to wait for the report would fail
    Connection other;
    other.open(s);
    duringReport = [&] { call(other, "test_take_number", {"XS"}); };
    const auto r = call(*conn, "test_report");
    duringReport = nullptr;
    ASSERT_EQ(r.results.size(), 2);
    EXPECT_EQ(r.results[1].rows.value(0).value(0).toInt(), 0) << "the report reads one snapshot";
    EXPECT_EQ(numbers(), 1);
    EXPECT_THROW(call(*conn, "test_report_writes"), DbError);
    EXPECT_EQ(numbers(), 1);
}

// A save that meets another client's long write transaction waits for it and then runs; a
// bounded time, after which it gives up in words the operator understands, having stored
// nothing. Each single wait (the lock timeout) ends long before the other client commits.
TEST_P(ProceduresTest, ASaveWaitsOutAnotherClientsLongWriteWithinItsLimit) {
    const struct {
        int holdMs, retryLimitMs;
        QString refusal;
    } cases[] = {
        {800, 20000, {}},
        {2000, 1000, "其他用户正在保存数据，已等待1秒仍未完成，本次操作没有执行，请稍后再试。"},
    };
    for (const auto& c : cases) {
        auto s = settings();
        s.lockTimeoutMs = 100;
        s.lockRetryLimitMs = c.retryLimitMs;
        Connection saver;
        saver.open(s);
        std::atomic<bool> holding{false};
        std::thread holder([&, held = settings()] {
            try {
                Connection other;
                other.open(held);
                Transaction t(other);
                other.exec(GetParam() == Engine::Sqlite ? "insert into numbers (kind) values ('held')"
                                                        : "lock table numbers in exclusive mode");
                holding = true;
                QThread::msleep(c.holdMs);
                t.commit();
            } catch (const DbError& e) {
                ADD_FAILURE() << e.what();
            }
            holding = true;
        });
        while (!holding) QThread::msleep(5);
        QString refusal;
        try {
            call(saver, "test_take_number", {"XS"});
        } catch (const DbError& e) {
            refusal = e.text();
        }
        holder.join();
        EXPECT_EQ(refusal, c.refusal) << c.holdMs;
        EXPECT_EQ(conn->scalar("select count(*) from numbers where kind = 'XS'").toInt(), c.refusal.isEmpty() ? 1 : 0);
        conn->exec("delete from numbers");
    }
}

// Whatever the engine, an argument is stored as its column holds it or the call is refused
// in words naming the parameter, with nothing stored.
TEST_P(ProceduresTest, ArgumentsAreMadeToFitTheirColumnsOrRefused) {
    const QVariant none;
    const bool keepsDigits = GetParam() == tl::db::Engine::Postgres;
    const QString tooLarge = "超出了可保存的范围（绝对值须小于100000000000000）。";
    const struct {
        QVariantList args;  // amount, memo, rq, n
        QString stored;     // as read back, or
        QString refusal;
    } cases[] = {
        {{"0.00005", none, none, 1}, "0.0001|||1"},  // rounded as a numeric(18,4) rounds
        {{"1.00005", none, none, 1}, "1.0001|||1"},
        {{-0.00005, none, none, 1}, "-0.0001|||1"},
        {{1.00005, none, none, 1}, "1.0001|||1"},  // a half in its digits, below it in binary
        {{1.23456, none, none, 1}, "1.2346|||1"},
        {{-1.23454, none, none, 1}, "-1.2345|||1"},
        {{0.1 + 0.2, none, none, 1}, "0.3|||1"},
        {{12345678.98765, none, none, 1}, "12345678.9877|||1"},
        {{"12.5", none, "2026/1/5", 1}, "12.5||2026-01-05 00:00:00|1"},
        {{none, none, "2026-1-5 8:05", 1}, "||2026-01-05 08:05:00|1"},
        {{none, "一二三四五六七八九十", none, 1}, "|一二三四五六七八九十||1"},
        {{"nan", none, none, 1}, {}, "“amount”的值“nan”不是数字。"},
        {{"inf", none, none, 1}, {}, "“amount”的值“inf”不是数字。"},
        {{"-inf", none, none, 1}, {}, "“amount”的值“-inf”不是数字。"},
        {{1e308, none, none, 1}, {}, "“amount”的值“1e+308”" + tooLarge},
        {{"100000000000000", none, none, 1}, {}, "“amount”的值“100000000000000”" + tooLarge},
        {{"99999999999999.99995", none, none, 1}, {}, "“amount”的值“99999999999999.99995”" + tooLarge},
        // digits a double would change: PostgreSQL's numeric keeps them all, SQLite refuses them
        {{"99999999999999.9999", none, none, 1},
         keepsDigits ? "99999999999999.9999|||1" : QString(),
         keepsDigits ? QString()
                     : "“amount”的值“99999999999999.9999”位数太多，无法精确保存（会变成“100000000000000”）。"},
        {{"12345678901234.5678", none, none, 1},
         keepsDigits ? "12345678901234.5678|||1" : QString(),
         keepsDigits ? QString()
                     : "“amount”的值“12345678901234.5678”位数太多，无法精确保存（会变成“12345678901234.568”）。"},
        {{"12x", none, none, 1}, {}, "“amount”的值“12x”不是数字。"},
        {{none, QString(4000, u'备'), none, 1}, {}, "“memo”的内容有4000个字符，最多只能有10个字符。"},
        // an emoji is one character, though two UTF-16 units
        {{none, QString(9, u'备') + "😀", none, 1}, "|备备备备备备备备备😀||1"},
        {{none, QString(10, u'备') + "😀", none, 1}, {}, "“memo”的内容有11个字符，最多只能有10个字符。"},
        {{none, none, "明天", 1}, {}, "“rq”的值“明天”不是日期时间。"},
        {{none, none, none, 3e9}, {}, "“n”的值“3000000000”超出了可保存的范围。"},
    };
    for (const auto& c : cases) {
        conn->exec("delete from stored");
        const QString what = tl::db::valueText(c.args[0]) + "/" + tl::db::valueText(c.args[2]);
        try {
            call(*conn, "test_store", c.args);
            EXPECT_TRUE(c.refusal.isEmpty()) << what.toStdString();
        } catch (const DbError& e) {
            EXPECT_EQ(e.text(), c.refusal) << what.toStdString();
        }
        QStringList stored;
        for (const QVariant& v : conn->select("select amount, memo, rq, n from stored").rows.value(0))
            stored << tl::db::valueText(v);
        EXPECT_EQ(stored.join('|'), c.stored) << what.toStdString();
    }
}

// A body that works in doubles never stores another number than the one typed: digits a
// double would change are refused there on PostgreSQL too, naming the box of the parameter.
TEST_P(ProceduresTest, ABodyWorkingInDoublesRefusesDigitsADoubleWouldChange) {
    tl::db::setFieldNamer([](const QString& field) { return field == "amount" ? QString("金额") : QString(); });
    const struct {
        QString typed, stored, refusal;
    } cases[] = {
        {"12.5", "25", {}},
        {"1234567890.1234", "2469135780.2468", {}},
        {"12345678901234.5678",
         {},
         "“金额”的值“12345678901234.5678”位数太多，无法精确保存（会变成“12345678901234.568”）。"},
    };
    for (const auto& c : cases) {
        conn->exec("delete from stored");
        QString said;
        try {
            call(*conn, "test_store_doubled", {c.typed});
        } catch (const DbError& e) {
            said = e.text();
        }
        EXPECT_EQ(said, c.refusal) << c.typed.toStdString();
        EXPECT_EQ(tl::db::valueText(conn->scalar("select amount from stored")), c.stored) << c.typed.toStdString();
    }
    tl::db::setFieldNamer({});
}

// A refused argument is named as the window in use calls it: by the box that shows the
// parameter, else by the box that shows the column it is stored in (a header's zh_amount
// typed into the box of amount); by the parameter where no box shows either.
TEST_P(ProceduresTest, ARefusedArgumentIsNamedByTheBoxOfItsParameterElseOfItsColumn) {
    tl::db::ProcRegistry::instance().add(
        {"test_store_header", {{"@zh_amount", false, "stored.amount"}}, [](ProcContext&) {}});
    const struct {
        QHash<QString, QString> captions;  // of the window in use, by field
        QString named;
    } cases[] = {
        {{}, "zh_amount"},
        {{{"amount", "计划数量"}}, "计划数量"},
        {{{"amount", "计划数量"}, {"zh_amount", "主产品数量"}}, "主产品数量"},
    };
    for (const auto& c : cases) {
        tl::db::setFieldNamer([&](const QString& field) { return c.captions.value(field); });
        try {
            call(*conn, "test_store_header", {1e308});
            ADD_FAILURE() << c.named.toStdString() << ": stored";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.text().startsWith("“" + c.named + "”的值")) << e.what();
        }
    }
    tl::db::setFieldNamer({});
}

// What the operator typed is kept, or refused when it is finer than its column keeps: never
// rounded into another quantity, whether its parameter says so or takes its table's column.
// A double is read on the 15 digits a window shows of it.
TEST_P(ProceduresTest, TypedArgumentsFinerThanTheirColumnAreRefusedNotRounded) {
    const QString finer = "有5位小数，最多只能有4位。";
    const struct {
        QVariant amount;
        QString stored;
        QString refusal;
    } cases[] = {
        {"0.00005", {}, "“amount”的值“0.00005”" + finer},
        {1.00005, {}, "“amount”的值“1.00005”" + finer},
        {-12345678.98765, {}, "“amount”的值“-12345678.98765”" + finer},
        {"8.00010", "8.0001", {}},
        {12.3, "12.3", {}},
        {0.1 + 0.2, "0.3", {}},
        {1.1 * 3, "3.3", {}},
        {8.0001 - 8, "0.0001", {}},  // a count's difference to its book
    };
    for (const char* procedure : {"test_store_typed", "test_store_entered"})
        for (const auto& c : cases) {
            conn->exec("delete from stored");
            const QString what = QLatin1String(procedure) + " " + tl::db::valueText(c.amount);
            try {
                call(*conn, procedure, {c.amount});
                EXPECT_TRUE(c.refusal.isEmpty()) << what.toStdString();
            } catch (const DbError& e) {
                EXPECT_EQ(e.text(), c.refusal) << what.toStdString();
            }
            EXPECT_EQ(tl::db::valueText(conn->scalar("select amount from stored")), c.stored) << what.toStdString();
        }
}

// Neither engine keeps a text holding U+0000 as typed: it is refused in words the operator
// reads, through a procedure or a statement alike, and nothing is stored.
TEST_P(ProceduresTest, ATextHoldingNulIsRefusedInChinese) {
    const QString nul = QString("备") + QChar(0) + "注";
    const QString refusal = "文本中含有空字符（U+0000），不能保存，请删除该字符后再试。";
    for (const std::function<void()>& store : std::initializer_list<std::function<void()>>{
             [&] {
                 call(*conn, "test_store", {1, nul, QVariant(), 1});
             },
             [&] { conn->exec("insert into stored (memo) values (?)", {nul}); }}) {
        try {
            store();
            ADD_FAILURE() << "stored";
        } catch (const DbError& e) {
            EXPECT_EQ(e.text(), refusal);
        }
    }
    EXPECT_EQ(conn->scalar("select count(*) from stored").toInt(), 0);
}

TL_ENGINES(ProceduresTest);

}  // namespace tl::test
