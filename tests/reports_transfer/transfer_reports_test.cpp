// The transfer and count reports over documents written into their tables: what each
// filter keeps, the outlet scope, the custom conditions each window offers, and every
// shipped type running with every filter filled in and printing.
#include "reports_transfer/transfer_fixture.h"

#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform_report/report_fixture.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace tl::test {

using tl::reports::SelectOutcome;

namespace {

const char* const kTransfer = "Tfrm_jxc_kc_dbrep";
const char* const kCount = "Tfrm_jxc_kc_pdrep";

// Entries come back in list order with blank ones kept, so comparing two lists checks order as
// well as content.
QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

}  // namespace

// Opens a new window for each case, so a filter or condition typed for one case cannot narrow the
// next. The expected lines follow from the documents listed in the fixture header.
TEST_P(TransferReportTest, EachFilterNarrowsTheDocumentsOfTheSignedInOutletAndBelow) {
    // `custom` holds either nothing or exactly three entries, since the loop reads indexes 0 to 2
    // once it is not empty.
    struct Case {
        const char* window;
        const char* control;  // with `text`; none: no filter
        QString text;
        QStringList custom;  // 条件, operator and value, linked with "and"
        QStringList lines;   // "dh h_code" shown; unapproved documents and 南区店's never are
        QString outletCode = "1001";
    };
    // 调往 stands in the header summary of DB0001 and keeps both its lines; 加急 is the memo of one
    // line and keeps just B1. 二号 matches the store goods leave: B1 leaves 二号仓库, while the A1 lines
    // that arrive there drop out. For counts 数量 is the difference found: PD0001 counted 8 against
    // 10, so -2 passes "< 0", and PD0002 with 4 against 3 gives +1 and does not.
    const Case cases[] = {
        {kTransfer, nullptr, {}, {}, {"DB0001 A1", "DB0001 B1", "DB0002 A1"}},
        {kTransfer, nullptr, {}, {}, {"DB0002 A1"}, "1001001"},
        {kTransfer, "combox_sellid", "赵", {}, {"DB0001 B1", "DB0002 A1"}},
        {kTransfer, "Edit_zhaiyao", "调往", {}, {"DB0001 A1", "DB0001 B1"}},
        {kTransfer, "Edit_zhaiyao", "加急", {}, {"DB0001 B1"}},
        {kTransfer, nullptr, {}, {"单价", "like", "12.5"}, {"DB0001 A1"}},
        {kTransfer, nullptr, {}, {"调入仓库", "=", "二号仓库"}, {"DB0001 A1", "DB0002 A1"}},
        {kTransfer, nullptr, {}, {"调入属性", "like", "无"}, {"DB0001 A1", "DB0001 B1", "DB0002 A1"}},
        {kTransfer, "combox_ckid", "二号", {}, {"DB0001 B1"}},
        {kCount, nullptr, {}, {}, {"PD0001 A1", "PD0002 B1"}},
        {kCount, nullptr, {}, {}, {"PD0002 B1"}, "1001001"},
        {kCount, "combox_sellid", "李四", {}, {"PD0001 A1"}},
        {kCount, "Edit_zhaiyao", "月末", {}, {"PD0001 A1"}},
        {kCount, "Edit_zhaiyao", "破损", {}, {"PD0002 B1"}},
        {kCount, nullptr, {}, {"单价", "like", "12.5"}, {"PD0002 B1"}},
        {kCount, nullptr, {}, {"数量", "<", "0"}, {"PD0001 A1"}},
    };
    ScriptedMessages script;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + (c.control ? c.control : "") + " " + c.text.toStdString() + " " +
                     c.custom.join(' ').toStdString() + " " + c.outletCode.toStdString());
        // The signed-in outlet is global state, so every case sets it, the default included;
        // otherwise the case after 1001001 would still run as 东区店.
        tl::shell::cur_wcode = c.outletCode;
        open(c.window);
        if (c.control) set(c.control, c.text);
        if (!c.custom.isEmpty()) {
            tl::test::set_custom_condition(window, "and", c.custom[0], c.custom[1], c.custom[2]);
        }
        // Opening the window has already run a query without these filters, so the rows must be
        // selected again before they are compared.
        trigger(window, "Action_select");
        EXPECT_EQ(window->lastOutcome(), SelectOutcome::Shown);
        EXPECT_EQ(shownLines(), c.lines);
        window->close();
        // The pointer belongs to the fixture and outlives the window, so it is cleared once the
        // window is closed and cannot be used by mistake before the next open().
        window = nullptr;
    }
}

// Reads the lists straight after opening. The transfer window offers conditions on the receiving
// store, contact and tax that the count window lacks, so the label lists are compared whole and in
// order.
TEST_P(TransferReportTest, EachWindowOffersItsOwnTypesAndConditions) {
    const struct {
        const char* window;
        const char* caption;
        QStringList types;  // the default first
        QStringList labels;
    } windows[] = {
        {kTransfer,
         "调拨报表",
         {"调拨表", "按货品汇总"},
         {"", "调入仓库", "调入属性", "联系人", "电话", "制单人", "部门", "生产批号", "有效日期", "关联单号", "单价",
          "数量", "税率", "折扣率", "赠品"}},
        {kCount, "盘点报表", {"盘点表", "按货品汇总"}, {"", "制单人", "部门", "生产批号", "有效日期", "单价", "数量"}},
    };
    ScriptedMessages script;
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        open(w.window);
        EXPECT_EQ(window->windowTitle(), w.caption);
        // No select is triggered here, so this outcome comes from the query that opening the
        // window runs itself.
        EXPECT_EQ(window->lastOutcome(), SelectOutcome::Shown) << "the default type opens";
        auto* types = window->findChild<QComboBox*>("combox_rep");
        EXPECT_EQ(types->currentText(), w.types.first());
        EXPECT_EQ(items(types), w.types);
        EXPECT_EQ(items(window->findChild<QComboBox*>("combox_field")), w.labels);
        EXPECT_EQ(items(window->findChild<QComboBox*>("combox_sellid")), (QStringList{"李四", "赵六"}))
            << "the signed-in outlet's employees";
        window->close();
        window = nullptr;
    }
}

// Fills the filters with text that matches no fixture row, then lets an "or" condition bring rows
// back, so every type has something to show and print while all the filter text is still part of
// its query.
TEST_P(TransferReportTest, EveryShippedTypeRunsWithEveryFilterAndPrints) {
    ScriptedMessages script;
    for (const char* windowClass : {kTransfer, kCount}) {
        open(windowClass);
        // The text set in these controls holds a quote, both LIKE wildcards and a backslash. If
        // one of them reached the SQL unescaped, the statement could fail or match other rows.
        for (const char* control : {"Edit_dh", "combox_kid", "combox_ckid", "Edit_h_code", "Edit_h_name", "Edit_h_qt",
                                    "combox_h_kindid", "combox_hkid", "combox_qyid", "combox_sellid", "Edit_zhaiyao"})
            set(control, "x'%_\\");
        set("combox_jibie", "三级");
        // Linked with "and" this would leave nothing, as the filters match no row. With "or" the
        // lines of non-zero quantity return, for example the count differences -2 and +1.
        tl::test::set_custom_condition(window, "or", "数量", "<>", "0");
        auto* types = window->findChild<QComboBox*>("combox_rep");
        // Walks the types by their place in the box, so a type added to the shipped definitions is
        // run and printed without a change here.
        for (int i = 0; i < types->count(); ++i) {
            const std::string where = std::string(windowClass) + " " + types->itemText(i).toStdString();
            set("combox_rep", types->itemText(i));
            trigger(window, "Action_select");
            EXPECT_EQ(window->lastOutcome(), SelectOutcome::Shown) << where;
            EXPECT_GT(window->grid()->dataset()->recordCount(), 0) << where << ": the 数量 joined with or";
            // The callback triggers the print action while the helper collects the text that comes
            // out, so the checks below read the printed page and not the grid.
            const QString printed = tl::report::test::printed_text(window->kind().caption + " " + types->itemText(i),
                                                                   [this] { trigger(window, "Action_print"); });
            // The heading joins caption and type in full-width brackets, as in 调拨报表（调拨表）.
            EXPECT_TRUE(printed.contains(window->kind().caption + "（" + types->itemText(i) + "）")) << where;
            EXPECT_TRUE(printed.contains("合计")) << where;
            for (const QString& error : tl::report::test::kErrorTexts)
                EXPECT_FALSE(printed.contains(error)) << where << printed.toStdString();
        }
        window->close();
        window = nullptr;
    }
}

TL_ENGINES(TransferReportTest);

}  // namespace tl::test
