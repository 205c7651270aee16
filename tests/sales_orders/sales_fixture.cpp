/*
 * Extends the receipt fixture with a customer and the registered sales windows, so that a test can
 * fill an order or quotation through its window and read the stored lines back.
 */
#include "sales_orders/sales_fixture.h"

#include "sales/dm_jxc_xs.h"
#include "sales/register_sales.h"
#include "shell/contexts.h"
#include "shell/dm.h"

namespace tl::test {

void SalesDocumentTest::SetUp() {
    ReceiptTest::SetUp();
    if (IsSkipped()) return;
    new tl::sales::TDM_JXC_XS(tl::shell::DM);
    tl::sales::register_sales();
    for (const char* file : {"rep/JXC_XS_YD.frf", "rep/JXC_XS_BJ.frf", "set/jxc_xs_yd.ini", "set/jxc_xs_bj.ini"})
        copy_beside_program(file);
    exec(
        "insert into zl_qy_kehu (K_code, K_name, caption, qyid, K_lxr, K_tel, K_shouji, K_dizhi) "
        "values ('C01', '东方商贸', '东方商贸', 1, '王五', '010-6666', '13800000000', '北京市长街2号')");
    exec("update zl_hk set bit_xs=1 where name='无'");  // the attribute of new sales lines
    // Runs after the update above, so the defaults it loads see the flag just set.
    tl::shell::load_default_attributes_and_warehouses();
}

void SalesDocumentTest::TearDown() {
    // Window first, then the sales module, then the base: the reverse of how they were set up.
    closeWindow();
    delete tl::sales::DM_JXC_XS;
    ReceiptTest::TearDown();
}

void SalesDocumentTest::enterDocument(const QString& windowClass) {
    openWindow(windowClass);
    choose("combox_kid", "C01-东方商贸");
    choose("combox_ckid", "一号仓库");
    addLine("A2", 3, 4);
    addLine("A1", 2, 5);
}

QStringList SalesDocumentTest::storedCodes(const QString& linesTable, const QString& dh) {
    QStringList codes;
    // Sorting by autoid makes the result show the sequence of the stored rows, not just which
    // codes exist.
    const QString sql =
        "select H.h_code from " + linesTable + " M join zl_hp H on M.hid=H.autoid where M.dh=? order by M.autoid";
    for (const QVariantList& row : tl::shell::DM->adoc_main->select(sql, {dh}).rows) codes << row.value(0).toString();
    return codes;
}

}  // namespace tl::test
