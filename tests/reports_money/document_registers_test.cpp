// The purchase and sales document registers: one row per document, returns negative.
#include "reports_money/money_report_fixture.h"
#include "platform/report/preview_window.h"
#include "platform/ui/data_grid.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <gtest/gtest.h>

namespace tl::test {

// Gives the cases one supplier, S01, with a receipt of 300 and a return of 100 today. Both are
// headers without lines, so a case that filters on goods has to add the lines itself.
class DocumentRegisters : public MoneyReportTest {
protected:
    void SetUp() override {
        MoneyReportTest::SetUp();
        // A skip in the base SetUp returns only from the base, so without this check the inserts
        // below would still run for a skipped case.
        if (IsSkipped()) return;
        insertRow("zl_qy_gys", {{"K_code", "S01"}, {"K_name", "申通五金"},
                                {"qyid", scalar("select autoid from zl_qy where bit_gys=1 order by autoid")}});
        const QVariant supplier = scalar("select autoid from zl_qy_gys where K_code='S01'");
        addHeader("jxc_cg_rk_zhu", "CR0001", at(today, "09:00:00"), supplier, 300);
        // addHeader writes the return as plus 100 in h_je, ys_je and ws_je, so the minus sign the
        // cases expect comes from the register.
        addHeader("jxc_cg_th_zhu", "CT0001", at(today, "14:00:00"), supplier, 100);
    }
};

TEST_P(DocumentRegisters, AReceiptOf300AndAReturnOf100GiveRows300AndMinus100AndAFooterOf200) {
    ScriptedMessages silent;
    open("Tfrm_jxc_cg_zhu_rep");
    EXPECT_EQ(shown("dh"), (QStringList{"CR0001", "CT0001"}));
    for (const char* column : {"h_je", "ys_je", "ws_je"})
        EXPECT_EQ(shown(column), (QStringList{"300", "-100"})) << column;
    EXPECT_EQ(footer(0), "合计");
    // The footers are read by column index and sum the signed rows, 300 + (-100) = 200; a return
    // counted as positive would give 400.
    for (int column : {7, 10, 17}) EXPECT_DOUBLE_EQ(footer(column).toDouble(), 200) << column;
    EXPECT_EQ(window->findChild<QAction*>("Action_col_set"), nullptr);
}

TEST_P(DocumentRegisters, ADocumentWithSeveralLinesIsOneRowAndTheUnsettledBoxKeepsOpenDocuments) {
    // Two lines on one receipt would show CR0001 twice if the register joined the lines without
    // reducing them to their document.
    for (int orderid : {1, 2})
        insertRow("jxc_cg_rk_mx", {{"dh", "CR0001"}, {"orderid", orderid},
                                   {"hid", scalar("select autoid from zl_hp where h_code='A1'")},
                                   {"jy_hjid", scalar("select autoid from zl_h_jldw where name='个'")},
                                   {"hkid", scalar("select autoid from zl_hk where name='无'")},
                                   {"ckid", scalar("select autoid from zl_ck where name='一号仓库'")}, {"h_sl", 1},
                                   {"bmid", scalar("select autoid from zl_bumen where name='综合部'")},
                                   {"sellid", scalar("select autoid from zl_yg where Y_name='李四'")}});
    // There is no where clause, so this settles the whole return table, CT0001 included, whose row
    // the unsettled box then has to drop.
    exec("update jxc_cg_th_zhu set ws_je=0");
    ScriptedMessages silent;
    open("Tfrm_jxc_cg_zhu_rep");
    set("Edit_hp_info", "螺栓");
    // CT0001 has no lines, so the goods filter leaves CR0001 alone, and only once although both
    // its lines are for A1.
    trigger(window, "Action_select");
    EXPECT_EQ(shown("dh"), QStringList{"CR0001"});
    set("Edit_hp_info", "");
    // The goods text is cleared first, otherwise it would still hide CT0001 and the box would
    // prove nothing.
    window->findChild<QCheckBox*>("cb_wjq")->setChecked(true);
    trigger(window, "Action_select");
    EXPECT_EQ(shown("dh"), QStringList{"CR0001"});
}

TEST_P(DocumentRegisters, PrintAndExportFollowTheOperatorsRights) {
    tl::shell::cur_bit_print = false;
    tl::shell::cur_bit_excel = false;
    ScriptedMessages silent;
    for (const char* register_ : {"Tfrm_jxc_cg_zhu_rep", "Tfrm_jxc_xs_zhu_rep"}) {
        open(register_);
        for (const char* action : {"Action_print", "Action_excel"})
            EXPECT_FALSE(window->findChild<QAction*>(action)->isEnabled()) << register_ << " " << action;
        EXPECT_TRUE(window->findChild<QAction*>("Action_prieve")->isEnabled()) << register_;
    }
}

// The sales register's date is when the customer is to pay: its printed heading says so
// as its grid does, where it was the purchase register's 付款日期.
TEST_P(DocumentRegisters, EachRegisterPrintsItsPaymentDateUnderTheGridsTitle) {
    ScriptedMessages silent;
    for (const char* register_ : {"Tfrm_jxc_cg_zhu_rep", "Tfrm_jxc_xs_zhu_rep"}) {
        open(register_);
        QString title;
        for (int i = 0; i < window->grid()->columnCount(); ++i)
            if (window->grid()->column(i).fieldName == "fk_rq") title = window->grid()->column(i).title;
        // Stops on a register whose grid has no titled fk_rq column; an empty title could match a
        // blank printed item and pass below.
        ASSERT_FALSE(title.isEmpty()) << register_;
        QStringList printed;
        with_modal<tl::report::PreviewWindow>([this] { trigger(window, "Action_prieve"); },
                                              [&](tl::report::PreviewWindow& preview) {
                                                  for (const tl::report::PreparedPage& page : preview.report().pages)
                                                      for (const tl::report::PreparedItem& item : page.items)
                                                          printed << item.text;
                                              });
        // Compares whole printed items, so a title that is only part of a longer text does not
        // count.
        EXPECT_TRUE(printed.contains(title)) << register_ << " " << title.toStdString() << "\n"
                                             << printed.join(' ').toStdString();
        window->close();
    }
}

TL_ENGINES(DocumentRegisters);

}  // namespace tl::test
