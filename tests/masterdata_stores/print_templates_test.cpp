// The warehouse and employee lists print their rows through their shipped templates.
#include "masterdata/stores/employees.h"
#include "masterdata/stores/warehouses.h"
#include "platform/report/report.h"
#include "stores_fixture.h"

namespace tl::test {

using tl::masterdata::frm_zl_ck;
using tl::masterdata::frm_zl_yg;

class StoreTemplates : public StoresTest {
protected:
    // Every text the list's report puts on its pages, the rows shown as its data.
    static QStringList printed(tl::masterdata::MasterListWindow* list) {
        tl::report::Report* report = list->report();
        report->setMasterDataset(list->grid()->dataset());
        QStringList texts;
        for (const auto& page : report->prepare().pages)
            for (const auto& item : page.items) texts << item.text;
        return texts;
    }
};

TEST_P(StoreTemplates, EachListPrintsItsRows) {
    exec("insert into zl_ck (name, wid, bit_en, bit_cg, bit_xs) values ('二号仓', 0, 0, 1, 0)");
    exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name, Y_tel) values ('0001', 1, 1, '张三', '021-5551234')");
    const QStringList warehouses = printed(open(frm_zl_ck));
    for (const char* text : {"仓库资料", "仓库名称", "总仓", "二号仓", "停用"})
        EXPECT_TRUE(warehouses.contains(text)) << text;
    const QStringList employees = printed(open(frm_zl_yg));
    for (const char* text : {"员工资料", "0001", "张三", "总部", "综合部", "021-5551234"})
        EXPECT_TRUE(employees.contains(text)) << text;
}

TL_ENGINES(StoreTemplates);

}  // namespace tl::test
