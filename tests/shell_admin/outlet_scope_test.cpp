// What the signed-in outlet reaches: its warehouses and the outlets below it.
#include "admin_fixture.h"
#include "shell/admin/outlet_scope.h"
#include "shell/sign_in_context.h"

using namespace tl::shell;

namespace tl::test {

class OutletScope : public AdminWindowTest {
protected:
    QStringList column(const QString& sql, const char* field) {
        QStringList values;
        const auto rows = dm->adoc_main->select(sql);
        const int at = rows.columnIndex(field);
        for (const QVariantList& row : rows.rows) values << row[at].toString();
        return values;
    }
    // Each outlet added gets pid 1 whatever its code, so in these tests the code alone decides
    // what lies below what.
    void add_outlet(const QString& code) { exec("insert into csys_wd (pid, code, name) values (1, ?, ?)", {code, code}); }
    void give(const QString& code, const QString& warehouse) {
        exec("insert into zl_wdck (wid, ckid) values ((select autoid from csys_wd where code=?), (select autoid from "
             "zl_ck where name=?))",
             {code, warehouse});
    }
};

TEST_P(OutletScope, OutletWithWarehousesOfItsOwnGetsOnlyThoseThatAreEnabled) {
    for (const auto& [name, enabled] : {std::pair{"主仓", 1}, {"二仓", 1}, {"旧仓", 0}})
        exec("insert into zl_ck (name, bit_en) values (?, ?)", {name, enabled});
    add_outlet("1002");
    give("1002", "主仓");  // another outlet's warehouse restricts nobody else
    // The signed-in outlet 1001 has no warehouse of its own yet, so it gets every enabled one; 旧仓
    // is disabled.
    EXPECT_EQ(column(outlet_warehouse_sql(), "name"), QStringList({"主仓", "二仓"}));
    give("1001", "二仓");
    give("1001", "旧仓");
    // Now 1001 has 二仓 and 旧仓: its own list replaces the general one and the disabled 旧仓 drops out,
    // leaving 二仓.
    EXPECT_EQ(column(outlet_warehouse_sql(), "name"), QStringList{"二仓"});
    EXPECT_EQ(column(outlet_warehouse_sql(), "zhi"), QStringList{"二仓"});
}

TEST_P(OutletScope, OutletSeesItselfAndTheOutletsBelowIt) {
    for (const char* code : {"1001001", "1001001001", "1001002", "1002"}) add_outlet(code);
    // Codes starting with 1001001 are reached: itself and 1001001001, but not its sibling 1001002
    // or its parent 1001.
    cur_wcode = "1001001";
    EXPECT_EQ(column("select code from csys_wd where autoid in (" + visible_outlets_sql() + ") order by code", "code"),
              QStringList({"1001001", "1001001001"}));
    // The code becomes part of the SQL text, so one holding quotes throws instead of yielding a
    // wider condition.
    cur_wcode = "1001' or '1'='1";
    EXPECT_THROW(visible_outlets_sql(), std::logic_error);
}

TL_ENGINES(OutletScope);

}  // namespace tl::test
