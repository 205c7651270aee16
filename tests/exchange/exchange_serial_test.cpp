// An exchange sale of goods kept by S/N, driven in its window and its S/N dialog: the
// S/N numbers leave stock with the goods, as the S/N history shows, and the points leave
// the member, and a reversal gives both back; an S/N not in stock is refused before
// anything moves.
#include "exchange/exchange_fixture.h"
#include "serials/register_serials.h"
#include "serials/serial_dialog_steps.h"
#include "shell/dm.h"
#include "support/message_script_guard.h"

namespace tl::test {

class ExchangeSerials : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        if (IsSkipped()) return;
        tl::serials::register_serials();
        exec("update zl_hp set bit_xlh = 1 where h_code = 'A1'");
        stockIn("A1", 2, 5);
        for (const char* serial : {"R1", "R2"})
            addStock("jxc_kucun_xlh", {{"xlh", serial},
                                       {"hid", scalar("select autoid from zl_hp where h_code = 'A1'")},
                                       {"ckid", scalar("select autoid from zl_ck where name = '一号仓库'")},
                                       {"hkid", scalar("select autoid from zl_hk where name = '无'")}});
        exec(
            "insert into h_chong (dh, rq, kid, fen, bit_en) select 'HC-T', '2024-03-01 00:00:00', autoid, 30, 1"
            " from zl_qy_kehu where caption = ?",
            {kCustomer});
        plan("A1", 50, 10, 0, 7, true);
    }

    double points() { return scalar("select fen from va_h_jifen where caption = ?", {kCustomer}).toDouble(); }
    // "business quantity" of each row the S/N history's type shows of R1.
    QString historyOfR1() {
        QString sql = scalar("select sqlstr from jxc_xlh_rep_set where kind = '历程'").toString();
        QStringList rows;
        for (const QVariantList& row :
             tl::shell::DM->adoc_main->select(sql.replace("tiaojian", "and X.xlh = 'R1'")).rows)
            rows << row[0].toString() + " " + QString::number(row[9].toDouble());
        return rows.join(", ");
    }
    int serialsInStock() { return scalar("select coalesce(sum(sl), 0) from jxc_kucun_xlh").toInt(); }
};

TEST_P(ExchangeSerials, TheSerialsLeaveWithThePointsAndComeBackWithThem) {
    openExchange();
    choose("combox_tid", "销项无税");
    addLine("A1", 2, 50);
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");

    serial_steps::enterSerials(*this, {"R1", "R9"});
    {
        ScriptedMessages script;
        run("Action_en");
        EXPECT_EQ(script.texts(), QStringList{"S/N库存数量不足或s/n不对:【" + dh + "->A1】"});
    }
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_EQ(points(), 30);

    serial_steps::enterSerials(*this, {"R1", "R2"});
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(points(), 10);
    EXPECT_EQ(serialsInStock(), 0);
    EXPECT_EQ(stock("A1"), 0);
    EXPECT_EQ(historyOfR1().toStdString(), "换购出库 -1");

    reverse();
    ASSERT_EQ(w->doc_bit_en, 0) << w->statusText().toStdString();
    EXPECT_EQ(points(), 30);
    EXPECT_EQ(serialsInStock(), 2);
    EXPECT_EQ(stock("A1"), 2);
}

TL_ENGINES(ExchangeSerials);

}  // namespace tl::test
