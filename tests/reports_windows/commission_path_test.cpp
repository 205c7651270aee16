// Commission typed into 工资设置 from the keyboard is what 工资报表 pays on the fixture's
// deliveries: a piece rate on A1 and a price rate on B1, the window closed on the last one.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/list_window.h"
#include "reports_windows/report_fixture.h"
#include "shell/window_openers.h"
#include "support/grid_typing.h"
#include "support/message_script_guard.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace tl::test {

using CommissionPath = ReportTest;

TEST_P(CommissionPath, TheRatesTypedInTheSettingsAreWhatThePayReportPays) {
    ScriptedMessages script;
    auto* settings = qobject_cast<tl::ui::ListWindow*>(tl::shell::open_registered_window("Tfrm_gz_set", nullptr));
    ASSERT_NE(settings, nullptr);
    tl::ui::DataGrid& grid = *settings->grid();
    const auto rowOf = [&grid](const char* code) {
        const tl::db::Dataset& rows = *grid.dataset();
        for (int r = 0; r < rows.recordCount(); ++r)
            if (rows.value(r, "h_code").toString() == QLatin1String(code)) return r;
        ADD_FAILURE() << "no goods " << code;
        return 0;
    };
    type_and_enter(grid, rowOf("A1"), "gz_sl_tc", "1");    // a piece
    type_and_enter(grid, rowOf("B1"), "gz_jg_bv", "0.1");  // of the price
    settings->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(scalar("select gz_jg_bv from zl_hp where h_code = 'B1'").toDouble(), 0.1)
        << "stored as the window closed";

    ASSERT_NE(open("Tfrm_gz_rep"), nullptr);
    const tl::db::Dataset& rows = *window->grid()->dataset();
    QStringList paid;
    for (int r = 0; r < rows.recordCount(); ++r)
        paid << rows.value(r, "y_name").toString() + ' ' + QString::number(rows.value(r, "tc_je").toDouble());
    // 李四: 2 + 7 pieces of A1; 赵六: 5 pieces of A1 and a tenth of B1's 30
    EXPECT_EQ(paid, (QStringList{"李四 9", "赵六 8"}));
}

TL_ENGINES(CommissionPath);

}  // namespace tl::test
