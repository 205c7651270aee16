// Enter on the empty goods code of a new line matches every item: in every registered
// window whose lines take goods by typed code, it never says that no goods has that code.
#include "window_walk.h"

#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QTest>

namespace {

using tl::ui::DataGrid;

void check_empty_code(const QString& cls, QWidget* window) {
    if (!window->findChild<QWidget*>("Panel_tishi")) return;  // no goods pop-up: no typed code
    tl::test::work_with_keys(window, [&] {
        auto* addLine = window->findChild<QAction*>("Action_rowadd");
        auto* grid = window->findChild<DataGrid*>("DBGridEh1");
        if (!addLine || !addLine->isEnabled() || !grid || !grid->isVisible()) return;
        addLine->trigger();
        if (!grid->dataset() || grid->dataset()->isEmpty() || grid->columnCount() == 0 ||
            grid->column(0).fieldName != QLatin1String("h_code"))
            return;
        tl::ui::MessageScript said;
        said.unexpected = [](const tl::ui::Shown&) {};
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(grid->dataset()->recNo(), 0));
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_FALSE(said.texts().contains(QStringLiteral("货品编码不存在，请重新录入！")))
            << cls.toStdString() << " said " << said.texts().join(" / ").toStdString();
    });
}

}  // namespace

class EmptyCodeEnter : public tl::test::RegisteredWindowsTest {};

TEST_P(EmptyCodeEnter, EnterOnAnEmptyGoodsCodeNeverSaysNoGoodsHasIt) {
    for (const char* code : {"A1", "A2"})
        exec("insert into zl_hp (h_code, h_name, h_xh, h_kindid, h_Pid, h_Jid, h_kmid) values (?, '垫圈', '', 1, 1, 1, 1)",
             {code});
    walkWindows(check_empty_code);
}

// The windows are the same on either engine.
INSTANTIATE_TEST_SUITE_P(Engines, EmptyCodeEnter, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
