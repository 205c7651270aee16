// The sales chain as the operator walks it: a quotation and an order typed in boxes, the
// order delivered in two parts through the delivery's order picker (its menu item, a
// double click on the order, 确定), then a delivery partly returned through the return's
// delivery picker; what each source still offers after every approval, reverse approval
// and deletion.
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "purchasing/purchase_pickers.h"
#include "sales_orders/sales_fixture.h"
#include "support/documents/source_picking.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

namespace tl::test {

class SalesChain : public SalesDocumentTest {
protected:
    void SetUp() override {
        SalesDocumentTest::SetUp();
        if (IsSkipped()) return;
        for (const char* file : {"rep/JXC_XS_CK.frf", "rep/JXC_XS_TH.frf", "set/jxc_xs_ck.ini", "set/jxc_xs_th.ini"})
            copy_beside_program(file);
        exec("update zl_hp_hj set bit_xs=1");  // A1 sold in boxes of 12 too
        exec(
            "insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_dj, doc_kind, dh, orderid) "
            "select 'CS-1', H.autoid, C.autoid, K.autoid, 0, 48, 1, 'jxc_kucun_csh', 'CS', 1 "
            "from zl_hp H, zl_ck C, zl_hk K where H.h_code='A1' and C.name='一号仓库' and K.name='无'");
        exec("update zl_hp set kc_sl=48 where h_code='A1'");
    }

    void fillSalesHeader() {
        choose("combox_kid", "C01-东方商贸");
        choose("combox_ckid", "一号仓库");
    }

    OpenQuantities pick(const QString& menuItem, const QString& take = {}) { return pick_source(*w, menuItem, take); }

    double taken(const QString& table, const QString& dh) {
        return tl::db::valueDouble(scalar("select sum(old_sl) from " + table + " where dh=?", {dh}));
    }

    // A typed document of `windowClass`: 2 boxes of A1 at 60 a box, saved and approved.
    QString typed(const char* windowClass) {
        openWindow(windowClass);
        fillSalesHeader();
        run("Action_rowadd");
        typeAndEnter("h_code", "A1");
        EXPECT_EQ(line(0, "jy_h_jldw"), "箱");
        typeAndEnter("jy_h_sl", "2");
        typeAndEnter("jy_h_dj", "60");
        EXPECT_EQ(save(), "保存成功");
        approve();
        EXPECT_EQ(w->statusText(), "审核成功");
        const QString dh = text("edit_dh");
        closeWindow();
        return dh;
    }

    // A new document of `windowClass` taking over `source` through `menuItem`, `boxes`
    // typed as its quantity, saved and approved; its number.
    QString takeOver(const char* windowClass, const QString& menuItem, const QString& source, double boxes) {
        openWindow(windowClass);
        fillSalesHeader();
        pick(menuItem, source);
        EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
        EXPECT_EQ(line(0, "old_dh"), source);
        EXPECT_EQ(line(0, "jy_h_jldw"), "箱") << "the source's unit comes along";
        EXPECT_DOUBLE_EQ(line(0, "jy_h_dj").toDouble(), 60) << "and its price per box";
        typeAndEnter("jy_h_sl", QString::number(boxes));
        EXPECT_DOUBLE_EQ(line(0, "h_sl").toDouble(), boxes * 12);
        EXPECT_DOUBLE_EQ(line(0, "h_je").toDouble(), boxes * 60);
        EXPECT_EQ(save(), "保存成功");
        approve();
        EXPECT_EQ(w->statusText(), "审核成功");
        return text("edit_dh");
    }
};

TEST_P(SalesChain, OrderDeliveredInTwoPartsAndPartlyReturned) {
    typed("Tfrm_jxc_xs_bj_zhu");
    const QString order = typed("Tfrm_jxc_xs_yd_zhu");

    const QString first = takeOver("Tfrm_jxc_xs_ck_zhu", "选择订单", order, 1.5);
    EXPECT_EQ(stock("A1"), 30);
    EXPECT_EQ(taken("jxc_xs_yd_mx", order), 18);
    run("Action_add");
    fillSalesHeader();
    EXPECT_EQ(pick("选择订单"), (OpenQuantities{{order, {6, 0.5}}}));
    closeWindow();

    const QString second = takeOver("Tfrm_jxc_xs_ck_zhu", "选择订单", order, 0.5);
    EXPECT_EQ(stock("A1"), 24);
    EXPECT_EQ(taken("jxc_xs_yd_mx", order), 24);
    EXPECT_TRUE(pick("选择订单").isEmpty());
    reverse();
    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(taken("jxc_xs_yd_mx", order), 18);
    EXPECT_EQ(pick("选择订单"), (OpenQuantities{{order, {6, 0.5}}}));
    approve();
    closeWindow();

    const QString back = takeOver("Tfrm_jxc_xs_th_zhu", "选择销售单", first, 0.5);
    EXPECT_EQ(stock("A1"), 30);
    EXPECT_EQ(taken("jxc_xs_ck_mx", first), 6);
    EXPECT_EQ(taken("jxc_xs_yd_mx", order), 24) << "a return leaves the order as delivered";
    run("Action_add");
    fillSalesHeader();
    EXPECT_EQ(pick("选择销售单"), (OpenQuantities{{first, {12, 1}}, {second, {6, 0.5}}}));
    showDocument(back);
    reverse();
    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(taken("jxc_xs_ck_mx", first), 0);
    EXPECT_EQ(stock("A1"), 24);
    remove();
    EXPECT_EQ(scalar("select count(*) from jxc_xs_th_mx").toInt(), 0);
}

// An order of a box of 12 with 5 pieces delivered: the delivery proposes the 7 left as
// 0.5833 box, saves and approves as proposed, and the order is no longer offered.
TEST_P(SalesChain, ARestOfPartBoxesIsDeliveredAsProposed) {
    const QString order = typed("Tfrm_jxc_xs_yd_zhu");
    exec("update jxc_xs_yd_mx set jy_h_sl=1, h_sl=12, h_je=60, HT_je=60, old_sl=5");
    openWindow("Tfrm_jxc_xs_ck_zhu");
    fillSalesHeader();
    EXPECT_EQ(pick("选择订单", order), (OpenQuantities{{order, {7, 0.5833}}}));
    EXPECT_DOUBLE_EQ(line(0, "jy_h_sl").toDouble(), 0.5833);
    EXPECT_DOUBLE_EQ(line(0, "h_je").toDouble(), 35);
    ASSERT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_TRUE(pick("选择订单").isEmpty());
}

// Without a partner chosen each picker says whom to choose first and nothing opens.
TEST_P(SalesChain, APickerWantsThePartnerFirst) {
    tl::purchasing::register_purchase_pickers();
    const struct {
        const char* window;
        const char* menuItem;
        const char* refusal;
    } cases[] = {
        {"Tfrm_jxc_cg_rk_zhu", "选择订单", "请选择供应商后再选择订单。"},
        {"Tfrm_jxc_cg_th_zhu", "选择入库单", "请选择供应商后再选择入库单。"},
        {"Tfrm_jxc_xs_ck_zhu", "选择订单", "请选择客户后再选择订单。"},
        {"Tfrm_jxc_xs_th_zhu", "选择销售单", "请选择客户后再选择订单。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        openWindow(c.window);
        choose("combox_ckid", "一号仓库");
        ScriptedMessages script;
        EXPECT_FALSE(shows_modal([&] { run_menu_item(*w, c.menuItem); }));
        EXPECT_EQ(script.texts(), QStringList{c.refusal});
        closeWindow();
    }
}

TL_ENGINES(SalesChain);

}  // namespace tl::test
