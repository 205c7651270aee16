// The sales return driven as the operator drives it: a delivery taken over through
// Edit_old_dh, saved as "XT…", approved into stock at the delivery's cost and reversed;
// a line of 0 saved as it stands; the printed return.
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "purchasing_receipt/receipt_fixture.h"
#include "sales/dm_jxc_xs.h"
#include "sales/register_sales.h"
#include "shell/contexts.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"
#include "support/named_values.h"

namespace tl::test {

class SalesReturnWindow : public ReceiptTest {
protected:
    void SetUp() override {
        ReceiptTest::SetUp();
        if (IsSkipped()) return;
        new tl::sales::TDM_JXC_XS(tl::shell::DM);
        tl::sales::register_sales();
        for (const char* file : {"rep/JXC_XS_TH.frf", "set/jxc_xs_th.ini"}) copy_beside_program(file);
        exec("insert into zl_qy_kehu (K_code, K_name, qyid, K_lxr, K_tel, H_code) "
             "values ('K01', '华南商行', 1, '王五', '020-6666', '8801')");
        exec("update zl_hk set bit_xs=1 where name='无'");
        exec("update zl_ck set bit_xs=1");
        tl::shell::load_default_attributes_and_warehouses();
        addStock("jxc_kucun", {{"hid", id("zl_hp", "h_code", "A2")},
                               {"ckid", id("zl_ck", "name", "一号仓库")},
                               {"hkid", id("zl_hk", "name", "无")},
                               {"h_sl", 10},
                               {"h_dj", 3}});
    }

    void TearDown() override {
        closeWindow();
        delete tl::sales::DM_JXC_XS;
        ReceiptTest::TearDown();
    }

    qint64 id(const char* table, const char* column, const QString& name) {
        return scalar(QString("select autoid from %1 where %2=?").arg(table, column), {name}).toLongLong();
    }

    // An approved delivery of 4 A2 at 8 (fen 0.1, fen_kou 3.2) with the invoice number FP-66,
    // written through the delivery's procedures.
    QString approvedDelivery() {
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        const qint64 customer = id("zl_qy_kehu", "K_code", "K01");
        const QString rq = "2024-03-10 09:00:00";
        const QString dh = tl::db::call(c, "jxc_xs_ck_zhu_dh", {customer, rq, tl::shell::cur_wid, tl::shell::cur_uid, "XC"})
                               .output("dh")
                               .toString();
        const NamedValues line = plain_line("jxc_xs_ck")
                                     .set({{"dh", dh},
                                           {"ckid", id("zl_ck", "name", "一号仓库")},
                                           {"hid", id("zl_hp", "h_code", "A2")},
                                           {"hkid", id("zl_hk", "name", "无")},
                                           {"jy_hjid", scalar("select h_Jid from zl_hp where h_code='A2'")},
                                           {"bmid", scalar("select min(autoid) from zl_bumen")},
                                           {"sellid", id("zl_yg", "Y_code", "Y01")},
                                           {"h_dj", 8},
                                           {"h_sl", 4},
                                           {"h_je", 32},
                                           {"zk_dj", 8},
                                           {"t_dj", 8},
                                           {"ht_je", 32},
                                           {"rq", rq},
                                           {"kid", customer},
                                           {"lxr", "王五"},
                                           {"tel", "020-6666"},
                                           {"fp_no", "FP-66"},
                                           {"fk_rq", "2024-04-10 00:00:00"},
                                           {"yw_kind", "销售出库"},
                                           {"tid", id("zl_tv", "t_name", "销项无税")},
                                           {"jy_h_dj", 8},
                                           {"jy_h_sl", 4},
                                           {"fen", 0.1},
                                           {"fen_kou", 3.2}});
        line.call(c, "jxc_xs_ck_save");
        tl::db::call(c, "jxc_xs_ck_zhu_en", {dh, tl::shell::cur_uid, "2024-03-10 10:00:00", 0});
        return dh;
    }

    // A new return that took over `delivery` as the delivery picker hands it over.
    void takeOver(const QString& delivery) {
        openWindow("Tfrm_jxc_xs_th_zhu");
        choose("combox_kid", "K01-华南商行");
        takeOverFrom(delivery);
    }
};

TEST_P(SalesReturnWindow, TakenOverDeliveryIsSavedApprovedAndReversed) {
    const QString delivery = approvedDelivery();
    EXPECT_EQ(stock("A2"), 6);
    takeOver(delivery);
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(line(0, "old_dh"), delivery);
    EXPECT_EQ(line(0, "fen").toDouble(), 0.1) << "the delivery line's points rate comes along";
    EXPECT_EQ(text("edit_fp_no"), "FP-66") << "the delivery's invoice number comes along";

    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_TRUE(dh.startsWith("XT")) << dh.toStdString();
    const tl::db::ResultSet saved = tl::shell::DM->adoc_main->select(
        "select T.fen, T.fen_kou, T.h_sl from jxc_xs_th_mx T join jxc_xs_ck_mx D on D.orderid = T.orderid1 and "
        "D.dh = T.old_dh where T.dh = ?",
        {dh});
    ASSERT_EQ(saved.rows.size(), 1) << "the return's line names the delivery's line";
    EXPECT_DOUBLE_EQ(tl::db::valueDouble(saved.rows[0][0]), 0.1);
    EXPECT_DOUBLE_EQ(tl::db::valueDouble(saved.rows[0][1]), 3.2);

    approve();

    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A2"), 10);
    EXPECT_EQ(scalar("select h_dj from jxc_kucun where doc_kind='jxc_xs_th' and dh=?", {dh}).toDouble(), 3)
        << "back at the delivery's cost, not at its price";
    EXPECT_EQ(scalar("select old_sl from jxc_xs_ck_mx where dh=?", {delivery}).toDouble(), 4);

    reverse();

    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_EQ(stock("A2"), 6);
    EXPECT_EQ(scalar("select old_sl from jxc_xs_ck_mx where dh=?", {delivery}).toDouble(), 0);
}

// Once 1 of the 4 delivered came back, taking the delivery over again proposes the 3 left
// with their amount and points.
TEST_P(SalesReturnWindow, ASecondReturnProposesWhatIsLeftOfTheDelivery) {
    const QString delivery = approvedDelivery();
    takeOver(delivery);
    setLine("jy_h_sl", 1);
    w->Action_mouse_clickExecute();
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    closeWindow();

    takeOver(delivery);
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    const struct {
        const char* field;
        double proposed;
    } fields[] = {{"jy_h_sl", 3}, {"h_sl", 3}, {"h_je", 24}, {"fen_kou", 2.4}, {"old_sl", 0}};
    for (const auto& f : fields) EXPECT_NEAR(line(0, f.field).toDouble(), f.proposed, 1e-9) << f.field;
}

// A returned batch that was issued again holds the approval: the guard says so before
// the question, and nothing moves.
TEST_P(SalesReturnWindow, ReverseIsRefusedOnceTheReturnedGoodsWereIssuedAgain) {
    takeOver(approvedDelivery());
    run("Action_save");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    exec("update jxc_kucun set h_sl_c=1 where doc_kind='jxc_xs_th'");
    ScriptedMessages script;
    run("tb_bit_shf");
    EXPECT_EQ(script.texts(), QStringList{"本数据已经被销售，无法反审核。"});
    EXPECT_EQ(w->doc_bit_en, 1);
}

// The delivery that a standing return took its lines from is not reversed, or the goods
// would be counted twice: its guard says why before the question, and the stock stays.
TEST_P(SalesReturnWindow, DeliveryIsNotReversedWhileItsReturnStands) {
    const QString delivery = approvedDelivery();
    takeOver(delivery);
    run("Action_save");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    const QString back = text("edit_dh");
    closeWindow();
    openWindow("Tfrm_jxc_xs_ck_zhu");
    showDocument(delivery);
    ASSERT_EQ(w->doc_bit_en, 1);
    ScriptedMessages script;
    run("tb_bit_shf");
    EXPECT_EQ(script.texts(), QStringList{QString("单据“%1”已引用本数据，请先反审核该单据后再操作。").arg(back)});
    EXPECT_EQ(w->doc_bit_en, 1);
    EXPECT_EQ(stock("A2"), 10);
}

// A line of 0 is saved, each line with the values it holds: a quantity typed and not yet
// recalculated goes as typed beside the base quantity it had, and once recalculated as 0.
TEST_P(SalesReturnWindow, ZeroQuantityLineIsSavedAsItStands) {
    takeOver(approvedDelivery());
    setLine("jy_h_sl", 0);  // typed, not yet recalculated: h_sl still says 4
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    const auto stored = [&] {
        const tl::db::ResultSet rs =
            tl::shell::DM->adoc_main->select("select jy_h_sl, h_sl, h_je from jxc_xs_th_mx where dh = ?", {dh});
        QStringList values;
        for (const QVariant& v : rs.rows.value(0)) values << QString::number(tl::db::valueDouble(v));
        return values.join(' ');
    };
    EXPECT_EQ(stored(), "0 4 32");
    w->Action_mouse_clickExecute();
    ASSERT_EQ(save(), "保存成功");
    EXPECT_EQ(stored(), "0 0 0");
    EXPECT_EQ(scalar("select count(*) from jxc_xs_th_mx").toInt(), 1);
}

TEST_P(SalesReturnWindow, PrintedReturnShowsMemberCardAndPoints) {
    takeOver(approvedDelivery());
    ASSERT_EQ(save(), "保存成功");
    const QString printed = printedText();
    for (const QString& shown : {text("edit_dh"), QStringLiteral("销售退货单"), QStringLiteral("会员卡号：8801"),
                                 QStringLiteral("票号：FP-66"), QStringLiteral("平垫圈"), QStringLiteral("32.00"),
                                 QStringLiteral("3.20")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
}

TL_ENGINES(SalesReturnWindow);

}  // namespace tl::test
