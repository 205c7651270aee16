// The sales delivery driven as the operator drives it: the stock check and the cash sale
// that waits for corrected lines, the minimum price and the credit, member points, an
// order taken over, the member-card reader and the printed delivery.
#include "doccash/cash_dialog.h"
#include "docengine/document_field_panel.h"
#include "platform/ui/data_grid.h"
#include "sales_delivery/delivery_window_fixture.h"
#include "shell/contexts.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tl::test {

namespace {

// A setting on for one test.
class SettingOn {
public:
    explicit SettingOn(bool& setting) : setting_(setting) { setting_ = true; }
    ~SettingOn() { setting_ = false; }

private:
    bool& setting_;
};

}  // namespace

using DeliveryWindow = DeliveryWindowTest;

// Stock 10: lines of 6 and 5 are both listed short; the cash sale is refused as long as
// they are, and settles once the second line is gone.
TEST_P(DeliveryWindow, ShortLinesAreListedAndTheCashSaleWaitsForTheirCorrection) {
    stockIn("A1", 10, 5);
    openDelivery();
    addLine("A1", 6, 20);
    addLine("A1", 5, 20);
    ASSERT_EQ(save(), "保存成功");
    EXPECT_EQ(approve(), (QStringList{"真的要审核吗？请确认数据是否正确", "存在库存不够的商品，请重新录入后再审核。"}));
    EXPECT_EQ(w->statusText(), QStringLiteral("A1>无>一号仓库>10库存不够。   ").repeated(2));
    EXPECT_TRUE(w->stock_short);
    EXPECT_EQ(w->doc_bit_en, 0);

    const auto cashSale = [this] {
        with_modal<tl::doccash::CashDialog>([this] { run("ToolButton1"); }, [](tl::doccash::CashDialog& d) {
            EXPECT_EQ(d.windowTitle(), "现款销售");
            tl::ui::MessageScript script;
            script.answer(true);
            d.findChild<QPushButton*>("BitBtn1")->click();
        });
    };
    cashSale();
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_EQ(stock("A1"), 10);

    w->grid()->dataset()->moveTo(1);
    run("Action_rowdel");
    cashSale();
    EXPECT_EQ(w->doc_bit_en, 1);
    EXPECT_EQ(stock("A1"), 4);
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ss_mx where bit_xk=1 and yw_dh=?", {text("edit_dh")}).toInt(), 1);
}

// The stock check adds up the document's lines of each item, warehouse and attribute and
// holds them against the open batches less what was issued beyond them; a batch used up
// adds nothing, goods kept out of stock (bit_sell) are not looked at.
TEST_P(DeliveryWindow, StockCheckSumsTheLinesOfEachItemAgainstItsOpenBatches) {
    stockIn("A1", 8, 5);
    stockIn("A1", 4, 6);
    exec("update jxc_kucun set h_sl_c=h_sl where h_dj=6");
    stockIn("A2", 5, 5);
    exec("update zl_hp set bit_sell=1 where h_code='B1'");
    const auto issueBeyond = [this](double quantity) {
        exec("insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, doc_kind, dh, orderid) "
             "select null, H.autoid, C.autoid, K.autoid, ?, 'jxc_xs_ck', 'X', 1 "
             "from zl_hp H, zl_ck C, zl_hk K where H.h_code='A1' and C.name='一号仓库' and K.name='无'",
             {quantity});
    };
    issueBeyond(1);
    openDelivery();
    for (const auto& [code, quantity] : {std::pair{"A1", 3}, {"A2", 4}, {"B1", 2}, {"A1", 4}, {"A2", 2}})
        addLine(code, quantity, 20);
    ASSERT_EQ(save(), "保存成功");
    const QString a1 = QStringLiteral("A1>无>一号仓库>6库存不够。   "), a2 = QStringLiteral("A2>无>一号仓库>5库存不够。   ");
    for (const auto& [beyond, listed] : {std::pair{0.0, a2 + a2}, {1.0, a1 + a2 + a1 + a2}}) {
        issueBeyond(beyond);  // A1 holds 7, then 6, against its lines' 7
        EXPECT_EQ(approve(), (QStringList{"真的要审核吗？请确认数据是否正确", "存在库存不够的商品，请重新录入后再审核。"}));
        EXPECT_EQ(w->statusText(), listed) << beyond;
    }
}

// With the setting on, a line below the minimum price stops approval with one entry per
// such line; with it off the same document is approved.
TEST_P(DeliveryWindow, MinimumPriceStopsApprovalOnlyWithItsSetting) {
    stockIn("A1", 10, 5);
    exec("update zl_hp set h_jia_ls_zd=25 where h_code='A1'");
    openDelivery();
    addLine("A1", 2, 20);
    addLine("A1", 1, 30);
    run("Action_save");
    {
        SettingOn minimumPrice(tl::shell::sys_bit_ls_jia);
        EXPECT_EQ(approve(), (QStringList{"真的要审核吗？请确认数据是否正确", "A1六角螺栓最低限价为25//"}));
        EXPECT_EQ(w->doc_bit_en, 0);
    }
    EXPECT_EQ(approve(), QStringList{"真的要审核吗？请确认数据是否正确"});
    EXPECT_EQ(w->statusText(), "审核成功");
}

// Credit limit 100, nothing owed: 100.01 is refused, 100 goes through.
TEST_P(DeliveryWindow, CreditLetsTheLimitThroughAndNoMore) {
    SettingOn credit(tl::shell::sys_bit_k_je);
    stockIn("A1", 10, 5);
    openDelivery();
    addLine("A1", 1, 100.01);
    run("Action_save");
    EXPECT_EQ(approve(), (QStringList{"真的要审核吗？请确认数据是否正确", "本客户余额为0，不足"}));
    EXPECT_EQ(w->doc_bit_en, 0);

    setLine("jy_h_dj", 100);
    enterIn("jy_h_dj");
    run("Action_save");
    EXPECT_EQ(approve(), QStringList{"真的要审核吗？请确认数据是否正确"});
    EXPECT_EQ(w->statusText(), "审核成功");
}

// Credit limit 100 and 50 paid in advance: 150 goes through, and the customer then owes
// the whole limit, so that the next delivery's 0.01 is refused.
TEST_P(DeliveryWindow, AnAdvanceAddsToTheCreditAsSoonAsItIsApproved) {
    SettingOn credit(tl::shell::sys_bit_k_je);
    exec("insert into jxc_xs_ys_zhu (dh, kid, je, wid, uid, bit_en) select 'XY1', autoid, 50, 1, 1, 1 from zl_qy_kehu"
         " where K_code='K01'");
    stockIn("A1", 10, 5);
    openDelivery();
    addLine("A1", 1, 150);
    run("Action_save");
    EXPECT_EQ(approve(), QStringList{"真的要审核吗？请确认数据是否正确"});
    EXPECT_EQ(w->statusText(), "审核成功");

    run("Action_add");
    choose("combox_kid", kCustomer);
    choose("combox_ckid", "一号仓库");
    addLine("A1", 1, 0.01);
    run("Action_save");
    EXPECT_EQ(approve(), (QStringList{"真的要审核吗？请确认数据是否正确", "本客户余额为-100，不足"}));
    EXPECT_EQ(w->doc_bit_en, 0);
}

// A delivery refuses a line of quantity 0 in its own words and takes no number.
TEST_P(DeliveryWindow, AZeroQuantityIsRefusedInTheDeliverysWords) {
    stockIn("A1", 10, 5);
    openDelivery();
    addLine("A1", 0, 20);
    EXPECT_EQ(save(), "不能录入数量为0的货品，请重新录入");
    EXPECT_TRUE(text("edit_dh").isEmpty());
}

// The customer's last price of A1 was 125 a piece: a new line proposes it, and ten boxes of
// twelve are then 1500 each; a price typed stays whatever the unit.
TEST_P(DeliveryWindow, TheLastPriceFollowsTheUnitATypedOneStays) {
    openDelivery();
    addLine("A1", 1, 125);
    ASSERT_EQ(save(), "保存成功");
    closeWindow();
    openDelivery();
    run("Action_rowadd");
    typeAndEnter("h_code", "A1");
    ASSERT_EQ(line(0, "jy_h_jldw"), "个");
    EXPECT_DOUBLE_EQ(line(0, "jy_h_dj").toDouble(), 125);
    const auto takeUnit = [this](const char* unit) { typeAndEnter("jy_h_jldw", unit); };
    takeUnit("箱");
    EXPECT_DOUBLE_EQ(line(0, "jy_h_dj").toDouble(), 1500);
    setLine("jy_h_sl", 10);
    enterIn("jy_h_sl");
    EXPECT_DOUBLE_EQ(line(0, "h_je").toDouble(), 15000);
    typeAndEnter("jy_h_dj", "1400");
    takeUnit("个");
    EXPECT_DOUBLE_EQ(line(0, "jy_h_dj").toDouble(), 1400);
}

// A rule of 1 point per 10: a pick gets fen 0.1, and 3 × 20 earns 6, which the customer
// holds while the delivery is approved. A rule of je 0 gives nothing.
TEST_P(DeliveryWindow, PointsArePickedRecalculatedAndBookedWithApproval) {
    exec("insert into h_jifen_set (fen, je, bit_en) values (1, 10, 1)");
    stockIn("A1", 10, 5);
    stockIn("A2", 10, 1);
    openDelivery();
    addLine("A1", 3, 20);
    EXPECT_DOUBLE_EQ(line(0, "fen").toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(line(0, "fen_kou").toDouble(), 6);
    exec("update h_jifen_set set je=0");
    addLine("A2", 1, 5);
    EXPECT_EQ(line(1, "fen").toDouble(), 0);
    run("Action_save");
    const auto points = [this] {
        return scalar("select fen from va_h_jifen where caption=?", {kCustomer}).toDouble();
    };
    EXPECT_EQ(points(), 0);
    approve();
    EXPECT_EQ(points(), 6);
    reverse();
    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(points(), 0);
}

// An order taken over brings its lines with their points and its agreed delivery date as
// the collection date; approval counts the delivered quantity on the order's line.
TEST_P(DeliveryWindow, OrderTakenOverIsDeliveredOnItsLines) {
    stockIn("A1", 10, 5);
    exec("insert into jxc_xs_yd_zhu (dh, rq, kid, jh_rq, wid, uid, tid, bit_en) "
         "select 'XD001', '2024-03-01 09:00:00', K.autoid, '2024-03-25 00:00:00', ?, ?, T.autoid, 1 "
         "from zl_qy_kehu K, zl_tv T where T.t_name='销项无税'",
         {tl::shell::cur_wid.toLongLong(), tl::shell::cur_uid.toLongLong()});
    exec("insert into jxc_xs_yd_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, jy_h_sl, jy_h_dj, h_sl, "
         "h_dj, h_je, HT_je, fen, fen_kou) select 'XD001', 7, H.autoid, H.h_Jid, K.autoid, C.autoid, Y.y_bid, "
         "Y.autoid, 4, 20, 4, 20, 80, 80, 0.1, 8 from zl_hp H, zl_hk K, zl_ck C, zl_yg Y "
         "where H.h_code='A1' and K.name='无' and C.name='一号仓库' and Y.Y_name='李四' limit 1");
    openDelivery();
    takeOverFrom("XD001");
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(line(0, "old_dh"), "XD001");
    EXPECT_EQ(line(0, "orderid1"), "7");
    EXPECT_DOUBLE_EQ(line(0, "fen_kou").toDouble(), 8);
    EXPECT_EQ(w->headerPanel()->dateTime("dtp_fk_rq").date(), QDate(2024, 3, 25));

    ASSERT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(scalar("select old_sl from jxc_xs_yd_mx where dh='XD001'").toDouble(), 4);
}

// An order of 4 of which 3 were delivered proposes the 1 left, its amount and points in
// that share; delivering it completes the order line.
TEST_P(DeliveryWindow, AnOrderPartlyDeliveredProposesWhatIsLeft) {
    stockIn("A1", 10, 5);
    exec("insert into jxc_xs_yd_zhu (dh, rq, kid, jh_rq, wid, uid, tid, bit_en) "
         "select 'XD001', '2024-03-01 09:00:00', K.autoid, '2024-03-25 00:00:00', ?, ?, T.autoid, 1 "
         "from zl_qy_kehu K, zl_tv T where T.t_name='销项无税'",
         {tl::shell::cur_wid.toLongLong(), tl::shell::cur_uid.toLongLong()});
    exec("insert into jxc_xs_yd_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, jy_h_sl, jy_h_dj, h_sl, "
         "h_dj, h_je, HT_je, fen, fen_kou, old_sl) select 'XD001', 7, H.autoid, H.h_Jid, K.autoid, C.autoid, "
         "Y.y_bid, Y.autoid, 4, 20, 4, 20, 80, 80, 0.1, 8, 3 from zl_hp H, zl_hk K, zl_ck C, zl_yg Y "
         "where H.h_code='A1' and K.name='无' and C.name='一号仓库' and Y.Y_name='李四' limit 1");
    openDelivery();
    takeOverFrom("XD001");
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    const struct {
        const char* field;
        double proposed;
    } fields[] = {{"jy_h_sl", 1}, {"h_sl", 1}, {"jy_h_dj", 20}, {"h_je", 20}, {"fen_kou", 2}, {"old_sl", 0}};
    for (const auto& f : fields) EXPECT_DOUBLE_EQ(line(0, f.field).toDouble(), f.proposed) << f.field;
    ASSERT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A1"), 9);
    EXPECT_EQ(scalar("select old_sl from jxc_xs_yd_mx where dh='XD001'").toDouble(), 4);
}

// 读卡 finds the customer by mobile number and locks the box; an unknown card changes
// nothing. The box stays locked and the card shown for the window's life: through 增加
// and through 删除 of a document sold on the card.
TEST_P(DeliveryWindow, CardReaderSetsAndLocksTheCustomerForTheWindowsLife) {
    stockIn("A1", 10, 5);
    openWindow("Tfrm_jxc_xs_ck_zhu");
    const auto read = [this](const QString& card, QStringList* shown) {
        with_modal<QDialog>([this] { run("ToolButton2"); }, [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "读会员卡");
            ScriptedMessages script;
            d.findChild<QLineEdit*>("Edit_h_code")->setText(card);
            d.findChild<QPushButton*>("BitBtn1")->click();
            *shown = script.texts();
        });
    };
    QStringList shown;
    read("139", &shown);
    EXPECT_EQ(shown, QStringList{"无此卡号，请重新录入或读入！"});
    EXPECT_TRUE(text("combox_kid").isEmpty());

    read("13800000000", &shown);
    EXPECT_TRUE(shown.isEmpty());
    auto* customer = w->findChild<QComboBox*>("combox_kid");
    auto* card = w->findChild<QLabel*>("lb_h_code");
    EXPECT_EQ(customer->currentText(), kCustomer);
    const auto locked = [&](const char* after) {
        EXPECT_FALSE(customer->isEnabled()) << after;
        EXPECT_EQ(card->text(), "13800000000") << after;
    };
    locked("读卡");

    choose("combox_ckid", "一号仓库");
    addLine("A1", 1, 20);
    ASSERT_EQ(save(), "保存成功");
    {
        ScriptedMessages script;
        script.answer(true);
        run("Action_del");
        EXPECT_EQ(script.texts(), QStringList{"真的要删除吗？删除数据将不能恢复"});
    }
    EXPECT_TRUE(text("edit_dh").isEmpty());
    locked("删除");
    run("Action_add");
    locked("增加");
}

TEST_P(DeliveryWindow, PrintedDeliveryShowsTheMemberCardAndThePoints) {
    exec("insert into h_jifen_set (fen, je, bit_en) values (1, 10, 1)");
    stockIn("A1", 10, 5);
    openDelivery();
    addLine("A1", 3, 20);
    ASSERT_EQ(save(), "保存成功");
    const QString printed = printedText();
    for (const QString& shown : {text("edit_dh"), QStringLiteral("销售出库单"), QStringLiteral("会员卡号：VIP01"),
                                 QStringLiteral("六角螺栓"), QStringLiteral("60.00"), QStringLiteral("积分：6.00")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
}

// The printout shows the card the sale was made under, whatever card the customer holds
// by the time it is printed: none for a sale before the customer had one.
TEST_P(DeliveryWindow, PrintedDeliveryShowsTheCardTheSaleHad) {
    stockIn("A1", 10, 5);
    const struct {
        const char* cardWhenSold;  // null: none
        const char* cardWhenPrinted;
    } cases[] = {{nullptr, "VIP001"}, {"VIP01", "VIP02"}};
    for (const auto& c : cases) {
        exec("update zl_qy_kehu set H_code=? where K_code='K01'",
             {c.cardWhenSold ? QVariant(c.cardWhenSold) : QVariant()});
        openDelivery();
        addLine("A1", 1, 20);
        ASSERT_EQ(save(), "保存成功");
        exec("update zl_qy_kehu set H_code=? where K_code='K01'", {c.cardWhenPrinted});
        const QString printed = printedText();
        const QString shownCard = QStringLiteral("会员卡号：") + (c.cardWhenSold ? c.cardWhenSold : "");
        EXPECT_TRUE(printed.contains(shownCard)) << shownCard.toStdString() << "\n" << printed.toStdString();
        EXPECT_FALSE(printed.contains(c.cardWhenPrinted)) << c.cardWhenPrinted;
        closeWindow();
    }
}

TL_ENGINES(DeliveryWindow);

}  // namespace tl::test
