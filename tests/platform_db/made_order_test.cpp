// A list whose statement gives no order shows its rows in the order they were made, on both
// engines: PostgreSQL gives a table's rows as they lie, a changed row at the end.
#include "platform/db/made_order.h"
#include "db_test.h"
#include "platform/db/dataset.h"

namespace tl::test {
namespace {

using tl::db::Dataset;

class MadeOrder : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped()) return;
        conn->exec("create table kinds (autoid " + autoid() + ", name varchar(10))");
        conn->exec("create table goods (autoid " + autoid() + ", code varchar(10), kind integer, memo varchar(20))");
        conn->exec("create table plain (name varchar(10))");
        conn->exec("create view v_goods as select autoid, code from goods");
        for (const char* kind : {"甲", "乙"}) conn->exec("insert into kinds (name) values (?)", {kind});
        for (int i = 1; i <= 6; ++i)
            conn->exec("insert into goods (code, kind) values (?, ?)", {QString("G%1").arg(i), 2 - i % 2});
    }
    QStringList codes(Dataset& rows) {
        QStringList out;
        for (int i = 0; i < rows.recordCount(); ++i) out << rows.value(i, "code").toString();
        return out;
    }
};

// Rows changed after they were made keep their places, read afresh or refreshed.
TEST_P(MadeOrder, ChangedRowsKeepTheirPlaces) {
    conn->exec("update goods set memo = 'changed' where code in ('G1', 'G3')");
    Dataset rows(conn.get());
    rows.open("select G.code, K.name from goods G inner join kinds K on G.kind = K.autoid where G.code like ?", {"G%"});
    const QStringList made{"G1", "G2", "G3", "G4", "G5", "G6"};
    EXPECT_EQ(codes(rows), made);
    conn->exec("update goods set memo = 'again' where code = 'G2'");
    rows.refresh();
    EXPECT_EQ(codes(rows), made);
}

// Only a plain select of a table keyed by autoid, which orders nothing itself, is ordered;
// the order goes by the first table, under its alias, past quoted texts and comments, and
// every statement still runs.
TEST_P(MadeOrder, OrdersOnlyAPlainSelectOfAKeyedTable) {
    const struct {
        const char* sql;
        const char* order;  // what is appended; empty: nothing
    } cases[] = {
        {"select code from goods", "goods.autoid"},
        {"SELECT G.code FROM goods G LEFT JOIN kinds K ON K.autoid = G.kind", "g.autoid"},
        {"select code from goods as G where G.memo is null", "g.autoid"},
        {"select K.name, G.code from kinds K, goods G where G.kind = K.autoid", "k.autoid"},
        {"select code from goods where code <> 'order by' -- no order here", "goods.autoid"},
        {"select code, (select max(name) from kinds) top from goods", ""},
        {"select code from goods order by code desc", ""},
        {"select count(*) from goods", ""},
        {"select kind, count(1) from goods group by kind", ""},
        {"select distinct kind from goods", ""},
        {"select code from goods limit 2", ""},
        {"select code from goods union all select name from kinds", ""},
        {"select code from (select code, autoid from goods) q", ""},
        {"select code from v_goods", ""},
        {"select name from plain", ""},
    };
    for (const auto& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        const QString ordered = tl::db::in_made_order(*conn, sql);
        EXPECT_EQ(ordered, *c.order ? sql + "\norder by " + c.order : sql) << c.sql;
        EXPECT_NO_THROW(conn->select(ordered)) << c.sql;
    }
}

}  // namespace

TL_ENGINES(MadeOrder);

}  // namespace tl::test
