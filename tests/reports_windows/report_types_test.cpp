// Every shipped report type of the purchase and sales reports runs on the engine with
// every filter and a custom condition filled in, and each window offers what its
// descriptor says: its partner, its labels, its source switch.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform_report/report_fixture.h"
#include "reports/report_window_kind.h"
#include "reports_windows/report_fixture.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace tl::test {

using tl::reports::SelectOutcome;

// Adds nothing to the fixture; the name of its own makes these tests one suite that can be run per
// engine.
class ReportTypes : public ReportTest {};

// The windows that both loops over all types go through; each must have a combox_rep with at least
// three types. Tfrm_jxc_xs_lrrep is not in the table of partners and labels further down.
const char* const kWindows[] = {"Tfrm_jxc_cg_ydrep", "Tfrm_jxc_cg_rkrep", "Tfrm_jxc_cg_threp",
                                "Tfrm_jxc_xs_ydrep", "Tfrm_jxc_xs_ckrep", "Tfrm_jxc_xs_threp",
                                "Tfrm_jxc_xs_lrrep"};

TEST_P(ReportTypes, EveryShippedTypeRunsWithEveryFilterFilledIn) {
    ScriptedMessages script;
    // The filters are filled in once per window, and the inner loop then changes only the type, so
    // each type's statement is built with all of them. What is checked is that the statement runs,
    // not which rows it finds.
    for (const char* windowClass : kWindows) {
        ASSERT_NE(open(windowClass), nullptr) << windowClass;
        EXPECT_EQ(window->lastOutcome(), SelectOutcome::Shown) << windowClass;
        auto* types = window->findChild<QComboBox*>("combox_rep");
        ASSERT_GE(types->count(), 3) << windowClass;
        // The text holds a quote, both LIKE wildcards and a backslash. A filter that put the quote
        // into the statement undoubled would end its literal early, and the query would fail
        // instead of being shown.
        for (const char* control : {"Edit_dh", "combox_kid", "combox_ckid", "Edit_h_code", "Edit_h_name", "Edit_h_qt",
                                    "combox_h_kindid", "combox_hkid", "combox_qyid", "combox_sellid", "Edit_zhaiyao"})
            set(control, "x'%_\\");
        set("combox_jibie", "三级");
        // A date field compared by <> and joined with "or" brings the custom condition into the
        // statement beside the plain filters.
        tl::test::set_custom_condition(window, "or", "有效日期", "<>", "2026-01-31");
        for (int i = 0; i < types->count(); ++i) {
            set("combox_rep", types->itemText(i));
            trigger(window, "Action_select");
            EXPECT_EQ(window->lastOutcome(), SelectOutcome::Shown) << windowClass << " " << types->itemText(i).toStdString();
            EXPECT_TRUE(window->grid()->dataset()->isOpen());
        }
        // The pointer is cleared along with the close, so that nothing uses the old window before
        // the next open() sets it again.
        window->close();
        window = nullptr;
    }
}

TEST_P(ReportTypes, EveryShippedTemplatePrintsItsTypeWithoutAnErrorText) {
    ScriptedMessages script;
    for (const char* windowClass : kWindows) {
        open(windowClass);
        auto* types = window->findChild<QComboBox*>("combox_rep");
        for (int i = 0; i < types->count(); ++i) {
            set("combox_rep", types->itemText(i));
            // The query runs again after the type is picked, so that what is printed next are the
            // rows of this type.
            trigger(window, "Action_select");
            // The printing is handed over as a callback, for printed_text to run it and return the
            // text. The name it is given joins caption and type with a space, "销售出库报表 明细表", while
            // the heading looked for below has the type in full-width brackets, "销售出库报表（明细表）".
            const QString printed = tl::report::test::printed_text(window->kind().caption + " " + types->itemText(i),
                                                                   [this] { trigger(window, "Action_print"); });
            const std::string where = std::string(windowClass) + " " + types->itemText(i).toStdString();
            EXPECT_TRUE(printed.contains(window->kind().caption + "（" + types->itemText(i) + "）")) << where << printed.toStdString();
            EXPECT_TRUE(printed.contains("合计")) << where;
            // An error text inside the print would not stop it, so the heading and the total alone
            // do not prove that the template's fields were worked out.
            for (const QString& error : tl::report::test::kErrorTexts)
                EXPECT_FALSE(printed.contains(error)) << where << printed.toStdString();
        }
        window->close();
        window = nullptr;
    }
}

TEST_P(ReportTypes, EachWindowOffersItsOwnPartnerLabelsAndLists) {
    ScriptedMessages script;
    // The sales windows list the fixture's two customers, 华东商贸 and 华南百货; the fixture writes no
    // supplier, so the purchase windows' list is empty.
    const struct {
        const char* windowClass;
        const char* caption;
        int partners;  // customers or suppliers in the drop-down
        bool noInvoice;
        bool memberCard;
        bool emptyLevel;
    } windows[] = {
        {"Tfrm_jxc_cg_ydrep", "采购订单报表", 0, false, false, true},
        {"Tfrm_jxc_cg_rkrep", "采购入库报表", 0, true, false, true},
        {"Tfrm_jxc_cg_threp", "采购退货报表", 0, true, false, true},
        {"Tfrm_jxc_xs_ydrep", "销售预定报表", 2, false, false, false},
        {"Tfrm_jxc_xs_ckrep", "销售出库报表", 2, true, true, true},
        {"Tfrm_jxc_xs_threp", "销售退回报表", 2, true, false, true},
    };
    for (const auto& w : windows) {
        open(w.windowClass);
        EXPECT_EQ(window->windowTitle(), w.caption);
        auto* partner = window->findChild<QComboBox*>("combox_kid");
        EXPECT_EQ(partner->count(), w.partners) << w.windowClass;
        auto* labels = window->findChild<QComboBox*>("combox_field");
        // One flag stands for both invoice labels, as a window offers 无发票 and 发票号 together or
        // neither.
        EXPECT_EQ(labels->findText("无发票") >= 0, w.noInvoice) << w.windowClass;
        EXPECT_EQ(labels->findText("发票号") >= 0, w.noInvoice) << w.windowClass;
        EXPECT_EQ(labels->findText("会员卡") >= 0, w.memberCard) << w.windowClass;
        // findText matches the whole item by default, so "" finds only an empty entry and gives -1
        // where the list has none.
        EXPECT_EQ(window->findChild<QComboBox*>("combox_jibie")->findText("") >= 0, w.emptyLevel) << w.windowClass;
        // Only the sales delivery report has the source switch; elsewhere the button is not
        // created at all, rather than hidden.
        EXPECT_EQ(window->findChild<QRadioButton*>("rb_pos") != nullptr, QString(w.windowClass) == "Tfrm_jxc_xs_ckrep");
        window->close();
        window = nullptr;
    }
}

TEST_P(ReportTypes, RightsHideTheirCommandsAfterTheFirstQueryButLeavePreviewAndWidths) {
    // Both rights are taken away before the window opens, because it applies them while opening.
    tl::shell::cur_bit_print = false;
    tl::shell::cur_bit_excel = false;
    {
        ScriptedMessages script;
        open("Tfrm_jxc_xs_ckrep");
    }
    EXPECT_EQ(window->lastOutcome(), SelectOutcome::Shown);  // the first query runs before the rights
    EXPECT_FALSE(window->findChild<QAction*>("Action_print")->isEnabled());
    EXPECT_FALSE(window->findChild<QAction*>("Action_excel")->isEnabled());
    // Preview stays enabled although printing is not allowed, and the query can still be run
    // again.
    EXPECT_TRUE(window->findChild<QAction*>("Action_prieve")->isEnabled());
    EXPECT_TRUE(window->findChild<QAction*>("N1")->isEnabled());
    EXPECT_TRUE(window->findChild<QAction*>("Action_select")->isEnabled());
}

// Tests written with TEST_P run only once their suite is instantiated, which this does for the
// engines.
TL_ENGINES(ReportTypes);

}  // namespace tl::test
