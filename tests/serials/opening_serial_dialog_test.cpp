#include "serials/opening_serial_dialog.h"
#include "masterdata/openings/opening_stock_list.h"
#include "masterdata_openstock/opening_stock_fixture.h"
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "serials/register_serials.h"
#include "serials/serial_dialog_steps.h"
#include "shell/dm.h"
#include "support/documents/document_driver.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"
#include "warehouse/dm_jxc_kc.h"
#include "warehouse/register_warehouse.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace tl::test {

using tl::serials::Tfrm_csh_kucun_xlh;

class OpeningSerialDialog : public OpeningStockWindows {
protected:
    void SetUp() override {
        OpeningStockWindows::SetUp();
        if (IsSkipped()) return;
        tl::serials::register_serials();
    }
    // S/N码 on the list's current row: `serials` typed into the rows from the first, 保存
    // pressed; the messages shown. `rows` checks the dialog's row count when not negative.
    QStringList typed(tl::masterdata::Tfrm_csh_kucun_zhu* list, const QStringList& serials, int rows = -1) {
        QStringList shown;
        with_modal<Tfrm_csh_kucun_xlh>([&] { list->actions()->action("Action_xlh")->trigger(); },
                                       [&](Tfrm_csh_kucun_xlh& d) {
                                           EXPECT_TRUE(d.findChild<QLabel*>("lb_h_sl")->text().startsWith("数量：2"));
                                           QAbstractItemModel* grid =
                                               d.findChild<tl::ui::DataGrid*>("DBGrid1")->model();
                                           if (rows >= 0) EXPECT_EQ(grid->rowCount(), rows);
                                           for (int r = 0; r < serials.size(); ++r)
                                               grid->setData(grid->index(r, 0), serials[r]);
                                           ScriptedMessages script;
                                           d.findChild<QPushButton*>("Button1")->click();
                                           shown = script.texts();
                                       });
        return shown;
    }
};

// S/N码 on a row of two teapots: two rows to fill; one typed warns that the count differs
// and books nothing; both typed are validated and booked into stock.
TEST_P(OpeningSerialDialog, TheRowsSerialsAreBookedOnceComplete) {
    saveRow(pot, mainStore, 2, 50);
    auto* list = openList();
    ASSERT_TRUE(list->query().locate("h_code", "P01"));
    EXPECT_EQ(typed(list, {"P-1"}, 2), QStringList({"保存成功", "S/N号数量不一致"}));
    EXPECT_EQ(scalar("select count(*) from jxc_kucun_xlh").toInt(), 0);
    EXPECT_EQ(typed(list, {"P-1", "P-2"}, 2), QStringList({"保存成功"}));
    EXPECT_EQ(scalar("select count(*) from jxc_kucun_xlh where sl = 1 and xlh in ('P-1', 'P-2')").toInt(), 2);
}

// After the close the row's S/N rows are closed with it: a save is refused with the server's
// reason, and the rows and their stock stay as they were.
TEST_P(OpeningSerialDialog, AClosedRowsSerialsStayAsTheyWere) {
    saveRow(pot, mainStore, 2, 50);
    auto* list = openList();
    ASSERT_TRUE(list->query().locate("h_code", "P01"));
    ASSERT_EQ(typed(list, {"P-1", "P-2"}), QStringList({"保存成功"}));
    tl::db::call(*tl::shell::DM->adoc_main, "jxc_jiezhang", {"2099-12-30 23:59:59"});
    EXPECT_EQ(typed(list, {"Q-1", "P-2"}), QStringList({"保存失败：本数据已经结帐，如要操作请进行反结帐。"}));
    const auto stored = [&](const QString& table) {
        return scalar("select count(*) from " + table + " where xlh in ('P-1', 'P-2')").toInt();
    };
    EXPECT_EQ(stored("jxc_kucun_csh_xlh"), 2);
    EXPECT_EQ(stored("jxc_kucun_xlh"), 2);
}

TL_ENGINES(OpeningSerialDialog);

// The opening stock's S/N numbers are what the documents after it take: a transfer of one
// teapot from 主仓 to 边仓 takes P-1, and refuses Q-9, which no row booked.
class OpeningSerialsMoved : public OpeningSerialDialog, public DocumentDriver {
protected:
    void SetUp() override {
        OpeningSerialDialog::SetUp();
        if (IsSkipped()) return;
        new tl::warehouse::TDM_JXC_KC(tl::shell::DM);
        tl::warehouse::register_warehouse();
        exec("insert into zl_qy_gys (K_code, K_name, caption, qyid) values ('G01', '茶园', '茶园', 1)");
        exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) select 'Y01', 1, autoid, '李四' from zl_bumen");
    }
    void TearDown() override {
        closeWindow();
        OpeningSerialDialog::TearDown();
    }
};

TEST_P(OpeningSerialsMoved, ATransferTakesTheSerialsTheOpeningBooked) {
    saveRow(pot, mainStore, 2, 50);
    auto* list = openList();
    ASSERT_TRUE(list->query().locate("h_code", "P01"));
    ASSERT_EQ(typed(list, {"P-1", "P-2"}), QStringList({"保存成功"}));
    list->close();

    openWindow("Tfrm_jxc_kc_db_zhu");
    choose("combox_ckid", "主仓");
    choose("combox_hkid", "无");
    choose("combox_kid", scalar("select caption from zl_qy_gys").toString());
    choose("combox_ckid_m", "边仓");
    choose("combox_hkid_m", "无");
    addLine("P01", 1, 0);
    ASSERT_EQ(save(), "保存成功");
    serial_steps::enterSerials(*this, {"Q-9"});
    {
        ScriptedMessages script;
        run("Action_en");
        EXPECT_EQ(script.texts().join('|'), "S/N库存数量不足或s/n不对:【" + text("edit_dh") + "->P01】");
        EXPECT_EQ(w->doc_bit_en, 0);
    }
    serial_steps::enterSerials(*this, {"P-1"});
    approve();
    ASSERT_EQ(w->doc_bit_en, 1) << w->statusText().toStdString();
    EXPECT_EQ(scalar("select C.name from jxc_kucun_xlh X join zl_ck C on C.autoid = X.ckid where X.xlh = 'P-1' "
                     "group by C.name having sum(X.sl) > 0")
                  .toString(),
              "边仓");
    EXPECT_EQ(scalar("select sum(sl) from jxc_kucun_xlh where xlh = 'P-2' and ckid = ?", {mainStore}).toDouble(), 1);
}

TL_ENGINES(OpeningSerialsMoved);

}  // namespace tl::test
