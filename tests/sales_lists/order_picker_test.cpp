// 销售订单选择 over deliveries written through their own procedures: "未出库" offers an
// order while some line has not been delivered in full, and a reversed delivery gives
// its quantity back.
#include "docpick/source_picker.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "sales_lists/sales_fixture.h"
#include "shell/window_openers.h"
#include "support/modal_dialog.h"

#include <QCheckBox>
#include <QMap>

namespace tl::test {

class OrderPicker : public SalesTest {
protected:
    // What the picker offers the delivery window: each order's number and the quantity its
    // lines have not yet passed on (the lines grid shows what is outstanding), with "未出库"
    // as it opens or unticked.
    QMap<QString, double> offered(bool openLinesOnly = true) {
        QMap<QString, double> open;
        with_modal<tl::docpick::SourcePicker>(
            [this] { tl::shell::open_registered_window("Tfrm_jxc_xs_ck_yddh", w); },
            [&](tl::docpick::SourcePicker& picker) {
                EXPECT_EQ(picker.windowTitle(), "销售订单选择");
                auto* openLines = picker.findChild<QCheckBox*>("CheckBox1");
                EXPECT_EQ(openLines->text(), "未出库");
                EXPECT_TRUE(openLines->isChecked());
                openLines->setChecked(openLinesOnly);
                picker.Action_selectExecute();
                tl::db::Dataset* documents = picker.findChild<tl::ui::DataGrid*>("DBGridEh_zhu")->dataset();
                tl::db::Dataset* lines = picker.findChild<tl::ui::DataGrid*>("DBGridEh_mx")->dataset();
                for (int row = 0; row < documents->recordCount(); ++row) {
                    documents->moveTo(row);
                    picker.Action_mx_selectExecute();
                    double outstanding = 0;
                    lines->forEachRow([&] { outstanding += lines->field("h_sl").asDouble(); });
                    open.insert(documents->value(row, "dh").toString(), outstanding);
                }
            });
        return open;
    }

    // An approved delivery of `quantity` taken over from the order's line.
    QString deliver(const QString& order, qint64 orderLine, double quantity) {
        const QString dh = number("jxc_xs_ck");
        saveLine("jxc_xs_ck", dh,
                 {{"h_sl", quantity}, {"h_dj", 20}, {"old_dh", order}, {"old_sl", 10}, {"orderid1", orderLine}});
        approve("jxc_xs_ck", dh);
        return dh;
    }
};

TEST_P(OrderPicker, AnOrderStaysOutstandingUntilDeliveredInFull) {
    receive(20);
    const QString order = number("jxc_xs_yd");
    const qint64 orderLine = saveLine("jxc_xs_yd", order, {{"h_sl", 10}, {"h_dj", 20}});
    openDocument("jxc_xs_ck");

    deliver(order, orderLine, 6);
    EXPECT_EQ(offered(), (QMap<QString, double>{{order, 4}}));

    const QString second = deliver(order, orderLine, 4);
    EXPECT_TRUE(offered().isEmpty());
    EXPECT_EQ(offered(false), (QMap<QString, double>{{order, 0}})) << "unticked, delivered orders are listed too";

    reverse("jxc_xs_ck", second);
    EXPECT_EQ(offered(), (QMap<QString, double>{{order, 4}}));
}

TL_ENGINES(OrderPicker);

}  // namespace tl::test
