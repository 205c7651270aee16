#include "db_test.h"
#include "platform/db/procedures.h"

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
                   ctx.conn.exec("insert into numbers (kind) values (?)", {ctx.text(0)});
                   if (ctx.text(0).isEmpty()) ctx.fail("单据类型不能为空！");
                   ctx.setOutput(1, ctx.text(0) + ctx.conn.scalar("select count(*) from numbers").toString());
               }});
        r.add({"test_lines", {{"@n"}}, [](ProcContext& ctx) {
                   QStringList columns{"code"};
                   for (int i = 1; i <= ctx.integer(0); ++i) columns << QString("size%1").arg(i);
                   auto& rs = ctx.addResult(columns);
                   rs.rows.append(QVariantList(columns.size(), 1));
                   ctx.addQueryResult("select kind from numbers");
               }});
        r.add({"test_twice", {{"@kind"}}, [](ProcContext& ctx) {
                   call(ctx.conn, "test_take_number", {ctx.arg(0)});
                   call(ctx.conn, "test_take_number", {ctx.arg(0)});
               }});
        // test_collide: a number, unless a collision is due
        r.add({"test_collide", {}, [](ProcContext& ctx) {
                   ctx.conn.exec("insert into numbers (kind) values ('try')");
                   if (collisionsLeft == 0) return;
                   --collisionsLeft;
                   throw DbError("collided", collision, "x", "");
               }});
        // test_report: the count of numbers before and after another client's work
        r.add({"test_report", {}, [](ProcContext& ctx) {
                   ctx.addQueryResult("select count(*) from numbers");
                   if (duringReport) duringReport();
                   ctx.addQueryResult("select count(*) from numbers");
               }, Access::Read});
        r.add({"test_report_writes", {}, [](ProcContext& ctx) {
                   ctx.conn.exec("insert into numbers (kind) values ('no')");
               }, Access::Read});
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

TEST_P(ProceduresTest, CallsNestInsideTheCallersTransaction) {
    EXPECT_THROW(call(*conn, "test_twice", {""}), DbError);
    EXPECT_EQ(numbers(), 0);
    {
        Transaction t(*conn);
        call(*conn, "test_twice", {"XC"});
        EXPECT_THROW(call(*conn, "test_take_number", {""}), DbError);
        EXPECT_EQ(numbers(), 2) << "a refused call inside takes back only its own work";
    }  // the caller gives up: both numbers go
    EXPECT_EQ(numbers(), 0);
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

TL_ENGINES(ProceduresTest);

}  // namespace tl::test
