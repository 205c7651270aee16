// 增加 starts a new document where the window starts one when it opens: the operator who
// presses it from the lines types the partner next, not a goods code into the empty grid.
#include "platform/ui/data_grid.h"
#include "window_walk.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

int checked = 0;

void check_new_document_focus(const QString& cls, QWidget* window) {
    tl::test::work_with_keys(window, [&] {
        auto* add = window->findChild<QAction*>("Action_add");
        auto* grid = window->findChild<tl::ui::DataGrid*>("DBGridEh1");
        QWidget* opening = QApplication::focusWidget();
        if (!add || !add->isEnabled() || !grid || !grid->isVisible() || !opening || grid->isAncestorOf(opening) ||
            opening == grid)
            return;
        grid->setFocus();
        add->trigger();
        QApplication::processEvents();
        if (QApplication::activeWindow() != window->window()) return;  // 增加 opened an editor
        ++checked;
        EXPECT_EQ(QApplication::focusWidget(), opening)
            << cls.toStdString() << ": opened in " << tl::test::control_name(opening) << ", after 增加 in "
            << tl::test::control_name(QApplication::focusWidget());
    });
}

}  // namespace

class NewDocumentFocus : public tl::test::RegisteredWindowsTest {};

TEST_P(NewDocumentFocus, AddStartsInTheFieldTheWindowOpensIn) {
    walkWindows(check_new_document_focus);
    EXPECT_GE(checked, 25);  // every document window whose 增加 starts a new one in place
}

INSTANTIATE_TEST_SUITE_P(Engines, NewDocumentFocus, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
