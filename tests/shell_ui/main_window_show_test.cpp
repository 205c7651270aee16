/*
 * Checks what showing the main window does beyond opening it: it reads settings into globals,
 * picks default rows, sets titles and purges old log rows. The tests write the database rows first
 * and then call show_main_window, because the values are taken during that call.
 */
#include "platform/db/procedures.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/main_window.h"
#include "shell/navigation_panel.h"
#include "shell/sign_in_context.h"
#include "shell_fixture.h"

#include <QLabel>

using namespace tl::shell;

class MainWindowShow : public tl::test::ShellTest {};

TEST_P(MainWindowShow, ReadsSettingsDefaultsAndTitle) {
    exec("update sys_set set bit_server_dt=1, bit_sn=1, bit_2=0, program='进销存', banben='V2', hangye='服装版'");
    // The disabled row comes first and carries both flags, so it would be picked if bit_en were
    // ignored.
    exec("insert into zl_hk (name, bit_en, bit_cg, bit_xs) values ('停用', 0, 1, 1), ('标准', 1, 1, 0), ('促销', 1, 0, 1)");
    exec("insert into zl_ck (name, bit_en, bit_cg, bit_xs) values ('总仓', 1, 1, 1), ('二仓', 1, 1, 0)");
    // Opened beforehand because showing the main window also fills the panel's version label and
    // picture.
    open_navigation_panel();
    cur_uid.clear();
    show_main_window(";m_910403");
    EXPECT_EQ(cur_uid, "0");
    EXPECT_TRUE(sys_bit_server_dt);
    EXPECT_TRUE(sys_bit_sn);
    EXPECT_FALSE(sys_bit_2);
    EXPECT_EQ(frm_main->windowTitle(), "进销存V2服装版");
    EXPECT_EQ(def_cg_hk_name, "标准");
    EXPECT_EQ(def_xs_hk_name, "促销");
    // Both warehouses carry bit_cg, and the first one inserted is expected.
    EXPECT_EQ(def_cg_ck_name, "总仓");
    EXPECT_EQ(def_xs_ck_name, "总仓");
    EXPECT_EQ(def_xs_ckid, scalar("select autoid from zl_ck where name='总仓'").toString());
    EXPECT_EQ(frm_daohang->findChild<QLabel*>("lb_banben")->text(), "【V2服装版】");
    EXPECT_FALSE(frm_daohang->findChild<QLabel*>("Image1")->pixmap().isNull());
}

TEST_P(MainWindowShow, OpensMaximised) {
    show_main_window("");
    EXPECT_TRUE(frm_main->isMaximized());
    EXPECT_TRUE(frm_main->isVisible());
}

TEST_P(MainWindowShow, DefaultsAreEmptyWithoutFlaggedRows) {
    exec("insert into zl_hk (name, bit_en, bit_cg) values ('停用', 0, 1)");
    // A leftover value shows that the default is cleared when no enabled row qualifies, not just
    // left alone.
    def_cg_hkid = "stale";
    show_main_window("");
    EXPECT_EQ(def_cg_hkid, "");
    EXPECT_EQ(def_cg_hk_name, "");
    EXPECT_EQ(def_xs_ck_name, "");
}

TEST_P(MainWindowShow, PurgesLogRowsOlderThanSixtyDaysByTheServerClock) {
    exec("update sys_set set bit_4=1");
    // The two rows lie one day on either side of the limit, dated by the database's clock.
    exec("insert into csys_log (rq, neirong) values (dateadd('day', -61, getdate()), 'old')");
    exec("insert into csys_log (rq, neirong) values (dateadd('day', -59, getdate()), 'recent')");
    show_main_window("");
    EXPECT_EQ(log_rows("old"), 0);
    EXPECT_EQ(log_rows("recent"), 1);
}

TEST_P(MainWindowShow, LogIsKeptWhenThePurgeIsOff) {
    // bit_4 is not set here, so even a row 400 days old must survive.
    exec("insert into csys_log (rq, neirong) values (dateadd('day', -400, getdate()), 'old')");
    show_main_window("");
    EXPECT_EQ(log_rows("old"), 1);
}

// The boundary is the moment itself: a row of exactly that time stays.
TEST_P(MainWindowShow, PurgeProcedureRemovesOnlyRowsBeforeTheMoment) {
    exec("insert into csys_log (rq, neirong) values ('2024-01-10 08:00:00', 'at'), ('2024-01-10 07:59:59', 'before'),"
         " ('2024-01-10 08:00:01', 'after')");
    // Called directly with a fixed moment, so that the one-second steps around it do not depend on
    // the clock.
    tl::db::call(*dm->adoc_main, "jxc_del_sys_log", {"2024-01-10 08:00:00"});
    EXPECT_EQ(log_rows("before"), 0);
    EXPECT_EQ(log_rows("at"), 1);
    EXPECT_EQ(log_rows("after"), 1);
}

TL_ENGINES(MainWindowShow);
