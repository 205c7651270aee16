#include "purchasing_receipt/receipt_fixture.h"

#include "docengine/document_field_panel.h"
#include "platform/db/dataset.h"
#include "platform/os/program_dir.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "platform_report/report_fixture.h"
#include "purchasing/dm_jxc_cg.h"
#include "purchasing/register_purchasing.h"
#include "shell/contexts.h"
#include "shell/report_functions.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/shipped_files.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace tl::test {

void ReceiptTest::SetUp() {
    MasterDataTest::SetUp();
    if (IsSkipped()) return;
    new tl::purchasing::TDM_JXC_CG(tl::shell::DM);
    tl::shell::register_report_functions();
    tl::purchasing::register_purchasing();
    for (const char* file : {"rep/JXC_CG_RK.frf", "rep/jxc_cg_yd.frf", "rep/JXC_CG_TH.frf", "set/jxc_cg_rk.ini",
                             "set/jxc_cg_yd.ini", "set/jxc_cg_th.ini"})
        copy_beside_program(file);
    exec("insert into zl_ck (name, wid, bit_en) values ('一号仓库', 1, 1)");
    exec("insert into zl_qy_gys (K_code, K_name, caption, qyid, K_lxr, K_tel, K_shouji, K_dizhi) "
         "values ('G01', '华东五金', '华东五金', 1, '张三', '021-5555', '13900000000', '上海市江边路1号')");
    exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) select 'Y01', ?, autoid, '李四' from zl_bumen",
         {tl::shell::cur_wid});
    exec("insert into zl_tv (t_name, t_lv, bit_ru, bit_moren, bit_en, wid) values ('增值税17%', 0.17, 1, 0, 1, 1)");
    exec("insert into zl_h_jldw (name, bit_en) values ('箱', 1)");
    for (const auto& [code, name] : {std::pair{"A1", "六角螺栓"}, {"A2", "平垫圈"}, {"B1", "扳手"}})
        exec("insert into zl_hp (h_code, h_name, h_xh, h_kindid, h_Pid, h_Jid, h_kmid, h_jia_cg_can) "
             "values (?, ?, 'M8', 1, 1, 1, 1, 2.5)",
             {code, name});
    exec("insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg) select H.autoid, J.autoid, 12, '固定比例', 1, 1 "
         "from zl_hp H, zl_h_jldw J where H.h_code='A1' and J.name='箱'");
    exec("update zl_hk set bit_cg=1 where name='无'");  // the attribute of new purchase lines
    tl::shell::load_default_attributes_and_warehouses();
}

void ReceiptTest::TearDown() {
    closeWindow();
    tl::shell::clear_window_registry();
    delete tl::purchasing::DM_JXC_CG;
    MasterDataTest::TearDown();
}

tl::docengine::GoodsDocumentWindow* ReceiptTest::openWindow(const QString& windowClass) {
    w = qobject_cast<tl::docengine::GoodsDocumentWindow*>(tl::shell::open_registered_window(windowClass, nullptr));
    return w;
}

void ReceiptTest::closeWindow() {
    if (w) {
        tl::ui::MessageScript discard;  // unsaved lines go without a word
        discard.answer(true);
        w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ReceiptTest::choose(const char* combo, const QString& value) {
    auto* c = w->findChild<QComboBox*>(combo);
    ASSERT_NE(c, nullptr) << combo;
    c->setEditText(value);
}

QString ReceiptTest::text(const char* control) const {
    if (auto* c = w->findChild<QComboBox*>(control)) return c->currentText();
    auto* e = w->findChild<QLineEdit*>(control);
    return e ? e->text() : QString();
}

void ReceiptTest::typeAndEnter(const QString& field, const QString& value) {
    tl::ui::DataGrid* grid = w->grid();
    const QModelIndex cell = grid->model()->index(grid->dataset()->recNo(), w->columnOf(field));
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    editor->setText(value);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void ReceiptTest::enterIn(const QString& field) {
    tl::ui::DataGrid* grid = w->grid();
    grid->setCurrentColumn(w->columnOf(field));
    QTest::keyClick(grid, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void ReceiptTest::setLine(const QString& field, const QVariant& value) {
    tl::db::Dataset& lines = *w->grid()->dataset();
    if (lines.state() == tl::db::Dataset::State::Browse) lines.edit();
    lines.setValue(field, value);
}

QString ReceiptTest::currentField() const { return w->grid()->column(w->grid()->currentColumn()).fieldName; }

QString ReceiptTest::line(int row, const QString& field) const {
    return w->grid()->dataset()->value(row, field).toString();
}

void ReceiptTest::fillHeader() {
    choose("combox_kid", "G01-华东五金");  // captions are code-name
    choose("combox_ckid", "一号仓库");
}

QString ReceiptTest::printedText(const QString& name) {
    return tl::report::test::printed_text(name, [this] {
        tl::ui::MessageScript quiet;
        trigger(w, "Action_print");
    });
}

double ReceiptTest::stock(const QString& code) {
    return scalar("select coalesce(sum(kc_sl), 0) from vjxc_kucun_zhu where h_code=?", {code}).toDouble();
}

}  // namespace tl::test
