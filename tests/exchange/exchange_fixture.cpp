#include "exchange/exchange_fixture.h"

#include "exchange/register_exchange.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "support/named_values.h"
#include "support/shipped_files.h"
#include "members/dm_h.h"

#include <QDate>

namespace tl::test {

void ExchangeTest::SetUp() {
    DeliveryWindowTest::SetUp();
    if (IsSkipped()) return;
    new tl::members::TDM_H(tl::shell::DM);
    tl::exchange::register_exchange();
    for (const char* file : {"rep/H换购开单.frf", "set/h_huan_zhu.ini", "set/h_huan_set.ini"})
        copy_beside_program(file);
    exec("insert into zl_tv (t_name, t_lv, bit_ru, bit_moren, bit_en, wid) values ('销项税13%', 0.13, 0, 0, 1, 1)");
}

void ExchangeTest::TearDown() {
    closeWindow();
    delete tl::members::DM_H;
    DeliveryWindowTest::TearDown();
}

QString ExchangeTest::plan(const QString& code, double price, double points, int from, int to, bool approved) {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    const QDate today = QDate::currentDate();
    const QString dh = NamedValues{{"rq", today.toString("yyyy-MM-dd 08:00:00")},
                                   {"wid", tl::shell::cur_wid},
                                   {"uid", tl::shell::cur_uid},
                                   {"my_head", "HS"}}
                           .call(c, "h_huan_set_zhu_dh")
                           .output("dh")
                           .toString();
    NamedValues{{"dh", dh},
                {"name", "会员节"},
                {"rq", today.toString("yyyy-MM-dd 08:00:00")},
                {"begrq", today.addDays(from).toString("yyyy-MM-dd 00:00:00")},
                {"endrq", today.addDays(to).toString("yyyy-MM-dd 23:59:59")},
                {"zhaiyao", ""},
                {"bmid", scalar("select min(autoid) from zl_bumen")},
                {"sellid", scalar("select min(autoid) from zl_yg")},
                {"hid", scalar("select autoid from zl_hp where h_code=?", {code})},
                {"hkid", scalar("select autoid from zl_hk where name='无'")},
                {"h_dj", price},
                {"h_sl", 1},
                {"fen", points},
                {"bit_yx", 1},
                {"h_memo", ""}}
        .call(c, "h_huan_set_save");
    if (approved)
        NamedValues{{"dh", dh}, {"uid", tl::shell::cur_uid}, {"rq", today.toString("yyyy-MM-dd 08:00:00")}}.call(
            c, "h_huan_set_en");
    return dh;
}

void ExchangeTest::openExchange() {
    openWindow("Tfrm_h_huan_zhu");
    choose("combox_kid", kCustomer);
    choose("combox_ckid", "一号仓库");
    choose("combox_tid", "销项税13%");
}

}  // namespace tl::test
