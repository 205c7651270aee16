// The printed list of production receipts: an unapproved receipt's approval date prints
// empty beside an approved one's date, whichever engine keeps them.
#include "doclist/document_lists.h"
#include "platform/ui/messages.h"
#include "platform_report/report_fixture.h"
#include "production/production_fixture.h"
#include "support/shipped_files.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using ProductionList = ProductionTest;

// Saves one approved and one unapproved receipt, then prints the list; the empty date is judged by
// no error text standing in the print.
TEST_P(ProductionList, AnUnapprovedReceiptPrintsNoApprovalDate) {
    for (const char* file : {"rep/jxc_scrk_SELECT.frf", "set/jxc_scrk_select.ini"}) copy_beside_program(file);
    QStringList numbers;
    // The approved receipt comes first. On the second pass openFilled closes its window, so the
    // unapproved receipt is the one open when the list is called up.
    for (const bool approved : {true, false}) {
        openFilled("Tfrm_jxc_scrk_zhu");
        w->findChild<QCheckBox*>("CheckBox2")->setChecked(false);  // the goods, not a task
        addLine("A2", 4, 25);
        ASSERT_EQ(save(), "保存成功");
        if (approved) {
            approve();
            ASSERT_EQ(w->statusText(), "审核成功");
        }
        numbers << text("edit_dh");
    }
    run("Action_select");
    tl::doclist::DocumentListWindow* list = tl::doclist::document_list("Tfrm_jxc_scrk_select");
    ASSERT_NE(list, nullptr);
    const QString printed = tl::report::test::printed_text(list->windowTitle(), [list] {
        tl::ui::MessageScript quiet;
        trigger(list, "Action_print");
    });
    // Both numbers must be in the print; otherwise an empty list, or one without the unapproved
    // receipt, would pass the search for error texts below.
    for (const QString& dh : numbers) EXPECT_TRUE(printed.contains(dh)) << dh.toStdString() << "\n" << printed.toStdString();
    for (const QString& error : tl::report::test::kErrorTexts)
        EXPECT_FALSE(printed.contains(error)) << error.toStdString() << "\n" << printed.toStdString();
    list->close();
}

TL_ENGINES(ProductionList);

}  // namespace
}  // namespace tl::test
