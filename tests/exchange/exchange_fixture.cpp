/*
 * Extends the delivery window's set-up with the member module, the exchange windows and their
 * shipped files, and offers the steps exchange tests begin with: storing a plan and opening the
 * sale window with its choices made.
 */
#include "exchange/exchange_fixture.h"

#include "exchange/register_exchange.h"
#include "members/dm_h.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "support/shipped_files.h"

namespace tl::test {

void ExchangeTest::SetUp() {
    DeliveryWindowTest::SetUp();
    if (IsSkipped()) return;
    // Deleted in TearDown through DM_H.
    new tl::members::TDM_H(tl::shell::DM);
    tl::exchange::register_exchange();
    for (const char* file : {"rep/H换购开单.frf", "set/h_huan_zhu.ini", "set/h_huan_set.ini"})
        copy_beside_program(file);
    exec("insert into zl_tv (t_name, t_lv, bit_ru, bit_moren, bit_en, wid) values ('销项税13%', 0.13, 0, 0, 1, 1)");
}

void ExchangeTest::TearDown() {
    // The window closes before the member module goes, and the base is torn down last.
    closeWindow();
    delete tl::members::DM_H;
    DeliveryWindowTest::TearDown();
}

QString ExchangeTest::plan(const QString& code, double price, double points, int from, int to, bool approved) {
    return save_plan(*tl::shell::DM->adoc_main,
                     {scalar("select autoid from zl_hp where h_code=?", {code}).toLongLong(), price, points, from, to,
                      approved, tl::shell::cur_wid, tl::shell::cur_uid});
}

void ExchangeTest::openExchange() {
    openWindow("Tfrm_h_huan_zhu");
    choose("combox_kid", kCustomer);
    choose("combox_ckid", "一号仓库");
    // Needs the row that SetUp adds to zl_tv.
    choose("combox_tid", "销项税13%");
}

}  // namespace tl::test
