/*
 * Builds the account set the purchasing tests run on and takes it down again. SetUp lays its rows
 * over those of the master data fixture and makes the purchasing module, so a test can open a
 * window at once. The header and print helpers then drive that window through the document driver.
 */
#include "purchasing_receipt/receipt_fixture.h"

#include "platform/ui/messages.h"
#include "platform_report/report_fixture.h"
#include "purchasing/dm_jxc_cg.h"
#include "purchasing/register_purchasing.h"
#include "shell/contexts.h"
#include "shell/report_functions.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/shipped_files.h"

namespace tl::test {

void ReceiptTest::SetUp() {
    MasterDataTest::SetUp();
    // A return inside the base SetUp ends only that call, so a skipped test has to be stopped here
    // too.
    if (IsSkipped()) return;
    new tl::purchasing::TDM_JXC_CG(tl::shell::DM);
    tl::shell::register_report_functions();
    tl::purchasing::register_purchasing();
    for (const char* file : {"rep/JXC_CG_RK.frf", "rep/jxc_cg_yd.frf", "rep/JXC_CG_TH.frf", "set/jxc_cg_rk.ini",
                             "set/jxc_cg_yd.ini", "set/jxc_cg_th.ini"})
        copy_beside_program(file);
    exec("insert into zl_ck (name, wid, bit_en) values ('一号仓库', 1, 1)");
    exec("insert into zl_qy_gys (K_code, K_name, caption, qyid, K_lxr, K_tel, K_shouji, K_dizhi) "
         "values ('G01', '华东五金', '华东五金', 1, '张三', '021-5555', '13900000000', '上海市江边路1号')");
    exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) select 'Y01', ?, autoid, '李四' from zl_bumen",
         {tl::shell::cur_wid});
    exec("insert into zl_tv (t_name, t_lv, bit_ru, bit_moren, bit_en, wid) values ('增值税17%', 0.17, 1, 0, 1, 1)");
    exec("insert into zl_h_jldw (name, bit_en) values ('箱', 1)");
    for (const auto& [code, name] : {std::pair{"A1", "六角螺栓"}, {"A2", "平垫圈"}, {"B1", "扳手"}})
        exec("insert into zl_hp (h_code, h_name, h_xh, h_kindid, h_Pid, h_Jid, h_kmid, h_jia_cg_can) "
             "values (?, ?, 'M8', 1, 1, 1, 1, 2.5)",
             {code, name});
    // Joins rows inserted above; were either missing, it would add nothing and raise no error.
    // With ratio 12, 2 boxes at 60 become 24 pieces at 5.
    exec("insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg) select H.autoid, J.autoid, 12, '固定比例', 1, 1 "
         "from zl_hp H, zl_h_jldw J where H.h_code='A1' and J.name='箱'");
    exec("update zl_hk set bit_cg=1 where name='无'");  // the attribute of new purchase lines
    tl::shell::load_default_attributes_and_warehouses();
}

void ReceiptTest::TearDown() {
    // The window goes first, while the registry and the purchasing module still exist.
    closeWindow();
    tl::shell::clear_window_registry();
    delete tl::purchasing::DM_JXC_CG;
    MasterDataTest::TearDown();
}

// Lines need the supplier first: a goods code entered without one is refused.
void ReceiptTest::fillHeader() {
    choose("combox_kid", "G01-华东五金");  // captions are code-name
    choose("combox_ckid", "一号仓库");
}

QString ReceiptTest::printedText() {
    // The expected name includes the document number, so save before printing.
    return tl::report::test::printed_text(w->windowTitle() + " " + w->number(), [this] {
        tl::ui::MessageScript quiet;
        run("Action_print");
    });
}

}  // namespace tl::test
