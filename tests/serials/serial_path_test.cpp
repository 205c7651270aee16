// S/N goods along their whole way, each document driven in its window and its S/N typed in
// its dialog: received, delivered (an S/N not in stock and one typed twice refused),
// reversed and delivered again, returned by the customer, returned to the supplier and
// transferred, counted missing and found, taken in and out by other receipts and issues, sold
// for cash; the S/N stock and history reports read after each step.
#include "doccash/cash_dialog.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "reports/dm_xlh.h"
#include "reports/report_window.h"
#include "reports/report_windows.h"
#include "reports/serial_reports.h"
#include "serials/serial_documents_fixture.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "support/filter_controls.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"
#include "warehouse/dm_jxc_kc.h"
#include "warehouse/dm_jxc_qtchuru.h"
#include "warehouse/register_warehouse.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace tl::test {

class SerialPath : public SerialDocumentsTest {
protected:
    void SetUp() override {
        SerialDocumentsTest::SetUp();
        if (IsSkipped()) return;
        new tl::warehouse::TDM_JXC_KC(tl::shell::DM);
        new tl::warehouse::TDM_JXC_QTCHURU(tl::shell::DM);
        tl::warehouse::register_warehouse();
        new tl::reports::TDM_XLH(tl::shell::DM);
        tl::reports::register_serial_reports();
        for (const char* file :
             {"rep/JXC_XS_TH.frf", "set/jxc_xs_th.ini", "rep/JXC_KC_DB.frf", "set/jxc_kc_db.ini", "rep/XLH_REP_KC.frf",
              "set/xlh_rep_kc.ini", "rep/XLH_REP_15.frf", "set/xlh_rep_15.ini", "pic/load.jpg", "rep/JXC_KC_PD.frf",
              "set/jxc_kc_pd.ini", "rep/jxc_qtru.frf", "set/jxc_qtru.ini", "rep/jxc_qtchu.frf", "set/jxc_qtchu.ini"})
            copy_beside_program(file);
        exec("insert into zl_ck (name, wid, bit_en) values ('二号仓库', 1, 1)");
        exec("update zl_ck set bit_xs=1");
    }
    void TearDown() override {
        closeReport();
        closeWindow();
        delete tl::warehouse::DM_JXC_QTCHURU;
        SerialDocumentsTest::TearDown();
    }

    // A new document of `windowClass`, in place of the window shown, with one line of A2
    // given these S/N numbers, saved; `header` chooses its partner and sides.
    void savedWithSerials(const char* windowClass, const std::function<void()>& header, const QStringList& serials,
                          double price) {
        closeWindow();
        openWindow(windowClass);
        header();
        addLine("A2", serials.size(), price);
        ASSERT_EQ(save(), "保存成功");
        enterSerials(serials);
    }
    void receivedSerials(const QStringList& serials) {
        savedWithSerials(
            "Tfrm_jxc_cg_rk_zhu", [this] { fillHeader(); }, serials, 10);
        approve();
        ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    }
    void deliverySide() {
        choose("combox_kid", kCustomer);
        choose("combox_ckid", "一号仓库");
    }

    // "S/N@warehouse=quantity" of each S/N the S/N stock report shows in stock, in its order.
    std::string serialStock() {
        QStringList out;
        const tl::db::Dataset& rows = reportRows("Tfrm_xlh_rep_kc", {});
        for (int r = 0; r < rows.recordCount(); ++r)
            out << rows.value(r, "xlh").toString() + "@" + rows.value(r, "ck_name").toString() + "=" +
                       QString::number(rows.value(r, "kc_sl").toDouble());
        return out.join(' ').toStdString();
    }
    // "business warehouse quantity" of each row of the S/N history report of `serial`,
    // sorted: documents made within one second stand in the order of their numbers.
    std::string history(const QString& serial) {
        QStringList out;
        const tl::db::Dataset& rows = reportRows("Tfrm_xlh_licheng_rep", serial);
        for (int r = 0; r < rows.recordCount(); ++r)
            out << rows.value(r, "yw").toString() + " " + rows.value(r, "ck_name").toString() + " " +
                       QString::number(rows.value(r, "sl").toDouble());
        out.sort();
        return out.join(", ").toStdString();
    }
    static std::string sorted(QStringList rows) {
        rows.sort();
        return rows.join(", ").toStdString();
    }
    // The rows of the report window, opened as its menu item opens it, queried for `serial`.
    const tl::db::Dataset& reportRows(const char* windowClass, const QString& serial) {
        closeReport();
        tl::shell::open_registered_window(windowClass, nullptr);
        report_ = tl::reports::report_window(windowClass);
        set_control(report_, "Edit_xlh", serial);
        report_->Action_selectExecute();
        return *report_->grid()->dataset();
    }
    void closeReport() {
        if (report_) report_->close();
        report_ = nullptr;
    }

    tl::reports::ReportWindow* report_ = nullptr;
};

TEST_P(SerialPath, ASerialIsReceivedSoldReturnedAndMoved) {
    receivedSerials({"R1", "R2", "R3"});
    EXPECT_EQ(serialStock(), "R1@一号仓库=1 R2@一号仓库=1 R3@一号仓库=1");

    // a delivery: an S/N never received, then one typed twice, are refused before the question
    savedWithSerials(
        "Tfrm_jxc_xs_ck_zhu", [this] { deliverySide(); }, {"R1", "R9"}, 20);
    const QString delivery = text("edit_dh");
    for (const auto& [typed, refusal] :
         {std::pair{QStringList{"R1", "R9"}, "S/N库存数量不足或s/n不对:【" + delivery + "->A2】"},
          {QStringList{"R1", "R1"}, "S/N重复:【" + delivery + "->A2】\n"}}) {
        enterSerials(typed);
        ScriptedMessages script;
        run("Action_en");
        EXPECT_EQ(script.texts().join('|').toStdString(), refusal.toStdString());
        EXPECT_EQ(w->doc_bit_en, 0) << typed.join(',').toStdString();
    }
    enterSerials({"R1", "R2"});
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R3@一号仓库=1");

    reverse();
    ASSERT_EQ(w->doc_bit_en, 0) << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R1@一号仓库=1 R2@一号仓库=1 R3@一号仓库=1");
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    closeWindow();

    // the customer brings R1 back on a return taken over from the delivery
    openWindow("Tfrm_jxc_xs_th_zhu");
    deliverySide();
    takeOverFrom(delivery);
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    typeAndEnter("jy_h_sl", "1");
    ASSERT_EQ(save(), "保存成功");
    enterSerials({"R1"});
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    closeWindow();
    EXPECT_EQ(serialStock(), "R1@一号仓库=1 R3@一号仓库=1");

    // R2 was sold and cannot go back to the supplier; R3 can
    savedWithSerials(
        "Tfrm_jxc_cg_th_zhu", [this] { fillHeader(); }, {"R2"}, 10);
    {
        ScriptedMessages script;
        run("Action_en");
        EXPECT_EQ(script.texts().join('|').toStdString(),
                  "S/N库存数量不足或s/n不对:【" + text("edit_dh").toStdString() + "->A2】");
        EXPECT_EQ(w->doc_bit_en, 0);
    }
    enterSerials({"R3"});
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    closeWindow();
    EXPECT_EQ(serialStock(), "R1@一号仓库=1");

    savedWithSerials(
        "Tfrm_jxc_kc_db_zhu",
        [this] {
            choose("combox_ckid", "一号仓库");
            choose("combox_hkid", "无");
            choose("combox_kid", "G01-华东五金");
            choose("combox_ckid_m", "二号仓库");
            choose("combox_hkid_m", "无");
        },
        {"R1"}, 0);
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R1@二号仓库=1");

    EXPECT_EQ(history("R1"), sorted({"采购入库 一号仓库 1", "销售出库 一号仓库 -1", "销售退货 一号仓库 1",
                                     "调拨出库 一号仓库 -1", "调拨入库 二号仓库 1"}));
    EXPECT_EQ(history("R3"), sorted({"采购入库 一号仓库 1", "采购退货 一号仓库 -1"}));
}

// 现款销售 of S/N goods: without its S/N the dialog does not open and the operator is told
// why; with it, the settlement sends that S/N out as the approval does.
TEST_P(SerialPath, ACashSaleOfSerialGoodsWaitsForItsSerials) {
    receivedSerials({"R1", "R2"});
    closeWindow();
    openWindow("Tfrm_jxc_xs_ck_zhu");
    deliverySide();
    addLine("A2", 1, 20);
    ASSERT_EQ(save(), "保存成功");
    const QByteArray cash = w->kind().toolbar.cash.action.toUtf8();
    {
        ScriptedMessages script;
        EXPECT_FALSE(shows_modal([&] { run(cash.constData()); }));
        EXPECT_EQ(script.texts(), QStringList{"S/N重复:请录入S/N后再进行此操作!"});
    }
    EXPECT_EQ(w->doc_bit_en, 0);
    enterSerials({"R1"});
    with_modal<tl::doccash::CashDialog>([&] { run(cash.constData()); }, [](tl::doccash::CashDialog& d) {
        ScriptedMessages script;
        script.answer(true);
        d.findChild<QPushButton*>("BitBtn1")->click();
    });
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R2@一号仓库=1");
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ss_mx where bit_xk=1 and yw_dh=?", {text("edit_dh")}).toInt(), 1);
}

// R1 sold and bought back: the sale's reversal would bring it in a second time.
TEST_P(SerialPath, AReversalNeverPutsASerialInStockTwice) {
    receivedSerials({"R1"});
    savedWithSerials(
        "Tfrm_jxc_xs_ck_zhu", [this] { deliverySide(); }, {"R1"}, 20);
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    const QString delivery = text("edit_dh");
    closeWindow();
    receivedSerials({"R1"});
    closeWindow();

    openWindow("Tfrm_jxc_xs_ck_zhu");
    showDocument(delivery);
    ASSERT_EQ(w->doc_bit_en, 1);
    {
        ScriptedMessages script;
        script.answer(true);
        run("tb_bit_shf");
    }
    EXPECT_EQ(w->doc_bit_en, 1);
    EXPECT_TRUE(w->statusText().endsWith("S/N已重新入库，不能反审核:【" + delivery + "->A2:R1】"))
        << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R1@一号仓库=1");
}

// R1 typed for A2, then the line's goods changed to B1, which no S/N keeps: the rows left
// from A2 are none of B1's, and the delivery goes out without them.
TEST_P(SerialPath, SerialsOfGoodsTheLineNoLongerNamesStayOut) {
    receivedSerials({"R1"});
    stockIn("B1", 5, 1);
    savedWithSerials(
        "Tfrm_jxc_xs_ck_zhu", [this] { deliverySide(); }, {"R1"}, 20);
    typeAndEnter("h_code", "B1");
    typeAndEnter("jy_h_sl", "1");
    ASSERT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R1@一号仓库=1");
    EXPECT_EQ(stock("B1"), 4);
}

// Two counts of 一号仓库 imported and typed: the first misses R3 (R7, never received, is
// refused as missing), the second finds R9; each line's S/N numbers are typed in the count's
// dialog against its difference, the S/N stock holds what was counted and a reverse takes
// the count back.
TEST_P(SerialPath, CountsBookTheSerialsMissingAndFound) {
    receivedSerials({"R1", "R2", "R3"});
    const auto counted = [this](const char* quantity, double difference) {
        closeWindow();
        openWindow("Tfrm_jxc_kc_pd_zhu");
        choose("combox_kid", "G01-华东五金");
        choose("combox_ckid", "一号仓库");
        run("N9");
        ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
        typeAndEnter("pd_sl", quantity);
        EXPECT_EQ(line(0, "h_sl").toDouble(), difference);
        ASSERT_EQ(save(), "保存成功");
    };
    counted("2", -1);
    enterSerials({"R7"});
    approve();
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_EQ(w->statusText(), "审核失败,请重新操作：S/N库存数量不足或s/n不对:【" + text("edit_dh") + "->A2】");
    enterSerials({"R3"});
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R1@一号仓库=1 R2@一号仓库=1");
    EXPECT_EQ(stock("A2"), 2);

    counted("3", 1);
    enterSerials({"R9"});
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R1@一号仓库=1 R2@一号仓库=1 R9@一号仓库=1");
    EXPECT_EQ(history("R9"), "盘点 一号仓库 1");
    reverse();
    ASSERT_EQ(w->doc_bit_en, 0) << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R1@一号仓库=1 R2@一号仓库=1");
    EXPECT_EQ(history("R3"), sorted({"采购入库 一号仓库 1", "盘点 一号仓库 -1"}));
}

// The other receipt brings R5 and R6 in, the other issue takes R5 out (R9, never received,
// refused); each typed in its window's S/N dialog.
TEST_P(SerialPath, OtherReceiptsAndIssuesCarryTheirSerials) {
    const auto inOut = [this](const char* inOutKind) {
        return [this, inOutKind] {
            w->findChild<QLineEdit*>("Edit_zhaiyao")->setText("样品");
            choose("combox_ckid", "一号仓库");
            choose("combox_churuid", inOutKind);
            choose("combox_bmid", "综合部");
            choose("combox_sellid", "李四");
        };
    };
    savedWithSerials("Tfrm_jxc_qtru_zhu", inOut("其他入库"), {"R5", "R6"}, 10);
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R5@一号仓库=1 R6@一号仓库=1");

    savedWithSerials("Tfrm_jxc_qtchu_zhu", inOut("其他出库"), {"R9"}, 10);
    {
        ScriptedMessages script;
        run("Action_en");
        EXPECT_EQ(script.texts().join('|'), "S/N库存数量不足或s/n不对:【" + text("edit_dh") + "->A2】");
        EXPECT_EQ(w->doc_bit_en, 0);
    }
    enterSerials({"R5"});
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R6@一号仓库=1");
    EXPECT_EQ(history("R5"), sorted({"其他入库 一号仓库 1", "其他出库 一号仓库 -1"}));
    reverse();
    ASSERT_EQ(w->doc_bit_en, 0) << w->statusText().toStdString();
    EXPECT_EQ(serialStock(), "R5@一号仓库=1 R6@一号仓库=1");
}

TL_ENGINES(SerialPath);

}  // namespace tl::test
