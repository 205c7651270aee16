/*
 * Builds purchase orders directly in the tables and drives the receipt window through the picker,
 * so tests can set up a source quickly and still exercise the real take-over. Orders go in by SQL
 * before the picker is opened; receipts then go through the window's own actions, which need a
 * receipt window already open. Modal pickers are handled in a callback that runs while the opening
 * action is still blocked.
 */
#include "purchasing_pickcash/pickcash_fixture.h"

#include "docpick/source_picker.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "purchasing/purchase_cash.h"
#include "purchasing/purchase_pickers.h"
#include "shell/sign_in_context.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>

namespace tl::test {

void PickCashTest::SetUp() {
    ReceiptTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be checked again
    // here.
    if (IsSkipped()) return;
    tl::purchasing::register_purchase_pickers();
    tl::purchasing::register_purchase_cash_dialogs();
}

QString PickCashTest::order(const QString& dh, double quantity, const QString& supplier) {
    const QString today = QDate::currentDate().toString(Qt::ISODate) + " 08:00:00";
    // The supplier is found by its exact caption; one that matches nothing selects no row, leaving
    // the order without a header.
    exec("insert into jxc_cg_yd_zhu (dh, rq, kid, wid, uid, h_je, ys_je) "
         "select ?, ?, autoid, ?, ?, ?, ? from zl_qy_gys where caption=?",
         {dh, today, tl::shell::cur_wid, tl::shell::cur_uid, 2 * quantity, 2 * quantity, supplier});
    // Ratio 1 makes both quantities equal, and 7 is the line number a receipt carries back as
    // orderid1. Nothing narrows Y, so the order gets one line per row of zl_yg.
    exec("insert into jxc_cg_yd_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, jy_h_bv, jy_h_sl, "
         "jy_h_dj, h_sl, h_dj, zk_dj, h_je, HT_je) "
         "select ?, 7, H.autoid, H.h_Jid, K.autoid, C.autoid, Y.y_bid, Y.autoid, 1, ?, 2, ?, 2, 2, ?, ? "
         "from zl_hp H, zl_hk K, zl_ck C, zl_yg Y where H.h_code='A1' and K.name='无' and C.name='一号仓库'",
         {dh, quantity, quantity, 2 * quantity, 2 * quantity});
    return dh;
}

QMap<QString, double> PickCashTest::offered() {
    QMap<QString, double> open;
    with_modal<tl::docpick::SourcePicker>([this] { run("Action_lk_dh"); },
                                          [&open](tl::docpick::SourcePicker& picker) {
                                              auto* documents = picker.findChild<tl::ui::DataGrid*>("DBGridEh_zhu")->dataset();
                                              auto* lines = picker.findChild<tl::ui::DataGrid*>("DBGridEh_mx")->dataset();
                                              for (int row = 0; row < documents->recordCount(); ++row) {
                                                  documents->moveTo(row);
                                                  // Moving the cursor does not reload the lines;
                                                  // without this call the sum would be of another
                                                  // document's lines.
                                                  picker.Action_mx_selectExecute();
                                                  double outstanding = 0;
                                                  lines->forEachRow(
                                                      [&] { outstanding += lines->field("h_sl").asDouble(); });
                                                  open.insert(documents->value(row, "dh").toString(), outstanding);
                                              }
                                          });
    return open;
}

// The quantity is in the line's own unit: 1.5 on a box of 12 books 18 pieces. The header is filled
// first because the picker opens filtered by its supplier.
QString PickCashTest::receiveFromOrder(double quantity) {
    run("Action_add");
    fillHeader();
    with_modal<tl::docpick::SourcePicker>([this] { run("Action_lk_dh"); },
                                          [](tl::docpick::SourcePicker& picker) {
                                              picker.actions()->action("Action_ok")->trigger();
                                          });
    setLine("jy_h_sl", quantity);
    w->Action_mouse_clickExecute();
    EXPECT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
    return text("edit_dh");
}

QString PickCashTest::receiptOf100() {
    fillHeader();
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    setLine("jy_h_sl", 10);
    setLine("jy_h_dj", 10);
    w->Action_mouse_clickExecute();
    EXPECT_EQ(save(), "保存成功");
    return text("edit_dh");
}

// Searches nested children too, and gives null when no line edit has that name.
QLineEdit* PickCashTest::edit(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(name); }

}  // namespace tl::test
