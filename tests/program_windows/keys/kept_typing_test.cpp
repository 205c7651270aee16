// Keys go where what they type is kept: a role that may only look types nothing into a
// loaded document's cells and boxes, a list that shows rows takes no typing into them; where
// lines are typed, a key in the empty lines or after a click below the last one starts a
// line, and a hand-over whose lists are chosen by keys saves.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/documents/document_driver.h"
#include "support/message_script_guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>

namespace tl::test {
namespace {

class KeptTyping : public HostedDocumentsTest {
protected:
    void clickCell(tl::ui::DataGrid* grid, const QModelIndex& index) {
        grid->scrollTo(index);
        click_at(grid->viewport(), grid->visualRect(index).center());
    }
    // A click in the empty space under the last row of `grid`, in `column`.
    static void clickBelowRows(tl::ui::DataGrid* grid, int column) {
        const int last = grid->model()->rowCount() - 1;
        const int bottom = last < 0 ? 0 : grid->rowViewportPosition(last) + grid->rowHeight(last);
        const int x = grid->columnViewportPosition(column) + grid->columnWidth(column) / 2;
        click_at(grid->viewport(), {x, (bottom + grid->viewport()->height()) / 2});
    }
};

// A stored purchase receipt opened by a role that may only look: keys typed into a line's
// quantity and memo cells, F2 and F4 there, and keys in its 摘要 and partner boxes change
// nothing the window shows.
TEST_P(KeptTyping, ALookOnlyRolesKeysChangeNoCellNorBox) {
    openWindow("Tfrm_jxc_cg_rk_zhu");
    choose("combox_kid", "P01-华东");
    choose("combox_ckid", "一号仓");
    addLine("A001", 2, 10);
    setLine("hk_name", scalar("select min(name) from zl_hk").toString());
    ASSERT_EQ(save().toStdString(), "保存成功");
    const QString dh = w->number();
    closeWindow();

    using namespace tl::shell;
    cur_bit_add = cur_bit_edit = cur_bit_del = cur_bit_excel = cur_bit_print = false;
    cur_bit_sh = cur_bit_shf = cur_bit_sheji = cur_bit_colset = false;
    cur_bit_select = true;
    ScriptedMessages quiet;
    quiet.unexpected = [](const tl::ui::Shown&) {};
    openWindow("Tfrm_jxc_cg_rk_zhu");
    showDocument(dh);
    ASSERT_EQ(line(0, "h_code").toStdString(), "A001");
    tl::ui::DataGrid* grid = w->grid();
    for (const char* field : {"jy_h_sl", "h_memo", "hk_name", "h_code"}) {
        SCOPED_TRACE(field);
        const QString before = line(0, field);
        clickCell(grid, grid->model()->index(0, w->columnOf(field)));
        type_keys("58");
        press_key(Qt::Key_F2);
        type_keys("7");
        press_key(Qt::Key_F4);
        press_key(Qt::Key_Down, Qt::AltModifier);
        press_key(Qt::Key_Return);
        EXPECT_FALSE(grid->indexWidget(grid->currentIndex())) << "no editor opened";
        EXPECT_EQ(line(0, field).toStdString(), before.toStdString());
    }
    EXPECT_EQ(grid->dataset()->recordCount(), 1);
    for (const char* box : {"Edit_zhaiyao", "combox_kid"}) {
        SCOPED_TRACE(box);
        auto* field = w->findChild<QWidget*>(box);
        const QString before = text(box);
        click_at(field, field->rect().center());
        type_keys("X");
        press_key(Qt::Key_Backspace);
        press_key(Qt::Key_Down);
        EXPECT_EQ(text(box).toStdString(), before.toStdString());
    }
}

// The production tasks' list shows its rows: a key typed on a row puts nothing in its cells.
TEST_P(KeptTyping, TheTaskListTakesNoTypingIntoItsRows) {
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    exec(
        "insert into jxc_scrw_zhu (dh, rq, hid, beg_rq, jhend_rq, dd_dh, wid, uid, bmid, sellid, bit_end) "
        "select 'RW1', ?, H.autoid, ?, ?, '', 1, 1, Y.y_bid, Y.autoid, 0 from zl_hp H, zl_yg Y where H.h_code='A001'",
        {now, now, now});
    QWidget* list = tl::shell::open_registered_window(QStringLiteral("Tfrm_jxc_scrw_zhu"), nullptr);
    ASSERT_TRUE(list);
    auto* grid = list->findChild<tl::ui::DataGrid*>("DBGridEh1");
    ASSERT_GT(grid->model()->rowCount(), 0);
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const QModelIndex cell = grid->model()->index(0, c);
        const QString before = cell.data().toString();
        clickCell(grid, cell);
        type_keys("ZZ");
        EXPECT_FALSE(grid->indexWidget(cell)) << grid->column(c).fieldName.toStdString();
        press_key(Qt::Key_Return);
        EXPECT_EQ(cell.data().toString().toStdString(), before.toStdString())
            << grid->column(c).fieldName.toStdString();
    }
    list->close();
}

// 换购设置's lines, empty or not: a click below them in 编码 and a code typed with Enter start a
// line filled from the goods.
TEST_P(KeptTyping, AClickBelowTheExchangePlansLinesStartsALineWithTheCodeTyped) {
    ScriptedMessages silent;
    silent.strict = true;
    QWidget* plan = tl::shell::open_registered_window(QStringLiteral("Tfrm_h_huan_set"), nullptr);
    ASSERT_TRUE(plan);
    auto* name = plan->findChild<QLineEdit*>("Edit_name");
    click_at(name, name->rect().center());
    type_keys("PLAN");
    auto* grid = plan->findChild<tl::ui::DataGrid*>("DBGridEh1");
    for (const char* code : {"A001", "B001"}) {
        SCOPED_TRACE(code);
        const int rows = grid->model()->rowCount();
        clickBelowRows(grid, 0);
        type_keys(code);
        press_key(Qt::Key_Return);
        ASSERT_EQ(grid->model()->rowCount(), rows + 1);
        EXPECT_EQ(grid->model()->index(rows, 0).data().toString().toStdString(), code);
        EXPECT_EQ(grid->model()->index(rows, 1).data().toString().toStdString(), code) << "filled from the goods";
    }
    tl::ui::MessageScript giveUp;
    giveUp.unexpected = [](const tl::ui::Shown&) {};
    giveUp.answer(true);
    plan->close();
}

// A POS hand-over typed by keys alone: Down chooses the first outlet, Enter goes into the
// lines, F4 and Alt+Down open the account's and the method's lists, Down and Enter choose; the
// amount, then the department and employee by Down, and Enter in 摘要 saves.
TEST_P(KeptTyping, AHandOverChosenByKeysSaves) {
    ScriptedMessages quiet;
    quiet.unexpected = [](const tl::ui::Shown&) {};
    QWidget* handover = tl::shell::open_registered_window(QStringLiteral("Tfrm_pos_jk_zhu"), nullptr);
    ASSERT_TRUE(handover);
    settle();
    auto* outlet = handover->findChild<QComboBox*>("combox_jwid");
    click_at(outlet, outlet->rect().center());
    press_key(Qt::Key_Down);
    EXPECT_EQ(outlet->currentText().toStdString(), outlet->itemText(0).toStdString());
    press_key(Qt::Key_Return);
    auto* grid = handover->findChild<tl::ui::DataGrid*>("dbgrideh1");
    ASSERT_EQ(grid->model()->rowCount(), 1);
    for (const auto& opens : {std::pair{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}}) {
        press_key(opens.first, opens.second);
        press_key(Qt::Key_Down);
        press_key(Qt::Key_Return);
        press_key(Qt::Key_Return);
    }
    EXPECT_FALSE(grid->model()->index(0, 0).data().toString().isEmpty());
    EXPECT_FALSE(grid->model()->index(0, 1).data().toString().isEmpty());
    EXPECT_EQ(grid->currentIndex().column(), 2);
    type_keys("100");
    press_key(Qt::Key_Return);
    for (const char* box : {"Combox_bmid", "Combox_sellid"}) {
        auto* people = handover->findChild<QComboBox*>(box);
        if (!people->currentText().isEmpty()) continue;
        click_at(people, people->rect().center());
        press_key(Qt::Key_Down);
    }
    auto* summary = handover->findChild<QLineEdit*>("Edit_zhaiyao");
    click_at(summary, summary->rect().center());
    press_key(Qt::Key_Return);
    EXPECT_EQ(handover->findChild<QWidget*>("Panel_err")->property("text").toString().toStdString(), "保存成功");
    EXPECT_EQ(scalar("select count(*) from pos_jk_mx").toInt(), 1);
    handover->close();
}

TL_ENGINES(KeptTyping);

}  // namespace
}  // namespace tl::test
