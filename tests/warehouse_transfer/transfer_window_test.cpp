// The stock transfer driven as the operator drives it: both sides and the supplier chosen,
// a line typed, saved as "DB…"; its approval refused while the out side holds too little,
// else moving the goods at the cost of their batches; a transfer whose supplier is gone
// still shown; the pick and save refusals of each side.
#include "doclist/document_lists.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "purchasing_receipt/receipt_fixture.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "support/message_script_guard.h"
#include "warehouse/dm_jxc_kc.h"
#include "warehouse/register_warehouse.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tl::test {

class TransferWindow : public ReceiptTest {
protected:
    void SetUp() override {
        ReceiptTest::SetUp();
        if (IsSkipped()) return;
        new tl::warehouse::TDM_JXC_KC(tl::shell::DM);
        tl::warehouse::register_warehouse();
        for (const char* file : {"rep/JXC_KC_DB.frf", "set/jxc_kc_db.ini", "set/jxc_kc_db_select.ini"})
            copy_beside_program(file);
        exec("insert into zl_ck (name, wid, bit_en) values ('二号仓库', 1, 1)");
        supplier = scalar("select caption from zl_qy_gys where K_code='G01'").toString();
        openWindow("Tfrm_jxc_kc_db_zhu");
    }

    // A batch of A2 in 一号仓库, after those added before.
    void holds(double quantity, double cost) {
        addStock("jxc_kucun", {{"hid", scalar("select autoid from zl_hp where h_code='A2'")},
                               {"ckid", scalar("select autoid from zl_ck where name='一号仓库'")},
                               {"hkid", scalar("select autoid from zl_hk where name='无'")},
                               {"h_sl", quantity},
                               {"h_dj", cost}});
    }

    void chooseSides() {
        choose("combox_ckid", "一号仓库");
        choose("combox_hkid", "无");
        choose("combox_kid", supplier);
        choose("combox_ckid_m", "二号仓库");
        choose("combox_hkid_m", "无");
    }

    // A saved transfer of 5 A2 from 一号仓库 to 二号仓库.
    QString savedTransferOfFive() {
        chooseSides();
        addLine("A2", 5, 0);
        EXPECT_EQ(save(), "保存成功");
        return text("edit_dh");
    }

    // "quantity/amount" of A2 in a warehouse.
    QString stockIn(const char* warehouse) {
        const tl::db::ResultSet r = tl::shell::DM->adoc_main->select(
            "select coalesce(sum(S.kc_sl), 0), coalesce(sum(S.kc_je), 0) from vjxc_kucun_zhu S "
            "join zl_ck C on C.autoid=S.ckid where S.h_code='A2' and C.name=?",
            {warehouse});
        return QString::number(tl::db::valueDouble(r.rows[0][0])) + '/' +
               QString::number(tl::db::valueDouble(r.rows[0][1]));
    }

    QString supplier;
};

TEST_P(TransferWindow, RefusesToApproveMoreThanTheOutSideHolds) {
    holds(3, 2);
    const QString dh = savedTransferOfFive();
    ASSERT_TRUE(dh.startsWith("DB")) << dh.toStdString();

    EXPECT_EQ(approve(), (QStringList{"真的要审核吗？请确认数据是否正确", "存在库存不够的商品，请重新录入后再审核。"}));

    EXPECT_EQ(w->statusText(), "A2>无>一号仓库>3库存不够。   ");
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_EQ(scalar("select bit_en from jxc_kc_db_zhu where dh=?", {dh}).toInt(), 0);
    EXPECT_EQ(stockIn("一号仓库"), "3/6");
    EXPECT_EQ(stockIn("二号仓库"), "0/0");
}

// 8 held in two batches (3 at 2, then 5 at 4): the 5 leave as 3 at 2 and 2 at 4 and come
// in at those costs. The window offers no way back; the procedure, run by name, has one.
TEST_P(TransferWindow, ApprovalMovesTheGoodsAtTheirBatchCosts) {
    holds(3, 2);
    holds(5, 4);
    const QString dh = savedTransferOfFive();

    approve();

    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stockIn("一号仓库"), "3/12");
    EXPECT_EQ(stockIn("二号仓库"), "5/14");
    EXPECT_EQ(scalar("select yw_kind from jxc_kc_db_zhu where dh=?", {dh}).toString(), "调拨");
    auto* reverseButton = w->findChild<QAction*>("tb_bit_shf");
    ASSERT_NE(reverseButton, nullptr);
    EXPECT_FALSE(reverseButton->isVisible());
    w->Action_showExecute();
    EXPECT_FALSE(reverseButton->isVisible()) << "shown again, approved, with every right";

    EXPECT_EQ(reverse(), QStringList{"真的要反审核吗？请确认数据是否正确"});

    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(stockIn("一号仓库"), "8/26");
    EXPECT_EQ(stockIn("二号仓库"), "0/0");
}

// The supplier is read with an outer join: a transfer whose supplier row is gone still
// shows its lines and sides.
TEST_P(TransferWindow, ShowsATransferWhoseSupplierIsGone) {
    const QString dh = savedTransferOfFive();
    exec("delete from zl_qy_gys");
    closeWindow();
    openWindow("Tfrm_jxc_kc_db_zhu");

    showDocument(dh);

    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(line(0, "h_code"), "A2");
    EXPECT_EQ(line(0, "ck_name_m"), "二号仓库");
    EXPECT_EQ(text("combox_ckid"), "一号仓库");
    EXPECT_EQ(text("combox_ckid_m"), "二号仓库");
    EXPECT_TRUE(text("combox_kid").isEmpty());
}

// Its list joins the supplier outer too, and 确定 shows the chosen transfer again.
TEST_P(TransferWindow, ItsListShowsATransferWhoseSupplierIsGone) {
    const QString dh = savedTransferOfFive();
    exec("delete from zl_qy_gys");
    run("Action_add");
    run("Action_select");
    tl::doclist::DocumentListWindow* list = tl::doclist::document_list("Tfrm_jxc_kc_db_select");
    ASSERT_NE(list, nullptr);
    trigger(list, "Action_select");

    tl::db::Dataset& rows = *list->grid()->dataset();
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.value(0, "dh").toString(), dh);
    EXPECT_EQ(list->grid()->column(2).title, "供应商");  // the shipped layout
    trigger(list, "Action_ok");
    EXPECT_EQ(text("edit_dh"), dh);
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
}

// Supplier and both sides must be chosen before goods are picked, in the order the header
// shows them, and must name a row before the transfer is saved.
TEST_P(TransferWindow, RefusesAPickOrASaveWithoutSupplierOrASide) {
    const struct {
        const char* empty;
        const char* pickRefusal;
        const char* saveRefusal;
    } cases[] = {
        {"combox_kid", "供应商不能为空！", "供应商为空或不正确,请重新选择"},
        {"combox_ckid", "调出仓库不能为空！", "调出仓库为空或不正确,请重新选择"},
        {"combox_hkid", "调出属性不能为空！", "调出属性为空或不正确,请重新选择"},
        {"combox_ckid_m", "调入仓库不能为空！", "调入仓库为空或不正确,请重新选择"},
        {"combox_hkid_m", "调入属性不能为空！", "调入属性为空或不正确,请重新选择"},
    };
    for (const auto& c : cases) {
        {
            tl::ui::MessageScript discard;
            discard.answer(true);
            run("Action_add");
        }
        chooseSides();
        choose(c.empty, {});
        run("Action_rowadd");
        {
            ScriptedMessages script;
            typeAndEnter("h_code", "A2");
            EXPECT_EQ(script.texts(), QStringList{c.pickRefusal}) << c.empty;
        }
        EXPECT_TRUE(line(0, "h_code").isEmpty()) << c.empty;
        EXPECT_EQ(save(), c.saveRefusal);
        EXPECT_EQ(scalar("select count(*) from jxc_kc_db_zhu").toInt(), 0);
        // The refusal goes as soon as the operator turns to the field it names.
        QTest::keyClicks(w->findChild<QComboBox*>(c.empty)->lineEdit(), "x");
        EXPECT_EQ(w->statusText(), "") << c.empty;
    }
}

// Goods sent to the warehouse and attribute they leave would move nowhere, yet leave the
// oldest batch as a new batch of today: refused, the batches untouched. Another attribute of
// the same warehouse is a move.
TEST_P(TransferWindow, RefusesALineThatEntersTheSideItLeaves) {
    holds(3, 2);
    const auto batches = [this] {  // how many, and how much of them was drawn
        return scalar("select count(*) from jxc_kucun").toString() + '/' +
               QString::number(scalar("select sum(h_sl_c) from jxc_kucun").toDouble());
    };
    chooseSides();
    choose("combox_ckid_m", "一号仓库");
    addLine("A2", 2, 0);
    ASSERT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->statusText(), "审核失败,请重新操作：第1行货品“A2" +
                                   scalar("select h_name from zl_hp where h_code='A2'").toString() +
                                   "”的调入仓库和属性与调出相同，不能审核。");
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_EQ(batches(), "1/0");

    exec("insert into zl_hk (name, bit_en) values ('样品', 1)");
    choose("combox_hkid_m", "样品");
    typeAndEnter("h_code", "A2");
    typeAndEnter("jy_h_sl", "2");
    ASSERT_EQ(line(0, "hk_name_m"), "样品");
    ASSERT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stockIn("一号仓库"), "3/6");
    EXPECT_EQ(batches(), "2/2");
}

TL_ENGINES(TransferWindow);

}  // namespace tl::test
