// The purchase receipt driven as the operator drives it: header, lines by typed code and
// the goods browser, save, approval, reverse approval, delete; Enter through the line
// grid, the header's checks, the invoice type and the printed receipt.
#include "docengine/document_field_panel.h"
#include "docservices/column_layout_dialog.h"
#include "masterdata/browser/goods_picker.h"
#include "masterdata/dm_zl.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "purchasing_receipt/receipt_fixture.h"
#include "shell/sign_in_context.h"
#include "support/grid_typing.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace tl::test {

class ReceiptWindow : public ReceiptTest {
protected:
    // A new receipt with A1 typed (2 boxes at 60) and A2, B1 from the browser's multi pick.
    void enterThreeLines() {
        openReceipt();
        fillHeader();
        run("Action_rowadd");
        typeAndEnter("h_code", "A1");
        ASSERT_EQ(line(0, "h_code"), "A1");
        setLine("jy_h_sl", 2);
        setLine("jy_h_dj", 60);
        enterIn("jy_h_dj");
        tl::masterdata::DM_ZL->adoq_zl_hp_return_ok->open(
            "select h_code,h_name,h_xh,h_jia_cg_can from zl_hp where h_code in ('A2','B1') order by h_code");
        ASSERT_TRUE(tl::masterdata::deliver_goods_pick("采购入库", tl::masterdata::GoodsPick::Multi));
        tl::db::Dataset& lines = *w->grid()->dataset();
        for (int row : {1, 2}) {
            lines.moveTo(row);
            setLine("jy_h_sl", 5);
            setLine("jy_h_dj", 3);
            w->Action_mouse_clickExecute();
        }
    }
};

TEST_P(ReceiptWindow, NewLinesSaveApproveReverseDelete) {
    enterThreeLines();
    // The typed code took the item's purchasing unit and ratio; Enter in the price recalculated.
    EXPECT_EQ(line(0, "jy_h_jldw"), "箱");
    EXPECT_EQ(line(0, "h_sl").toDouble(), 24);
    EXPECT_EQ(line(0, "h_dj").toDouble(), 5);
    EXPECT_EQ(line(0, "h_je").toDouble(), 120);
    EXPECT_EQ(text("edit_lxr"), "张三");
    EXPECT_EQ(text("edit_tel"), "021-5555/13900000000");
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 3);
    EXPECT_EQ(line(1, "h_code"), "A2");
    EXPECT_EQ(line(2, "h_code"), "B1");

    EXPECT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_TRUE(dh.startsWith("CR")) << dh.toStdString();
    EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_mx where dh=?", {dh}).toInt(), 3);
    EXPECT_FALSE(line(0, "orderid").isEmpty());

    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(w->doc_bit_en, 1);
    EXPECT_EQ(stock("A1"), 24);
    EXPECT_EQ(stock("A2"), 5);
    EXPECT_EQ(stock("B1"), 5);
    EXPECT_FALSE(w->actions()->action("Action_save")->isEnabled());
    EXPECT_FALSE(w->actions()->action("Action_rowadd")->isEnabled());

    reverse();
    EXPECT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_EQ(stock("A1"), 0);
    EXPECT_TRUE(w->actions()->action("Action_save")->isEnabled());

    EXPECT_EQ(remove().value(0), "真的要删除吗？删除数据将不能恢复");
    EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_zhu where dh=?", {dh}).toInt(), 0);
    EXPECT_TRUE(text("edit_dh").isEmpty());
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 0);
}

TEST_P(ReceiptWindow, TheTotalsRowShowsBetweenTheLinesAndTheScrollBar) {
    openReceipt();
    w->resize(1008, 540);
    w->show();
    QCoreApplication::processEvents();
    const tl::ui::DataGrid* grid = w->grid();
    const QWidget* footer = grid->findChild<QWidget*>("footer");
    const QWidget* bar = grid->horizontalScrollBar()->parentWidget();
    ASSERT_TRUE(footer && footer->isVisible() && bar->isVisible());
    EXPECT_LE(grid->viewport()->geometry().bottom(), footer->geometry().top());
    EXPECT_LE(footer->geometry().bottom(), bar->geometry().top());
}

TEST_P(ReceiptWindow, ReversingAReceiptNeverApprovedIsRefusedAndDeletingANewOneDoesNothing) {
    openReceipt();
    fillHeader();
    {
        ScriptedMessages script;
        script.strict = true;  // no question for a document never saved
        run("Action_del");
    }
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    setLine("jy_h_sl", 1);
    enterIn("jy_h_sl");
    ASSERT_EQ(save(), "保存成功");
    ScriptedMessages script;
    run("tb_bit_shf");
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "单据未审核，不能反审核。");
    EXPECT_EQ(script.shown()[0].title, "提示信息");
}

// After a save, an approval and a reverse the header shows what the server stored: the
// maker, then the approver and approval time, then neither.
TEST_P(ReceiptWindow, TheHeaderShowsTheStoredApproverAfterApprovalAndReverse) {
    openReceipt();
    fillHeader();
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    setLine("jy_h_sl", 1);
    enterIn("jy_h_sl");
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_EQ(text("Edit_uid"), tl::shell::cur_username);
    const auto stored = [&](const char* column) {
        return tl::db::valueText(scalar(QString("select %1 from jxc_cg_rk_zhu where dh=?").arg(column), {dh}));
    };
    const struct {
        const char* action;
        const char* done;
        QString approver;
    } steps[] = {{"Action_en", "审核成功", tl::shell::cur_username}, {"tb_bit_shf", "反审核成功", QString()}};
    for (const auto& step : steps) {
        confirm(step.action);
        ASSERT_EQ(w->statusText(), step.done);
        EXPECT_EQ(text("Edit_shid"), step.approver) << step.action;
        EXPECT_EQ(text("Edit_shrq"), stored("shrq")) << step.action;
        EXPECT_EQ(text("Edit_shrq").isEmpty(), step.approver.isEmpty()) << step.action;
    }
}

// A refusal in the status panel belongs to the document it was about: showing another
// document or starting a new one clears it.
TEST_P(ReceiptWindow, ARefusalGoesWithItsDocument) {
    openReceipt();
    fillHeader();
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    setLine("jy_h_sl", 1);
    enterIn("jy_h_sl");
    run("Action_save");
    const QString saved = text("edit_dh");
    const struct {
        const char* name;
        bool asksToDropTheLine;
        std::function<void()> next;
    } moves[] = {
        {"new document", true, [&] { run("Action_add"); }},
        {"another document shown", false, [&] { showDocument(saved); }},
    };
    for (const auto& move : moves) {
        run("Action_add");
        fillHeader();
        run("Action_rowadd");
        typeAndEnter("h_code", "A2");
        run("Action_save");
        ASSERT_EQ(w->statusText(), "存在数量为0的货品，请重新录入") << move.name;
        ScriptedMessages script;
        if (move.asksToDropTheLine) script.answer(true);
        move.next();
        EXPECT_TRUE(w->statusText().isEmpty()) << move.name;
    }
}

// 列设置 saved over a new receipt lays its lines out again and keeps what was typed; shown
// anew (刷新, its lines dropped when the operator agrees), it starts as a new one: its header
// empty, the supplier's contact and telephone with the supplier.
TEST_P(ReceiptWindow, AReceiptKeptByItsLayoutStartsWithAnEmptyHeaderWhenShownAnew) {
    enterThreeLines();
    ASSERT_EQ(text("edit_lxr"), "张三");
    with_modal<tl::docservices::ColumnLayoutDialog>([this] { run("Action_col_set"); },
                                                    [](tl::docservices::ColumnLayoutDialog& d) {
                                                        ScriptedMessages script;
                                                        d.findChild<QAction*>("ToolButton3")->trigger();
                                                        EXPECT_EQ(script.texts(), QStringList{"设置成功。"});
                                                    });
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 3);
    EXPECT_EQ(text("edit_lxr"), "张三");
    {
        ScriptedMessages script;
        script.answer(true);
        run("Action_show");
        EXPECT_EQ(script.texts(), QStringList{"数据已修改，是否放弃修改？"});
    }
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 0);
    for (const char* box : {"combox_kid", "edit_lxr", "edit_tel"}) EXPECT_EQ(text(box).toStdString(), "") << box;
}

// Enter moves by column name; the shipped layout hides the six free parameters.
TEST_P(ReceiptWindow, EnterMovesToTheNextColumnOfItsTable) {
    openReceipt();
    fillHeader();
    // Enter past the last header field starts the first line; again, it adds no second one.
    for (int press = 0; press < 2; ++press) {
        w->headerPanel()->onChainEnd();
        EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
        EXPECT_EQ(currentField(), "h_code");
    }
    typeAndEnter("h_code", "A2");
    EXPECT_EQ(currentField(), "jy_h_jldw");
    // the unit's ratio comes from the unit table: Enter at the unit passes it
    const struct {
        const char* from;
        const char* to;
    } moves[] = {{"jy_h_jldw", "jy_h_sl"}, {"jy_h_bv", "jy_h_sl"}, {"jy_h_sl", "jy_h_dj"}, {"jy_h_dj", "hk_name"},
                 {"hk_name", "ck_name"},   {"ck_name", "h_sl"},    {"h_sl", "h_dj"},       {"h_dj", "zk_bl"},
                 {"zk_bl", "zk_dj"},       {"HT_je", "bit_zp"},    {"bit_zp", "h_pihao"},  {"h_yxrq", "h_memo"}};
    for (const auto& m : moves) {
        enterIn(m.from);
        EXPECT_EQ(currentField(), m.to) << m.from;
    }
    enterIn("h_memo");
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 2);
    EXPECT_EQ(currentField(), "h_code");
}

// A text a line's cell cannot take is refused once as Enter is pressed: the line keeps what
// it held and the editor stays on the cell with the text, for the operator to mend; the
// mended text then goes into the line and Enter moves on as it always does.
TEST_P(ReceiptWindow, ARefusedCellKeepsItsEditorUntilTheTextIsMended) {
    const struct {
        const char* field;
        const char* wrong;
        const char* said;
        const char* mended;
        const char* next;
    } cases[] = {
        {"jy_h_dj", "12x", "“单价”的值“12x”不是数字，请录入数字。", "12", "hk_name"},
        {"h_scrq", "2026-13-45", "“生产日期”的值“2026-13-45”不是日期，请按2026-01-05的样式录入。", "2026-01-05",
         "h_yxrq"},
    };
    openReceipt();
    fillHeader();
    addLine("A1", 2, 60);
    tl::ui::DataGrid& grid = *w->grid();
    for (const auto& c : cases) {
        const QString held = line(0, c.field);
        tl::ui::MessageScript script;
        script.unexpected = [](const tl::ui::Shown&) {};  // the refusal, read below
        type_into_column(grid, 0, c.field, QString::fromUtf8(c.wrong));
        QTest::keyClick(grid.indexWidget(grid.currentIndex()), Qt::Key_Return);
        EXPECT_EQ(script.texts(), QStringList{QString::fromUtf8(c.said)}) << c.field;
        EXPECT_EQ(line(0, c.field), held) << c.field;
        EXPECT_EQ(currentField(), c.field);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
        ASSERT_NE(editor, nullptr) << c.field << ": the editor closed";
        EXPECT_TRUE(editor->hasFocus()) << c.field;
        EXPECT_EQ(editor->text(), c.wrong);

        editor->selectAll();
        QTest::keyClicks(editor, QString::fromUtf8(c.mended));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(script.texts().size(), 1) << c.field;
        EXPECT_TRUE(line(0, c.field).startsWith(c.mended)) << c.field << ": " << line(0, c.field).toStdString();
        EXPECT_EQ(currentField(), c.next);
        EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr) << c.field;
    }
    EXPECT_EQ(tl::db::valueDouble(w->grid()->dataset()->value(0, "h_je")), 24)
        << "the mended price is worked into the line";
}

// An operator who clicks into the empty grid types a code at once: the key starts the first
// line, Enter with nothing in its editor, a character in the new line's code cell.
TEST_P(ReceiptWindow, AKeyTypedIntoTheEmptyGridStartsTheFirstLine) {
    openReceipt();
    fillHeader();
    QTest::keyClick(w->grid(), 'A');
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : w->grid()->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr) << "the code cell opens with the key typed";
    EXPECT_EQ(editor->text(), "A");
    QTest::keyClick(editor, '2');
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(line(0, "h_code"), "A2");
    EXPECT_EQ(currentField(), "jy_h_jldw");

    closeWindow();
    openReceipt();
    fillHeader();
    QTest::keyClick(w->grid(), Qt::Key_Return);
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(currentField(), "h_code");
}

TEST_P(ReceiptWindow, HeaderChecksRefuseAndTakeNoNumber) {
    openReceipt();
    {
        ScriptedMessages script;
        run("Action_rowadd");
        typeAndEnter("h_code", "A2");  // no supplier: the pick is refused
        EXPECT_EQ(w->statusText(), "供应商不能为空");
        EXPECT_EQ(script.texts(), QStringList{"供应商不能为空！"});
        EXPECT_TRUE(line(0, "h_code").isEmpty());
    }
    EXPECT_EQ(save(), "供应商为空或不正确,请重新选择");
    fillHeader();
    {
        ScriptedMessages script;
        typeAndEnter("h_code", "ZZZ");
        EXPECT_EQ(script.texts(), QStringList{"货品编码不存在，请重新录入！"});
    }
    typeAndEnter("h_code", "A2");
    EXPECT_EQ(save(), "存在数量为0的货品，请重新录入");
    EXPECT_TRUE(text("edit_dh").isEmpty());
    EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_zhu").toInt(), 0);
}

TEST_P(ReceiptWindow, TheInvoiceTypeSetsTheRateOfNewLinesAndTheBaseColumns) {
    openReceipt();
    const auto shown = [this](const char* field) { return w->grid()->column(w->columnOf(field)).visible; };
    choose("combox_tid", "增值税17%");
    EXPECT_EQ(w->current_tax_rate.toDouble(), 0.17);
    for (const char* field : {"h_sl", "h_dj", "zk_bl"}) EXPECT_TRUE(shown(field)) << field;
    run("Action_rowadd");
    EXPECT_EQ(line(0, "T_lv").toDouble(), 0.17);

    choose("combox_tid", "无税");
    for (const char* field : {"h_sl", "h_dj", "zk_bl"}) EXPECT_FALSE(shown(field)) << field;
    EXPECT_EQ(line(0, "T_lv").toDouble(), 0.17);  // lines already there keep theirs

    choose("combox_tid", "没有这种");
    EXPECT_EQ(w->statusText(), "本发票类型不存在，请重新选择");
    EXPECT_EQ(w->current_tax_rate.toDouble(), 0);
}

TEST_P(ReceiptWindow, PrintedReceiptHoldsHeaderLinesTotalAndAmountInCapitals) {
    enterThreeLines();
    ASSERT_EQ(save(), "保存成功");
    const QString printed = printedText();
    for (const QString& shown :
         {text("edit_dh"), QStringLiteral("华东五金"), QStringLiteral("六角螺栓"), QStringLiteral("平垫圈"),
          QStringLiteral("扳手"), QStringLiteral("150.00"), QStringLiteral("壹佰伍拾圆整")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
}

// Enter in 摘要, the last field below the lines, is 保存 as its button is, held to the 修改
// right and to the receipt's state: it saves what was typed with the right, is refused
// without it, and on an approved receipt does nothing at all (no save, no recalculation).
TEST_P(ReceiptWindow, EnterPastTheLastFieldSavesOnlyAsTheSaveButtonMay) {
    enterThreeLines();
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    const struct {
        const char* what;
        bool approved, mayEdit;
        QString typed, stored, status;
        QStringList said;
    } cases[] = {
        {"with 修改", false, true, "A7", "A7", "保存成功", {}},
        {"without 修改", false, false, "B8", "A7", "保存成功", {"您没有“修改”的权限。"}},
        {"approved", true, true, "C9", "A7", "审核成功", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.approved) approve();
        tl::shell::cur_bit_edit = c.mayEdit;
        auto* summary = w->findChild<QLineEdit*>("Edit_zhaiyao");
        summary->setFocus();
        summary->clear();
        QTest::keyClicks(summary, c.typed);
        ScriptedMessages said;
        said.unexpected = [](const tl::ui::Shown&) {};
        QTest::keyClick(summary, Qt::Key_Return);
        EXPECT_EQ(said.texts(), c.said);
        EXPECT_EQ(scalar("select zhaiyao from jxc_cg_rk_zhu where dh=?", {dh}).toString(), c.stored);
        EXPECT_EQ(w->statusText(), c.status);
        tl::shell::cur_bit_edit = true;
    }
}

// Looking is no editing: an approved, printed receipt whose lines' menu was opened with a
// right click and closed with Escape closes without a question; a line typed into still asks.
TEST_P(ReceiptWindow, ClosingAsksOnlyAfterARealEdit) {
    enterThreeLines();
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->doc_bit_en, 1);
    printedText();
    QWidget* surface = w->grid()->viewport();
    const QPoint at = w->grid()->visualRect(w->grid()->model()->index(1, w->columnOf("h_sl"))).center();
    QTest::mousePress(surface, Qt::RightButton, {}, at);
    QTest::mouseRelease(surface, Qt::RightButton, {}, at);
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
    QCoreApplication::sendEvent(surface, &menuAsked);
    QCoreApplication::processEvents();
    auto* menu = w->findChild<QMenu*>("PopupMenu_main");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    QTest::keyClick(w->grid(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    {
        ScriptedMessages none;
        EXPECT_TRUE(w->close());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    openReceipt();
    fillHeader();
    addLine("A2", 5, 3);
    ASSERT_EQ(save(), "保存成功");
    setLine("jy_h_sl", 6);
    ScriptedMessages asked;
    asked.answer(false);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(asked.texts(), QStringList{"数据已修改，是否放弃修改？"});
}

TL_ENGINES(ReceiptWindow);

}  // namespace tl::test
