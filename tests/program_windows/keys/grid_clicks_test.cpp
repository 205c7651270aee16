// Where the keys go after a click into a document's lines, clicked and typed as the operator
// does in a window the host shows maximised: a click on a cell hands the open cell's text to
// its row and the next keys go into the cell clicked; a click below the last line, where the
// next one would be, starts that line with the code typed.
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "support/documents/document_driver.h"
#include "support/message_script_guard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>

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
        exec(
            "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_en) select code, code, 1, 1, "
            "autoid, 1, 1 from zl_h_jldw, (select 'A001' code union all select 'B001' union all select 'C001') G "
            "where name='个'");
        openWindow("Tfrm_jxc_cg_rk_zhu");
        choose("combox_kid", "P01-华东");
        choose("combox_ckid", "一号仓");
        addLine("A001", 1, 10);
        addLine("C001", 1, 10);
        w->grid()->setCurrentIndex(cell(0, "h_code"));
        settle();
    }
    void TearDown() override {
        closeWindow();
        RegisteredWindowsTest::TearDown();
    }

    QModelIndex cell(int row, const QString& field) const {
        const tl::ui::DataGrid* grid = w->grid();
        for (int column = 0; column < grid->columnCount(); ++column)
            if (grid->column(column).fieldName.compare(field, Qt::CaseInsensitive) == 0)
                return grid->model()->index(row, column);
        ADD_FAILURE() << "no column shows " << field.toStdString();
        return {};
    }
    void clickCell(const QModelIndex& index) {
        w->grid()->scrollTo(index);
        click_at(w->grid()->viewport(), w->grid()->visualRect(index).center());
    }
    // The cell editor the keys go into, and what it holds.
    static QString typedInto() {
        const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor ? editor->text() : QString();
    }

    QMainWindow main_;
};

TEST_P(GridClicks, AClickOnAnotherRowsCellHandsTheOpenCellToItsRowAndTakesTheKeys) {
    struct Case {
        const char* open;  // the cell left open, holding `typed`
        const char* typed;
        const char* clicked;  // the cell of the next row clicked, then typed into
        const char* next;
    };
    const Case cases[] = {{"jy_h_dj", "20", "h_code", "B001"},
                          {"jy_h_sl", "3", "jy_h_dj", "12"},
                          {"jy_h_dj", "15", "jy_h_dj", "16"}};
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

TEST_P(GridClicks, ACodeTypedAfterAClickBelowTheLinesStartsTheNextLine) {
    ScriptedMessages silent;
    silent.strict = true;
    clickCell(cell(1, "jy_h_dj"));
    type_keys("20");
    const QModelIndex last = cell(1, "h_code");
    click_at(w->grid()->viewport(), w->grid()->visualRect(last).center() + QPoint(0, w->grid()->rowHeight(1)));
    EXPECT_EQ(line(1, "jy_h_dj").toDouble(), 20);
    type_keys("B001");
    press_key(Qt::Key_Return);
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 3);
    EXPECT_EQ(line(2, "h_code").toStdString(), "B001");
    EXPECT_EQ(line(1, "jy_h_dj").toDouble(), 20);
}

TL_ENGINES(GridClicks);

}  // namespace
}  // namespace tl::test
