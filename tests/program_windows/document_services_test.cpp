// The services a goods document window opens act on that window as the operator left it:
// 列设置 saved over a document not yet saved lays its lines out again and loses nothing, and
// the print-template chooser lists and sets the templates of the window it was opened from,
// whichever document window showed last.
#include "docservices/column_layout_dialog.h"
#include "docservices/print_template_chooser.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "shell/window_openers.h"
#include "support/documents/document_driver.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"
#include "window_walk.h"

#include <QAction>
#include <QTableWidget>

namespace tl::test {
namespace {

class DocumentServices : public RegisteredWindowsTest, public DocumentDriver {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        addDocumentPartners();
        addPieceGoods({{"A001", "红茶"}});
    }
    void TearDown() override {
        closeWindow();
        RegisteredWindowsTest::TearDown();
    }
    // The title the grid of `w` shows over `field`.
    QString titleOf(const QString& field) const { return w->grid()->column(w->columnOf(field)).title; }
};

TEST_P(DocumentServices, ColumnLayoutSavedOverAnUnsavedDocumentKeepsItAndRetitlesItsLines) {
    openWindow("Tfrm_jxc_cg_rk_zhu");
    choose("combox_kid", "P01-华东");
    choose("combox_ckid", "一号仓");
    addLine("A001", 3, 12.5);
    ASSERT_EQ(line(0, "h_code"), "A001");
    ScriptedMessages script;
    with_modal<tl::docservices::ColumnLayoutDialog>([this] { run("Action_col_set"); },
                                                    [](tl::docservices::ColumnLayoutDialog& dialog) {
                                                        QTableWidget* table = dialog.table();
                                                        for (int row = 0; row < table->rowCount(); ++row)
                                                            if (table->item(row, 0)->text() == "h_code")
                                                                table->item(row, 1)->setText("货号");
                                                        dialog.findChild<QAction*>("ToolButton3")->trigger();
                                                    });
    EXPECT_EQ(script.texts(), QStringList{"设置成功。"}) << "no question: nothing is dropped";
    EXPECT_EQ(titleOf("h_code"), "货号");
    EXPECT_EQ(text("combox_kid"), "P01-华东");
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(line(0, "h_code"), "A001");
    EXPECT_EQ(line(0, "jy_h_sl").toDouble(), 3);
}

// The delivery window shows after the receipt's: the receipt's 模板 still lists the receipt's
// templates, and its 默认 marks one of them.
TEST_P(DocumentServices, TheTemplateChooserListsTheTemplatesOfTheWindowItWasOpenedFrom) {
    exec("insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_cg_rk', '入库小票', 'JXC_CG_RK.frf', 0)");
    openWindow("Tfrm_jxc_cg_rk_zhu");
    QWidget* delivery = tl::shell::open_registered_window("Tfrm_jxc_xs_ck_zhu", nullptr);
    ASSERT_NE(delivery, nullptr);
    ScriptedMessages script;
    script.answer(true);
    QStringList listed;
    with_modal<tl::docservices::Tfrm_sys_print_frf>(
        [this] { run("N10"); },
        [&](tl::docservices::Tfrm_sys_print_frf& chooser) {
            tl::db::Dataset* rows = chooser.findChild<tl::ui::DataGrid*>("DBGridEh1")->dataset();
            for (int row = 0; row < rows->recordCount(); ++row) listed << rows->value(row, "name").toString();
            rows->locate("name", "入库小票");
            chooser.Action_mrExecute();
        });
    EXPECT_EQ(listed, (QStringList{"采购入库单", "入库小票"}));
    EXPECT_EQ(scalar("select name from sys_print_frf where bit_mr=1 and yw_kind='jxc_cg_rk'").toString(), "入库小票");
    EXPECT_EQ(scalar("select name from sys_print_frf where bit_mr=1 and yw_kind='jxc_xs_ck'").toString(), "销售出库单");
    delivery->close();
}

}  // namespace

TL_ENGINES(DocumentServices);

}  // namespace tl::test
