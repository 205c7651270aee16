// Where the keys go in a document's lines, clicked by the mouse and typed as the operator does
// in a window the host shows maximised: a click on a cell hands the open cell's text to its
// row and the next keys go into the cell clicked; a click below the last line, where the next
// one would be, starts that line in the column clicked with the code typed; a list cell's
// editor takes a list box's keys. The keys go to whatever has the focus, as the window system
// hands them over.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "support/documents/document_driver.h"
#include "support/message_script_guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>

namespace tl::test {
namespace {

class GridClicks : public RegisteredWindowsTest, public DocumentDriver {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        show_with_host(main_);
        show_other_child(HostState::Maximised);
        addDocumentPartners();
        addPieceGoods({{"A001"}, {"B001"}, {"C001"}});
    }
    void TearDown() override {
        closeWindow();
        RegisteredWindowsTest::TearDown();
    }

    // The document window of `windowClass`, what its goods need above the lines filled where
    // it has them: partner, warehouse, the way goods come in and its reason.
    void openDocument(const QString& windowClass) {
        openWindow(windowClass);
        for (auto [combo, text] : {std::pair{"combox_kid", "P01-华东"}, {"combox_ckid", "一号仓"}})
            if (w->findChild<QComboBox*>(combo)) choose(combo, text);
        if (auto* way = w->findChild<QComboBox*>("combox_churuid"))
            choose("combox_churuid", way->itemText(way->count() - 1));
        if (auto* reason = w->findChild<QLineEdit*>("Edit_zhaiyao")) reason->setText("盘盈");
        settle();
    }

    QModelIndex cell(int row, const QString& field) const {
        const int column = w->columnOf(field);
        EXPECT_GE(column, 0) << "no column shows " << field.toStdString();
        return w->grid()->model()->index(row, column);
    }
    void clickCell(const QModelIndex& index) {
        w->grid()->scrollTo(index);
        click_at(w->grid()->viewport(), w->grid()->visualRect(index).center());
    }
    // A click in the empty space under the last line (the whole area of empty lines), in the
    // column of `field`.
    void clickBelowLines(const QString& field) {
        tl::ui::DataGrid* grid = w->grid();
        const int column = w->columnOf(field);
        ASSERT_GE(column, 0) << field.toStdString();
        grid->scrollTo(grid->model()->index(0, column));
        const int last = grid->model()->rowCount() - 1;
        const int bottom = last < 0 ? 0 : grid->rowViewportPosition(last) + grid->rowHeight(last);
        const int x = grid->columnViewportPosition(column) + grid->columnWidth(column) / 2;
        ASSERT_LT(bottom + 10, grid->viewport()->height()) << "no empty space under the lines";
        click_at(grid->viewport(), {x, (bottom + grid->viewport()->height()) / 2});
    }
    // The cell editor the keys go into, and what it holds.
    static QString typedInto() {
        const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor ? editor->text() : QString();
    }

    QMainWindow main_;
};

TEST_P(GridClicks, AClickOnAnotherRowsCellHandsTheOpenCellToItsRowAndTakesTheKeys) {
    openDocument("Tfrm_jxc_cg_rk_zhu");
    addLine("A001", 1, 10);
    addLine("C001", 1, 10);
    struct Case {
        const char* open;  // the cell left open, holding `typed`
        const char* typed;
        const char* clicked;  // the cell of the next row clicked, then typed into
        const char* next;
    };
    const Case cases[] = {
        {"jy_h_dj", "20", "h_code", "B001"}, {"jy_h_sl", "3", "jy_h_dj", "12"}, {"jy_h_dj", "15", "jy_h_dj", "16"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open + std::string(" to ") + c.clicked);
        clickCell(cell(0, c.open));
        type_keys(c.typed);
        ASSERT_EQ(typedInto().toStdString(), c.typed) << "the first row's cell is open";
        clickCell(cell(1, c.clicked));
        EXPECT_EQ(line(0, c.open).toDouble(), QString(c.typed).toDouble()) << "the open cell went to its row";
        EXPECT_EQ(w->grid()->currentIndex(), cell(1, c.clicked));
        type_keys(c.next);
        EXPECT_EQ(typedInto().toStdString(), c.next);
        EXPECT_TRUE(w->grid()->viewport()->isAncestorOf(QApplication::focusWidget()));
        press_key(Qt::Key_Escape);  // what was typed given up
    }
}

// In each document of purchasing, sales and other receipts and issues: a first line typed
// into the empty lines; then a cell of it clicked, left as it is or with its editor open and
// typed into; then a click under it in 货品编码 and B001 (its Shift first) with Enter: a second
// line filled from B001, the first as it was left.
TEST_P(GridClicks, ACodeTypedAfterAClickBelowTheLinesStartsANewLineInTheColumnClicked) {
    ScriptedMessages silent;
    silent.strict = true;
    struct Left {
        const char* field;  // the first line's cell clicked before the click below the lines
        const char* typed;  // typed into it, its editor left open; nullptr: none
    };
    const Left leftCells[] = {{"hk_name", nullptr}, {"jy_h_dj", nullptr}, {"jy_h_dj", "20"}};
    for (const char* windowClass :
         {"Tfrm_jxc_cg_yd_zhu", "Tfrm_jxc_cg_rk_zhu", "Tfrm_jxc_cg_th_zhu", "Tfrm_jxc_xs_bj_zhu", "Tfrm_jxc_xs_yd_zhu",
          "Tfrm_jxc_xs_ck_zhu", "Tfrm_jxc_xs_th_zhu", "Tfrm_jxc_qtru_zhu", "Tfrm_jxc_qtchu_zhu"}) {
        for (const Left& left : leftCells) {
            SCOPED_TRACE(std::string(windowClass) + ", " + left.field + (left.typed ? " typed into" : ""));
            openDocument(windowClass);
            clickBelowLines("h_code");
            type_keys("A001");
            press_key(Qt::Key_Return);
            ASSERT_EQ(line(0, "h_code").toStdString(), "A001");
            clickCell(cell(0, left.field));
            if (left.typed) type_keys(left.typed);
            const QString kept = left.typed ? QString(left.typed) : line(0, left.field);

            clickBelowLines("h_code");
            type_keys("B001");
            press_key(Qt::Key_Return);
            ASSERT_EQ(w->grid()->dataset()->recordCount(), 2);
            EXPECT_EQ(line(1, "h_code").toStdString(), "B001");
            EXPECT_EQ(line(1, "h_name").toStdString(), "B001") << "the line is filled from the goods";
            if (left.typed) EXPECT_EQ(line(0, left.field).toDouble(), kept.toDouble());
            else EXPECT_EQ(line(0, left.field).toStdString(), kept.toStdString());
            EXPECT_EQ(line(0, "h_code").toStdString(), "A001");
            closeWindow();
        }
    }
}

// The unit of a line typed in, its cell's editor opened by F2: Down and Up move through the
// goods' units and Alt+Down opens their list, where Down and Enter choose; the editor stays on
// the unit chosen, which Enter hands to the line with its ratio, moving on.
TEST_P(GridClicks, AListCellsEditorMovesThroughItsListAndKeepsTheEdit) {
    exec("insert into zl_h_jldw (name, bit_en) values ('箱', 1), ('盒', 1)");
    exec(
        "insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg) select H.autoid, J.autoid, "
        "case J.name when '箱' then 12 when '盒' then 6 else 1 end, '固定比例', 1, case J.name when '个' then 1 "
        "else 0 end from zl_hp H, zl_h_jldw J where H.h_code='A001' order by J.autoid");
    openDocument("Tfrm_jxc_cg_rk_zhu");
    clickBelowLines("h_code");
    type_keys("A001");
    press_key(Qt::Key_Return);
    ASSERT_EQ(currentField().toStdString(), "jy_h_jldw");
    ASSERT_EQ(line(0, "jy_h_jldw").toStdString(), "个");
    press_key(Qt::Key_F2);
    const QPointer<QComboBox> editor = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(editor) << control_name(QApplication::focusWidget());
    const struct {
        Qt::Key key;
        const char* shown;  // what the editor shows after the key
    } keys[] = {{Qt::Key_Down, "箱"}, {Qt::Key_Down, "盒"}, {Qt::Key_Up, "箱"}, {Qt::Key_Up, "个"}};
    for (const auto& k : keys) {
        press_key(k.key);
        ASSERT_TRUE(editor && QApplication::focusWidget() == editor) << "the editor stays open";
        EXPECT_EQ(editor->currentText().toStdString(), k.shown);
        EXPECT_EQ(currentField().toStdString(), "jy_h_jldw");
    }
    // a text typed that names no unit: Down starts at the list's first unit
    type_keys("5");
    press_key(Qt::Key_Down);
    EXPECT_EQ(editor->currentText().toStdString(), "个");
    press_key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(editor->view()->isVisible()) << "Alt+Down opens the list";
    press_key(Qt::Key_Down);
    press_key(Qt::Key_Down);
    press_key(Qt::Key_Return);
    EXPECT_FALSE(editor->view()->isVisible());
    EXPECT_EQ(editor->currentText().toStdString(), "盒");
    EXPECT_EQ(line(0, "jy_h_jldw").toStdString(), "个") << "the line takes the unit when the edit ends";
    press_key(Qt::Key_Return);
    EXPECT_EQ(line(0, "jy_h_jldw").toStdString(), "盒");
    EXPECT_EQ(line(0, "jy_h_bv").toDouble(), 6);
    EXPECT_NE(currentField().toStdString(), "jy_h_jldw") << "Enter moved on";
}

TL_ENGINES(GridClicks);

}  // namespace
}  // namespace tl::test
