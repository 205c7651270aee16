// Enter walks each money window's fields in one press each, as the operator types: past the
// header's last field into the lines (a first line when there is none), and from one field
// of the footer to the next, never stopping in a box that is only shown; Down in a line's
// first cell reaches its picker.
#include "money/money_fixture.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QApplication>
#include <QTest>

namespace tl::test {
namespace {

struct Chain {
    const char* window;
    QStringList steps;  // objectNames in order; Enter is pressed in each but the last
};

// "lines" stands for the lines grid, reached with one line at its first column.
const QVector<Chain> kChains = {
    {"Tfrm_a_fykz_zhu", {"edit_fp_no", "lines"}},
    {"Tfrm_a_qtsr_zhu", {"edit_fp_no", "lines"}},
    {"Tfrm_a_qtkx_zhu", {"edit_fp_no", "lines"}},
    {"Tfrm_jxc_cg_yy_zhu", {"edit_fp_no", "lines"}},
    {"Tfrm_jxc_xs_ss_zhu", {"edit_fp_no", "lines"}},
    {"Tfrm_a_fykz_zhu", {"Combox_bmid", "Combox_sellid", "Edit_zhaiyao"}},
    {"Tfrm_a_bank_zhu", {"edit_fp_no", "Edit_zhaiyao", "Combox_bmid", "Combox_sellid"}},
};

// Where the focus is, by the name the chain uses.
std::string focused(QWidget* window) {
    QWidget* at = QApplication::focusWidget();
    auto* grid = window->findChild<tl::ui::DataGrid*>();
    if (at && grid && (at == grid || grid->isAncestorOf(at))) return "lines";
    return at ? at->objectName().toStdString() : "<none>";
}

class EnterChain : public MoneyTest {};

TEST_P(EnterChain, EachPressMovesToTheNextField) {
    ScriptedMessages script;
    for (const Chain& chain : kChains) {
        SCOPED_TRACE(chain.window);
        QWidget* w = tl::shell::open_registered_window(chain.window, nullptr);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QWidget* first = w->findChild<QWidget*>(chain.steps.first());
        ASSERT_NE(first, nullptr);
        first->setFocus();
        for (int step = 1; step < chain.steps.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(focused(w), chain.steps[step].toStdString()) << "after Enter in " << chain.steps[step - 1].toStdString();
        }
        if (chain.steps.last() == "lines") {
            auto* grid = w->findChild<tl::ui::DataGrid*>();
            EXPECT_EQ(grid->dataset()->recordCount(), 1);
            EXPECT_EQ(grid->currentColumn(), 0);
        }
        w->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(script.texts(), QStringList{});
}

// Down in a line's first cell shows the picker of what that cell takes, with its focus,
// in every window with lines; Esc puts it away, and in another cell Down leaves it hidden.
TEST_P(EnterChain, DownInALinesFirstCellShowsItsPicker) {
    ScriptedMessages script;
    for (const Chain& chain : kChains) {
        if (chain.steps.last() != "lines") continue;
        SCOPED_TRACE(chain.window);
        QWidget* w = tl::shell::open_registered_window(chain.window, nullptr);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        w->findChild<QWidget*>(chain.steps.first())->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto* grid = w->findChild<tl::ui::DataGrid*>("DBGridEh1");
        auto* picker = w->findChild<tl::ui::DataGrid*>("DBGridEh_tishi");
        ASSERT_NE(picker, nullptr);
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_TRUE(picker->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), picker);
        QTest::keyClick(picker, Qt::Key_Escape);
        EXPECT_FALSE(picker->isVisible());
        grid->setCurrentColumn(grid->currentColumn() + 1);
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_FALSE(picker->isVisible());
        w->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(script.texts(), QStringList{});
}

TL_ENGINES(EnterChain);

}  // namespace
}  // namespace tl::test
