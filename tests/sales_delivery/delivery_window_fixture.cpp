/*
 * Prepares the sales module, its files and one customer on top of the receipt fixture, then lets
 * tests book stock directly into the tables and open a delivery window on that customer and
 * warehouse.
 */
#include "sales_delivery/delivery_window_fixture.h"

#include "sales/dm_jxc_xs.h"
#include "sales/register_sales.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "support/shipped_files.h"

namespace tl::test {

void DeliveryWindowTest::SetUp() {
    ReceiptTest::SetUp();
    if (IsSkipped()) return;
    new tl::sales::TDM_JXC_XS(tl::shell::DM);
    tl::sales::register_sales();
    for (const char* file : {"rep/JXC_XS_CK.frf", "set/jxc_xs_ck.ini"}) copy_beside_program(file);
    exec("insert into zl_qy_kehu (K_code, K_name, qyid, K_lxr, K_tel, K_shouji, H_code, xyd_je) "
         "values ('K01', '茶馆', 1, '王五', '0571-8888', '13800000000', 'VIP01', 100)");
    exec("update zl_hk set bit_xs=1 where name='无'");  // the attribute of new sales lines
    // Comes after the update above, so that the defaults are loaded with bit_xs already set.
    tl::shell::load_default_attributes_and_warehouses();
}

void DeliveryWindowTest::TearDown() {
    // The window goes first, while the sales module still exists, and the base is torn down last.
    closeWindow();
    delete tl::sales::DM_JXC_XS;
    ReceiptTest::TearDown();
}

void DeliveryWindowTest::stockIn(const QString& code, double quantity, double unitCost) {
    // The batch number joins the item's key and the unit cost, so batches at 5 and 6 differ, while
    // two at the same cost would share a number.
    exec("insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_dj, doc_kind, dh, orderid) "
         "select 'CS-' || H.autoid || '-' || ?, H.autoid, C.autoid, K.autoid, 0, ?, ?, 'jxc_kucun_csh', 'CS', 1 "
         "from zl_hp H, zl_ck C, zl_hk K where H.h_code=? and C.name='一号仓库' and K.name='无'",
         {unitCost, quantity, unitCost, code});
    // The item's own total has to rise with its batches: 8 and then 4 add 12.
    exec("update zl_hp set kc_sl=kc_sl+? where h_code=?", {quantity, code});
}

void DeliveryWindowTest::openDelivery() {
    openWindow("Tfrm_jxc_xs_ck_zhu");
    choose("combox_kid", kCustomer);
    choose("combox_ckid", "一号仓库");
}

}  // namespace tl::test
