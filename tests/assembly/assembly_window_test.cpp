// The assembly template and document windows, driven offscreen: two sets of lines on two
// pages saved together, 分摊 over the outgoing lines, the approval of equal amounts only,
// and a document copied from a template moving stock in and out.
#include "assembly/dm_jxc_zuchai.h"
#include "assembly/register_assembly.h"
#include "docengine/document_model.h"
#include "doclist/document_list_window.h"
#include "doclist/document_lists.h"
#include "docpick/source_picker.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/decimal_digits.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "platform_report/report_fixture.h"
#include "platform_xlsx/exported_workbook.h"
#include "purchasing_receipt/receipt_fixture.h"
#include "shell/dm.h"
#include "support/documents/source_picking.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tl::test {
namespace {

class AssemblyWindows : public ReceiptTest {
protected:
    void SetUp() override {
        ReceiptTest::SetUp();
        if (IsSkipped()) return;
        new tl::assembly::TDM_JXC_ZUCHAI(tl::shell::DM);
        tl::assembly::register_assembly();
        for (const char* file :
             {"rep/JXC_zuchai_mb.frf", "rep/jxc_zuchai.frf", "set/jxc_zuchai_mb.ini", "set/jxc_zuchai.ini"})
            copy_beside_program(file);
    }
    void TearDown() override {
        closeWindow();
        delete tl::assembly::DM_JXC_ZUCHAI;
        ReceiptTest::TearDown();
    }

    void openFilled(const QString& windowClass) {
        closeWindow();
        openWindow(windowClass);
        ASSERT_NE(w, nullptr);
        choose("combox_bmid", "综合部");
        choose("combox_sellid", "李四");
        choose("combox_ckid", "一号仓库");
    }
    void showPage(int page) { w->findChild<QTabBar*>("PageControl1")->setCurrentIndex(page); }

    // A saved `windowClass` of one A1 in for `amount` and `quantity` of `code` out at `price`;
    // its number.
    QString savedOneForOne(const char* windowClass, double amount, const QString& code, double quantity, double price) {
        openFilled(windowClass);
        addLine("A1", 1, amount);
        showPage(1);
        addLine(code, quantity, price);
        EXPECT_EQ(save(), "保存成功");
        return text("edit_dh");
    }

    // A saved template of one A1 for `amount` from these components (code, quantity) at
    // price 0, split by 分摊 when asked; its number.
    QString savedTemplate(double amount, const QVector<std::pair<QString, double>>& parts, bool split) {
        openFilled("Tfrm_jxc_zuchai_mb_zhu");
        addLine("A1", 1, amount);
        showPage(1);
        for (const auto& [code, quantity] : parts) addLine(code, quantity, 0);
        if (split) run("Action_fentan");
        EXPECT_EQ(save(), "保存成功");
        return text("edit_dh");
    }
};

// Incoming 100 over outgoing quantities 2 and 3 gives each 20 a piece, 40 and 60, and the
// template is approved; over three equal lines the last carries the remainder, and the
// stored sides stay equal; a price that does not end is rounded to the places it is stored
// with. Both sets were stored by the one save.
TEST_P(AssemblyWindows, SplitsTheIncomingAmountOverTheOutgoingLinesAndApprovesEqualSides) {
    const struct {
        QVector<std::pair<QString, double>> parts;
        QVector<double> amounts;
    } cases[] = {{{{"A2", 2}, {"B1", 3}}, {40, 60}}, {{{"A2", 1}, {"B1", 1}, {"A2", 1}}, {33.3333, 33.3333, 33.3334}}};
    for (const auto& c : cases) {
        const QString dh = savedTemplate(100, c.parts, true);
        EXPECT_TRUE(dh.startsWith("ZM")) << dh.toStdString();
        for (int row = 0; row < c.amounts.size(); ++row) EXPECT_DOUBLE_EQ(line(row, "h_je").toDouble(), c.amounts[row]);
        if (c.amounts.size() == 2) {
            EXPECT_EQ(line(1, "h_dj").toDouble(), 20);
        }
        EXPECT_EQ(scalar("select count(*) from jxc_zuchai_mb_zeng_mx where dh=?", {dh}).toInt(), 1);
        EXPECT_EQ(scalar("select sum(h_je) from jxc_zuchai_mb_jian_mx where dh=?", {dh}).toDouble(), 100);
        approve();
        EXPECT_EQ(w->statusText(), "审核成功");
    }
    // 100 over 3 of one item: 33.333333… a piece, sent to the six places its column keeps
    const QString dh = savedTemplate(100, {{"A2", 3}}, true);
    EXPECT_DOUBLE_EQ(scalar("select h_dj from jxc_zuchai_mb_jian_mx where dh=?", {dh}).toDouble(), 33.333333);
    EXPECT_EQ(scalar("select h_je from jxc_zuchai_mb_jian_mx where dh=?", {dh}).toDouble(), 100);
    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
}

// Beyond a double's digits: 1234567890123.46 over 3 and 0.5 gives the lines
// 1058201048677.2514 and 176366841446.2086, which add up to it exactly.
TEST_P(AssemblyWindows, SplitsAnAmountBeyondADoublesDigitsExactly) {
    openFilled("Tfrm_jxc_zuchai_mb_zhu");
    addLine("A1", 10, 123456789012.346);  // beyond a price's twelve whole digits as one piece
    showPage(1);
    addLine("A2", 3, 0);
    addLine("B1", 0.5, 0);
    run("Action_fentan");
    const QStringList expected{"1058201048677.2514", "176366841446.2086"};
    for (int row = 0; row < expected.size(); ++row)
        EXPECT_EQ(tl::db::DecimalDigits::ofValue(line(row, "h_je"))->text(), expected[row]) << row;
    EXPECT_EQ(tl::db::DecimalDigits::ofValue(line(0, "h_dj"))->text(), "352733682892.417133");
}

// Without the split the outgoing side is worth nothing: the approval is refused in a box,
// before its question, and neither the template nor the document is approved.
// The document and its template open, and start again after 增加, with no department,
// employee or warehouse: the operator's first pick lands in an empty box.
TEST_P(AssemblyWindows, ANewDocumentStartsWithoutDepartmentEmployeeOrWarehouse) {
    for (const char* windowClass : {"Tfrm_jxc_zuchai_zhu", "Tfrm_jxc_zuchai_mb_zhu"}) {
        openFilled(windowClass);
        run("Action_add");
        for (const char* box : {"combox_bmid", "combox_sellid", "combox_ckid"})
            EXPECT_EQ(text(box), "") << windowClass << " " << box;
        closeWindow();
        openWindow(windowClass);
        for (const char* box : {"combox_bmid", "combox_sellid", "combox_ckid"})
            EXPECT_EQ(text(box), "") << windowClass << " " << box << " when opened";
        closeWindow();
    }
}

TEST_P(AssemblyWindows, RefusesUnequalSidesBeforeAsking) {
    for (const auto& [windowClass, header] : {std::pair{"Tfrm_jxc_zuchai_mb_zhu", "jxc_zuchai_mb_zhu"},
                                              std::pair{"Tfrm_jxc_zuchai_zhu", "jxc_zuchai_zhu"}}) {
        const QString dh = savedOneForOne(windowClass, 100, "A2", 2, 0);
        ScriptedMessages script;  // no answer: a question would fail
        run("Action_en");
        EXPECT_EQ(script.texts(), QStringList{"入货和出货双方金额不相等，不能审核。"}) << windowClass;
        EXPECT_EQ(scalar(QString("select bit_en from %1 where dh=?").arg(header), {dh}).toInt(), 0) << windowClass;
    }
}

// Goods kept by size and colour or by S/N are refused by their kind, in either set, before
// a quantity of 0 is; nothing is numbered.
TEST_P(AssemblyWindows, RefusesTrackedGoodsBeforeTheirQuantity) {
    const struct {
        const char* flag;
        int page;  // where B1 is entered
        const char* refusal;
    } cases[] = {{"bit_cc", 0, "此货品为颜色尺码类，无法进行组装拆分"},
                 {"bit_xlh", 1, "此货品为S/N类，无法进行组装拆分"}};
    for (const auto& c : cases) {
        exec(QString("update zl_hp set %1=1 where h_code='B1'").arg(c.flag));
        openFilled("Tfrm_jxc_zuchai_mb_zhu");
        for (int page : {0, 1}) {
            showPage(page);
            if (page == c.page) addLine("B1", 0, 10);
            else addLine(page == 0 ? "A1" : "A2", 1, 10);
        }
        EXPECT_EQ(save(), c.refusal);
        EXPECT_TRUE(text("edit_dh").isEmpty());
        exec(QString("update zl_hp set %1=0 where h_code='B1'").arg(c.flag));
    }
    EXPECT_EQ(scalar("select count(*) from jxc_zuchai_mb_zhu").toInt(), 0);
}

// Each kind's list finds its documents by goods of either set, and 查看单据 shows the one
// chosen with both its sets.
TEST_P(AssemblyWindows, TheListsFindDocumentsByTheGoodsOfEitherSet) {
    for (const auto& [windowClass, listClass] : {std::pair{"Tfrm_jxc_zuchai_mb_zhu", "Tfrm_jxc_zuchai_mb_select"},
                                                 std::pair{"Tfrm_jxc_zuchai_zhu", "Tfrm_jxc_zuchai_select"}}) {
        const QString dh = savedOneForOne(windowClass, 10, "B1", 1, 10);
        run("Action_add");
        run("Action_select");
        tl::doclist::DocumentListWindow* list = tl::doclist::document_list(listClass);
        ASSERT_NE(list, nullptr) << listClass;
        list->findChild<QLineEdit*>("Edit_hp_info")->setText("扳手");
        trigger(list, "Action_select");
        ASSERT_EQ(list->grid()->dataset()->recordCount(), 1) << listClass;
        EXPECT_EQ(list->grid()->dataset()->value(0, "ys_je").toDouble(), 10);
        trigger(list, "Action_ok");
        EXPECT_EQ(text("edit_dh"), dh);
        EXPECT_EQ(w->model().lineSetData(1)->value(0, "h_code").toString(), "B1");
        list->close();
    }
}

// A document copied from the template and approved takes the components out at their
// batch cost and puts the product in at the template's amount; once some of the product
// is issued it cannot be reversed.
TEST_P(AssemblyWindows, ADocumentFromATemplateMovesStockInAndOut) {
    for (const auto& [code, quantity] : {std::pair{"A2", 10.0}, {"B1", 10.0}}) {
        openReceipt();
        fillHeader();
        addLine(code, quantity, 4);
        ASSERT_EQ(save(), "保存成功");
        approve();
        closeWindow();
    }
    const QString templ = savedTemplate(20, {{"A2", 2}, {"B1", 3}}, true);
    openFilled("Tfrm_jxc_zuchai_zhu");
    // 选择模板 lists today's templates, prints them, and its pop-up's 确定引入 copies the one chosen
    with_hosted_picker([this] { run("Action_lk_dh"); },
                       [&templ](tl::docpick::SourcePicker& picker) {
                           tl::db::Dataset* found = picker.findChild<tl::ui::DataGrid*>("DBGridEh_zhu")->dataset();
                           ASSERT_TRUE(found->locate("dh", templ));
                           const auto captions = [&picker](const char* menu) {
                               QStringList texts;
                               for (QAction* a : picker.findChild<QMenu*>(menu)->actions()) texts << a->text();
                               return texts;
                           };
                           EXPECT_EQ(captions("PopupMenu_print"), (QStringList{"打印[&P]", "预览", "设计"}));
                           const QStringList popup = captions("PopupMenu1");
                           EXPECT_EQ(popup, (QStringList{"打印[&P]", "预览", "设计", "", "确定引入"}));
                           picker.findChild<QMenu*>("PopupMenu1")->actions().last()->trigger();
                           EXPECT_TRUE(picker.isMinimized()) << "it stays open, minimised, for the next document";
                       });
    EXPECT_EQ(w->model().lineSetData(0)->recordCount(), 1);
    EXPECT_EQ(w->model().lineSetData(1)->recordCount(), 2);
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_TRUE(dh.startsWith("ZC")) << dh.toStdString();
    // every line of both sets names the template and keeps its line's base quantity, saved again as one line
    ASSERT_EQ(save(), "保存成功");
    const QString copied =
        "select H.h_code, M.old_dh, M.old_sl from %1 M join zl_hp H on H.autoid=M.hid"
        " where M.dh=? order by M.autoid";
    const struct {
        const char* table;
        QVector<QVariantList> rows;
    } sets[] = {{"jxc_zuchai_zeng_mx", {{"A1", templ, 12}}},
                {"jxc_zuchai_jian_mx", {{"A2", templ, 2}, {"B1", templ, 3}}}};
    for (const auto& set : sets) {
        const QVector<QVariantList> rows = tl::shell::DM->adoc_main->select(QString(copied).arg(set.table), {dh}).rows;
        ASSERT_EQ(rows.size(), set.rows.size()) << set.table;
        for (int r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r][0].toString(), set.rows[r][0].toString()) << set.table;
            EXPECT_EQ(rows[r][1].toString().trimmed(), set.rows[r][1].toString()) << set.table;
            EXPECT_EQ(rows[r][2].toDouble(), set.rows[r][2].toDouble()) << set.table;
        }
    }
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A2"), 8);
    EXPECT_EQ(stock("B1"), 7);
    EXPECT_EQ(stock("A1"), 12) << "one box of 12";
    EXPECT_EQ(scalar("select sum(sl*h_dj) from jxc_kucun_xh where doc_kind='jxc_zuchai' and dh=?", {dh}).toDouble(), 20)
        << "the components at their batch cost";

    closeWindow();
    // a box issued from the product's batch (the procedures' test issues it for real)
    exec("update jxc_kucun set h_sl_c = 1 where doc_kind = 'jxc_zuchai' and dh = ?", {dh});
    openWindow("Tfrm_jxc_zuchai_zhu");
    showDocument(dh);
    ScriptedMessages script;
    run("tb_bit_shf");
    EXPECT_EQ(script.texts(), QStringList{"本数据已经被销售，无法反审核。"});
}

// A double click on a template in 选择模板 takes it, as 确定引入 does: both its sets of lines
// come over, naming it, on either engine.
TEST_P(AssemblyWindows, ADoubleClickOnATemplateTakesIt) {
    const QString templ = savedTemplate(20, {{"A2", 2}, {"B1", 3}}, true);
    openFilled("Tfrm_jxc_zuchai_zhu");
    with_hosted_picker(
        [this] { run("Action_lk_dh"); },
        [&templ](tl::docpick::SourcePicker& picker) {
            auto* grid = picker.findChild<tl::ui::DataGrid*>("DBGridEh_zhu");
            ASSERT_TRUE(grid->dataset()->locate("dh", templ));
            int column = 0;
            while (grid->isColumnHidden(column)) ++column;
            const QPoint at = grid->visualRect(grid->model()->index(grid->dataset()->recNo(), column)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            EXPECT_TRUE(picker.isMinimized()) << "the template was taken";
        });
    EXPECT_EQ(w->model().lineSetData(0)->recordCount(), 1);
    EXPECT_EQ(w->model().lineSetData(1)->recordCount(), 2);
    EXPECT_EQ(w->model().lineSetData(1)->value(0, "old_dh").toString().trimmed(), templ);
}

// 选择模板 prints an unapproved template's approval date empty, on either engine.
TEST_P(AssemblyWindows, ThePickerPrintsNoApprovalDateOfAnUnapprovedTemplate) {
    copy_beside_program("rep/JXC_zuchai_mb_SELECT.frf");
    const QString templ = savedTemplate(20, {{"A2", 2}, {"B1", 3}}, true);
    openFilled("Tfrm_jxc_zuchai_zhu");
    QString printed;
    with_hosted_picker([this] { run("Action_lk_dh"); },
                       [&printed](tl::docpick::SourcePicker& picker) {
                           printed = tl::report::test::printed_text(picker.windowTitle(), [&] {
                               tl::ui::MessageScript quiet;
                               trigger(&picker, "Action_print");
                           });
                       });
    EXPECT_TRUE(printed.contains(templ)) << printed.toStdString();
    for (const QString& error : tl::report::test::kErrorTexts)
        EXPECT_FALSE(printed.contains(error)) << error.toStdString() << "\n" << printed.toStdString();
}

// The printed template and document list both sets, each line under its side, and total
// each side apart: one box of A1 in for 10 against 2 B1 out at 5 is 10 a side, not 20.
TEST_P(AssemblyWindows, PrintsBothSetsEachUnderItsSide) {
    for (const char* windowClass : {"Tfrm_jxc_zuchai_mb_zhu", "Tfrm_jxc_zuchai_zhu"}) {
        SCOPED_TRACE(windowClass);
        savedOneForOne(windowClass, 10, "B1", 2, 5);
        const QString printed = printedText();
        for (const char* shown : {"入货\\s+A1\\s+六角螺栓\\s+M8\\s+箱\\s+1\\s+10\\.00\\s+10\\.00",
                                  "出货\\s+B1\\s+扳手\\s+M8\\s+\\S+\\s+2\\s+5\\.00\\s+10\\.00",
                                  "入货合计\\s+10\\.00\\s+出货合计\\s+10\\.00"})
            EXPECT_TRUE(QRegularExpression(shown).match(printed).hasMatch()) << shown << "\n" << printed.toStdString();
        EXPECT_FALSE(printed.contains("20.00")) << printed.toStdString();
        for (const QString& error : tl::report::test::kErrorTexts)
            EXPECT_FALSE(printed.contains(error)) << error.toStdString() << "\n" << printed.toStdString();
    }
}

// 导出 of a template or a document hands over the incoming lines whichever page shows: one
// box of A1 in, not the two B1 going out.
TEST_P(AssemblyWindows, ExportsTheIncomingLinesFromEitherPage) {
    for (const char* windowClass : {"Tfrm_jxc_zuchai_mb_zhu", "Tfrm_jxc_zuchai_zhu"}) {
        savedOneForOne(windowClass, 10, "B1", 2, 5);  // 出货信息 is the page shown
        for (int page : {1, 0}) {
            SCOPED_TRACE(std::string(windowClass) + " page " + std::to_string(page));
            showPage(page);
            const auto sheet = tl::xlsx::test::exported_first_sheet([this] { run("Action_excel"); });
            ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
            const auto cell = [&](const char* field, int row) {
                return sheet.cells.value(tl::xlsx::test::column_letters(w->columnOf(field)) + QString::number(row));
            };
            EXPECT_EQ(cell("h_code", 2), "A1");
            EXPECT_DOUBLE_EQ(cell("jy_h_sl", 2).toDouble(), 1);
            EXPECT_DOUBLE_EQ(cell("h_je", 2).toDouble(), 10);
            EXPECT_EQ(cell("h_code", 3), "") << "the outgoing line is not the workbook's";
        }
    }
}

TL_ENGINES(AssemblyWindows);

}  // namespace
}  // namespace tl::test
