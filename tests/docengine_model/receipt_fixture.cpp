/*
 * Seeds the goods, partner, warehouse and employee rows a purchase receipt needs, then puts a
 * DocumentModel over a lines dataset so that tests can fill one in. SetUp signs in first, inserts
 * the rows, loads the defaults and builds the model last. addLine changes a copy of the current
 * line and writes it back, and tests read the result through lineText or scalar.
 */
#include "docengine_model/receipt_fixture.h"

#include "docengine/line_dataset.h"
#include "purchasing/purchase_receipt_kind.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"

namespace tl::test {

using tl::docengine::DocumentModel;
using tl::docengine::LineFields;

void ReceiptTest::SetUp() {
    SignedInTest::SetUp();
    // A skip in the base SetUp only ends that function, so this one must stop itself; lines and
    // model then stay null.
    if (IsSkipped()) return;
    const QString wid = tl::shell::cur_wid;
    exec("insert into zl_qy_gys (K_code, K_name, caption, qyid, K_lxr, K_tel, K_shouji, bit_en) "
         "values ('G01', '供应商甲', ?, 1, '李四', '0571-1', '139', 1)",
         {kSupplier});
    exec("insert into zl_qy_gys (K_code, K_name, caption, qyid, bit_en) values ('G02', '供应商乙', 'G02-供应商乙', 1, 1)");
    exec("insert into zl_ck (name, bit_en) values (?, 1)", {kWarehouse});
    exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name, bit_en) values ('Y1', ?, 1, ?, 1)", {wid, kEmployee});
    exec("insert into zl_h_jldw (name, bit_en) values ('箱', 1)");
    // A01: base unit 个 and a purchase unit 箱 of 12; B01: only its base unit.
    for (const char* code : {"A01", "B01"})
        exec("insert into zl_hp (h_code, h_name, h_xh, h_kindid, h_Pid, h_Jid, h_kmid, h_jia_cg_can, bit_en) "
             "values (?, ?, 'X1', 1, 1, 1, 1, 4.5, 1)",
             {code, QString("货品") + code});
    // Both autoids are looked up here, so this must follow the inserts of A01 and 箱; if either
    // were absent it would insert nothing.
    exec("insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg) "
         "select H.autoid, J.autoid, 12, '固定比例', 1, 1 from zl_hp H, zl_h_jldw J where H.h_code='A01' and J.name='箱'");
    // the purchase defaults of new lines: attribute 无 and this warehouse
    exec("update zl_hk set bit_cg=1 where name='无'");
    exec("update zl_ck set bit_cg=1 where name=?", {kWarehouse});
    // Runs after the two updates so that the flags they set are there to be loaded.
    tl::shell::load_default_attributes_and_warehouses();
    lines = std::make_unique<tl::db::Dataset>(tl::shell::DM->adoc_main);
    lines->setBatchOptimistic(true);
    model = std::make_unique<DocumentModel>(tl::purchasing::purchase_receipt_kind(), *tl::shell::DM->adoc_main, *lines);
    model->show();
}

void ReceiptTest::TearDown() {
    // The model works on *lines, so it goes before the dataset.
    model.reset();
    lines.reset();
    SignedInTest::TearDown();
}

QVariant ReceiptTest::scalar(const QString& sql, const QVariantList& params) {
    return tl::shell::DM->adoc_main->scalar(sql, params);
}

void ReceiptTest::exec(const QString& sql, const QVariantList& params) { tl::shell::DM->adoc_main->exec(sql, params); }

void ReceiptTest::fillHeader() {
    model->header().set("kid", kSupplier);
    model->header().set("ckid", kWarehouse);
}

void ReceiptTest::addLine(const QString& code, double qty, double price) {
    lines->append();
    LineFields line = tl::docengine::read_line(*lines);
    model->startLine(line);
    model->applyPick(line, {code, "货品" + code, "X1", "4.5"}, model->lineDefaults(code));
    // Set after the pick, so the typed figures stand whatever the pick filled in.
    line.set("jy_h_sl", qty);
    line.set("jy_h_dj", price);
    model->recalculate(line);  // as Enter in the price column does
    tl::docengine::write_line(*lines, line);
    lines->post();
}

QString ReceiptTest::lineText(int row, const QString& field) {
    // This moves the dataset's current row, and rows count from 0.
    lines->moveTo(row);
    return lines->field(field).asString();
}

}  // namespace tl::test
