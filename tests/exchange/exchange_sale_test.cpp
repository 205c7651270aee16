// The exchange sale driven as the operator drives it: goods only from the lines that an
// approved plan offers now, at the plan's price and points; the cash settlement that
// approves it and then holds its approval.
#include "doccash/cash_dialog.h"
#include "doclist/document_list_window.h"
#include "doclist/document_lists.h"
#include "exchange/exchange_fixture.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"
#include "support/shipped_files.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTest>

#include <functional>

namespace tl::test {

class ExchangeSale : public ExchangeTest {
protected:
    // Stock 10 of A1, a plan of A1 at 50 and 10 points, a member with the 20 points a sale
    // of two takes, and that sale without tax (应收 100), saved; the status it left.
    QString saveSaleOfTwo() {
        stockIn("A1", 10, 5);
        exec(
            "insert into h_chong (dh, rq, kid, fen, bit_en) select 'HC-T', '2024-03-01 00:00:00', autoid, 20, 1"
            " from zl_qy_kehu where caption=?",
            {kCustomer});
        plan("A1", 50, 10, 0, 7, true);
        openExchange();
        choose("combox_tid", "销项无税");
        addLine("A1", 2, 50);
        return save();
    }
};

// The list shows the member's card and finds a sale by the card number or the mobile of its
// member, as by its contact; the sums stay under the amounts.
TEST_P(ExchangeSale, TheListFindsASaleByTheMembersCardOrMobile) {
    copy_beside_program("set/h_huan_zhu_select.ini");
    ASSERT_EQ(saveSaleOfTwo(), "保存成功");
    const QString dh = text("edit_dh");
    run("Action_select");
    tl::doclist::DocumentListWindow* list = tl::doclist::document_list("Tfrm_h_huan_zhu_select");
    ASSERT_NE(list, nullptr);
    tl::ui::DataGrid* grid = list->grid();
    const struct {
        const char* typed;
        int found;
    } cases[] = {{"VIP01", 1}, {"1380000", 1}, {"王五", 1}, {"VIP02", 0}, {"%", 0}};
    for (const auto& c : cases) {
        list->findChild<QLineEdit*>("Edit_lx_info")->setText(c.typed);
        trigger(list, "Action_select");
        EXPECT_EQ(grid->dataset()->recordCount(), c.found) << c.typed;
    }
    list->findChild<QLineEdit*>("Edit_lx_info")->clear();
    trigger(list, "Action_select");
    ASSERT_EQ(grid->dataset()->recordCount(), 1);
    EXPECT_EQ(grid->dataset()->value(0, "dh").toString(), dh);
    EXPECT_EQ(grid->column(2).fieldName, "h_code");
    EXPECT_EQ(grid->dataset()->value(0, "h_code").toString(), "VIP01");
    EXPECT_EQ(grid->column(11).fieldName, "ys_je");
    EXPECT_EQ(grid->footerText(11).toDouble(), grid->dataset()->value(0, "ys_je").toDouble());
    EXPECT_EQ(grid->footerText(7), "");
    list->close();
}

// Plan: A1 at 50 and 10 points a unit. Three at 90 % with 13 % tax, which the server refuses
// below the plan's price; at the full price it saves.
TEST_P(ExchangeSale, APlanLineSellsAtThePlansPriceAndPoints) {
    stockIn("A1", 10, 5);
    plan("A1", 50, 10, 0, 7, true);
    openExchange();
    run("Action_rowadd");
    typeAndEnter("h_code", "A1");
    EXPECT_EQ(line(0, "jy_h_dj").toDouble(), 50);
    EXPECT_EQ(line(0, "h_dj_zl").toDouble(), 50);
    EXPECT_EQ(line(0, "fen").toDouble(), 10);
    EXPECT_EQ(line(0, "hk_name"), "无");
    setLine("jy_h_sl", 3);
    setLine("zk_bl", 90);
    enterIn("jy_h_dj");
    const QList<std::pair<const char*, double>> expected = {{"h_je", 135},   {"zk_dj", 45},   {"zk_je", 15},
                                                            {"t_dj", 50.85}, {"t_je", 17.55}, {"HT_je", 152.55},
                                                            {"fen_kou", 30}, {"h_sl", 3}};
    for (const auto& [field, value] : expected) EXPECT_NEAR(line(0, field).toDouble(), value, 1e-9) << field;
    // below the plan's price the server keeps the line out, with its reason
    const QString refused = save();
    EXPECT_TRUE(refused.contains("不是当前有效的换购方案所列的货品")) << refused.toStdString();
    EXPECT_EQ(scalar("select count(*) from h_huan_mx").toInt(), 0);
    setLine("zk_bl", 100);
    enterIn("jy_h_dj");
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_TRUE(dh.startsWith("HC")) << dh.toStdString();
    EXPECT_EQ(scalar("select fen_kou from h_huan_mx where dh=?", {dh}).toDouble(), 30);
    EXPECT_EQ(scalar("select h_je from h_huan_mx where dh=?", {dh}).toDouble(), 150);
}

// A plan that is over, not yet begun, not approved or reversed offers nothing, nor does a
// line not marked valid.
TEST_P(ExchangeSale, GoodsOfNoCurrentApprovedPlanLineAreRefused) {
    stockIn("A1", 10, 5);
    const struct {
        const char* name;
        int from, to;
        bool approved;
        const char* change;
    } cases[] = {
        {"over", -10, -1, true, ""},
        {"not begun", 1, 7, true, ""},
        {"not approved", 0, 7, false, ""},
        {"reversed", 0, 7, true, "update h_huan_set_zhu set bit_en=0"},
        {"line not valid", 0, 7, true, "update h_huan_set_mx set bit_yx=0"},
    };
    openExchange();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from h_huan_set_mx");
        plan("A1", 50, 10, c.from, c.to, c.approved);
        if (*c.change) exec(c.change);
        run("Action_rowadd");
        ScriptedMessages script;
        typeAndEnter("h_code", "A1");
        EXPECT_EQ(script.texts(), QStringList{"货品编码不存在，请重新录入！"});
        EXPECT_TRUE(line(w->grid()->dataset()->recNo(), "h_name").isEmpty());
        run("Action_rowdel");
    }
}

// A1 and B1 are on current plans, A2 on none. An empty code lists every goods item of the
// current plans, by Enter, Down or a double click; "A" finds A1 and A2, so it opens the list
// of their plan rows, though only A1 has one, and fills nothing.
TEST_P(ExchangeSale, AnEmptyCodeListsThePlansGoodsAndSeveralGoodsFoundOpenTheList) {
    plan("A1", 50, 10, 0, 7, true);
    plan("B1", 30, 5, 0, 7, true);
    openExchange();
    QWidget* picker = w->findChild<QWidget*>("Panel_tishi");
    ASSERT_NE(picker, nullptr);
    tl::ui::DataGrid* grid = w->grid();
    const auto codeCell = [this, grid] {
        const QModelIndex cell = grid->model()->index(grid->dataset()->recNo(), w->columnOf("h_code"));
        grid->setCurrentIndex(cell);
        return cell;
    };
    const struct {
        const char* how;
        std::function<void()> act;
        QStringList listed;
    } cases[] = {
        {"Enter", [&] { typeAndEnter("h_code", ""); }, {"A1", "B1"}},
        {"Down",
         [&] {
             codeCell();
             QTest::keyClick(grid, Qt::Key_Down);
         },
         {"A1", "B1"}},
        {"double click",
         [&] {
             const QPoint at = grid->visualRect(codeCell()).center();
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
         },
         {"A1", "B1"}},
        {"A", [&] { typeAndEnter("h_code", "A"); }, {"A1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        run("Action_rowadd");
        ScriptedMessages script;
        c.act();
        QCoreApplication::processEvents();
        EXPECT_TRUE(script.texts().isEmpty());
        EXPECT_TRUE(picker->isVisible());
        const tl::db::Dataset& rows = *tl::shell::DM->adoq_zl_hp_tishi;
        QStringList listed;
        for (int r = 0; r < rows.recordCount(); ++r) listed << rows.value(r, "h_code").toString();
        EXPECT_EQ(listed, c.listed);
        EXPECT_TRUE(line(grid->dataset()->recNo(), "h_code").isEmpty());
        picker->hide();
    }
}

// 应收 100: 收款金额 95 writes 5 off, 实收 120 gives 20 change; the sale is approved and
// cannot be reversed while its settlement stands.
TEST_P(ExchangeSale, SettledInCashItIsApprovedAndKeepsItsApproval) {
    ASSERT_EQ(saveSaleOfTwo(), "保存成功");
    with_modal<tl::doccash::CashDialog>([this] { run("ToolButton1"); },
                                        [](tl::doccash::CashDialog& d) {
                                            const auto edit = [&d](const char* name) {
                                                return d.findChild<QLineEdit*>(name);
                                            };
                                            EXPECT_EQ(edit("Edit_ys_je")->text(), "100");
                                            edit("Edit_fk_je")->selectAll();
                                            QTest::keyClicks(edit("Edit_fk_je"), "95");
                                            EXPECT_EQ(edit("Edit_zk_je")->text(), "5");
                                            edit("Edit_shifukuan")->selectAll();
                                            QTest::keyClicks(edit("Edit_shifukuan"), "120");
                                            EXPECT_EQ(edit("Edit_zhaoling")->text(), "20");
                                            ScriptedMessages script;
                                            script.answer(true);
                                            d.findChild<QPushButton*>("BitBtn1")->click();
                                        });
    EXPECT_EQ(w->doc_bit_en, 1);
    EXPECT_EQ(stock("A1"), 8);
    const QString dh = text("edit_dh");
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ss_mx where bit_xk=1 and yw_dh=?", {dh}).toInt(), 1);
    EXPECT_EQ(scalar("select zhaoling from h_huan_zhu where dh=?", {dh}).toDouble(), 20);
    EXPECT_EQ(scalar("select fen from va_h_jifen where caption=?", {kCustomer}).toDouble(), 0)
        << "the member gave 2 x 10 points";
    ScriptedMessages script;
    run("tb_bit_shf");
    EXPECT_EQ(script.texts(), QStringList{"本数据存在应收冲款中使用，请删除应付后才能操作。"});
    EXPECT_EQ(w->doc_bit_en, 1);
}

// 收款金额 120 on 应收 100 writes off -20, which the settlement refuses, naming the box the
// operator typed into; the sale stays as it was.
TEST_P(ExchangeSale, ACashRefusalNamesTheReceivedAmount) {
    ASSERT_EQ(saveSaleOfTwo(), "保存成功");
    with_modal<tl::doccash::CashDialog>([this] { run("ToolButton1"); },
                                        [](tl::doccash::CashDialog& d) {
                                            auto* paid = d.findChild<QLineEdit*>("Edit_fk_je");
                                            paid->selectAll();
                                            QTest::keyClicks(paid, "120");
                                            ScriptedMessages script;
                                            script.answer(true);
                                            d.findChild<QPushButton*>("BitBtn1")->click();
                                            EXPECT_EQ(d.statusLabel()->text(), "收款金额和抹零金额不能为负数。");
                                            EXPECT_EQ(script.texts().value(1), "执行失败,请检测录入数据！");
                                            d.reject();
                                        });
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ss_mx").toInt(), 0);
}

// A double click on the price shows the customer's last prices of the goods only when there
// are some, and a save closes them: the cell they belonged to is left.
TEST_P(ExchangeSale, TheLastPricesShowOnlyWithRowsAndASaveClosesThem) {
    stockIn("A1", 10, 5);
    plan("A1", 50, 10, 0, 7, true);
    openExchange();
    QWidget* prices = w->findChild<QWidget*>("Panel_dj_tishi");
    ASSERT_NE(prices, nullptr);
    const auto doubleClickPrice = [this] {
        tl::ui::DataGrid* grid = w->grid();
        const QModelIndex cell = grid->model()->index(grid->dataset()->recNo(), w->columnOf("jy_h_dj"));
        grid->setCurrentIndex(cell);
        const QPoint at = grid->visualRect(cell).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);  // a double click follows a press
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    };
    addLine("A1", 2, 50);
    doubleClickPrice();
    EXPECT_FALSE(prices->isVisible()) << "the customer's first sale of the goods";
    ASSERT_EQ(save(), "保存成功");

    run("Action_add");
    choose("combox_kid", kCustomer);
    choose("combox_ckid", "一号仓库");
    addLine("A1", 1, 50);
    doubleClickPrice();
    ASSERT_TRUE(prices->isVisible());
    EXPECT_EQ(tl::shell::DM->adoq_dj_tishi->recordCount(), 1);
    ASSERT_EQ(save(), "保存成功");
    EXPECT_FALSE(prices->isVisible());
}

// Approved, a sale is what the sales delivery and sales profit reports list under 换购,
// at the cost its issue recorded.
TEST_P(ExchangeSale, ApprovedSalesAreTheExchangeSourceOfTheSalesReports) {
    ASSERT_EQ(saveSaleOfTwo(), "保存成功");
    approve();
    ASSERT_EQ(w->doc_bit_en, 1);
    for (const char* table : {"jxc_xs_ckrep_set", "jxc_xs_lrrep_set"}) {
        SCOPED_TRACE(table);
        const QString sql = scalar(QString("select sqlstr_hg from %1 where rep='明细表'").arg(table)).toString();
        tl::db::Dataset rows(tl::shell::DM->adoc_main);
        rows.open(sql);
        ASSERT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows.field("dh").asString(), text("edit_dh"));
        EXPECT_EQ(rows.field("h_je").asDouble(), 100);
        if (rows.fieldIndex("cb_je") >= 0) {
            EXPECT_EQ(rows.field("cb_je").asDouble(), 10);
        }
    }
}

// The member has 15 of the 20 points the sale takes: approval is refused with the reason,
// and nothing leaves the warehouse.
TEST_P(ExchangeSale, ApprovalSaysTheMemberLacksThePoints) {
    ASSERT_EQ(saveSaleOfTwo(), "保存成功");
    exec("update h_chong set fen=15");
    approve();
    EXPECT_EQ(w->statusText(), "审核失败,请重新操作：会员积分不足：本单需扣20分，会员现有15分。");
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_EQ(stock("A1"), 10);
}

// A sale of a closed period is not settled: the dialog says why and nothing changes.
TEST_P(ExchangeSale, TheCashDialogRefusesAClosedPeriod) {
    ASSERT_EQ(saveSaleOfTwo(), "保存成功");
    exec("update h_huan_zhu set bit_jz=1");
    with_modal<tl::doccash::CashDialog>([this] { run("ToolButton1"); },
                                        [](tl::doccash::CashDialog& d) {
                                            ScriptedMessages script;
                                            d.findChild<QPushButton*>("BitBtn1")->click();
                                            EXPECT_EQ(script.texts(),
                                                      QStringList{"本数据已经结帐，如要操作请进行反结帐。"});
                                            d.reject();
                                        });
    EXPECT_EQ(scalar("select bit_en from h_huan_zhu").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ss_mx").toInt(), 0);
    EXPECT_EQ(stock("A1"), 10);
}

// An untaxed invoice type hides the base quantity and price, the discount and the
// discounted price, though the layout shows them: as it is chosen and after every show,
// here a new sale's, which starts untaxed. A type with a rate shows them again.
TEST_P(ExchangeSale, AnUntaxedTypeHidesTheBaseFiguresAndTheDiscount) {
    const QStringList rateColumns = {"h_sl", "h_dj", "zk_bl", "zk_dj"};
    const auto shown = [this, &rateColumns] {
        QStringList fields;
        const auto* grid = w->findChild<tl::ui::DataGrid*>("DBGridEh1");
        for (int i = 0; i < grid->columnCount(); ++i)
            if (grid->column(i).visible && rateColumns.contains(grid->column(i).fieldName))
                fields << grid->column(i).fieldName;
        return fields;
    };
    openExchange();
    EXPECT_EQ(shown(), rateColumns) << "13%";
    choose("combox_tid", "销项无税");
    EXPECT_EQ(shown(), QStringList{}) << "chosen untaxed";
    choose("combox_tid", "销项税13%");
    EXPECT_EQ(shown(), rateColumns) << "chosen 13% again";
    run("Action_add");
    ASSERT_EQ(text("combox_tid"), "销项无税");
    EXPECT_EQ(shown(), QStringList{}) << "a new sale, untaxed";
    run("Action_show");
    EXPECT_EQ(shown(), QStringList{}) << "shown again";
}

// Approval refuses a line below its minimum price, and a sale beyond the member's credit,
// before it asks; within both it asks and approves.
TEST_P(ExchangeSale, ApprovalRefusesTheMinimumPriceAndTheCreditBeforeItAsks) {
    ASSERT_EQ(saveSaleOfTwo(), "保存成功");
    exec("update zl_hp set h_jia_ls_zd=60 where h_code='A1'");
    exec("update zl_qy_kehu set xyd_je=99.99");
    // refused, nothing is asked: a question would find no answer
    const auto refused = [this] {
        ScriptedMessages script;
        run("Action_en");
        return script.texts();
    };
    {
        const QScopedValueRollback minimumPrice(tl::shell::sys_bit_ls_jia, true);
        EXPECT_EQ(refused(), QStringList{"A1六角螺栓最低限价为60//"});
    }
    {
        const QScopedValueRollback credit(tl::shell::sys_bit_k_je, true);
        EXPECT_EQ(refused(), QStringList{"本客户余额为0，不足"});
        EXPECT_EQ(w->doc_bit_en, 0);
        exec("update zl_qy_kehu set xyd_je=100");
        EXPECT_EQ(approve(), QStringList{"真的要审核吗？请确认数据是否正确"});
    }
    EXPECT_EQ(w->statusText(), "审核成功");
}

TL_ENGINES(ExchangeSale);

}  // namespace tl::test
