/*
 * Seeds purchase receipts, opens the receipt list over them and gives tests the means to fill its
 * filters and read its rows. SetUp makes the purchasing module, registers its windows and seeds
 * the tables; openReceiptList then goes through the receipt window and keeps the list in `list`.
 * The filter and row helpers dereference `list`, so they need that call first. TearDown disposes
 * of the windows before the data module they were opened over.
 */
#include "doclist_lists/list_fixture.h"

#include "doclist/document_lists.h"
#include "platform/db/dataset.h"
#include "platform/os/program_dir.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "purchasing/dm_jxc_cg.h"
#include "purchasing/purchase_lists.h"
#include "purchasing/purchase_receipt_window.h"
#include "shell/contexts.h"
#include "shell/report_functions.h"
#include "shell/window_openers.h"
#include "support/shipped_files.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace tl::test {

namespace {

// The format's trailing blank separates the parts: 2026-03-01 with "09:00:00" gives "2026-03-01
// 09:00:00".
QString at(const QDate& day, const char* time) { return day.toString("yyyy-MM-dd ") + time; }

}  // namespace

void ListTest::SetUp() {
    MasterDataTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be tested again
    // before anything is seeded.
    if (IsSkipped()) return;
    // The pointer is not kept here; TearDown deletes the module through DM_JXC_CG.
    new tl::purchasing::TDM_JXC_CG(tl::shell::DM);
    tl::shell::register_report_functions();
    tl::purchasing::register_purchase_receipt_window();
    tl::purchasing::register_purchase_lists();
    for (const char* file :
         {"rep/JXC_CG_RK.frf", "set/jxc_cg_rk.ini", "rep/JXC_CG_RK_SELECT.frf", "set/jxc_cg_rk_select.ini"})
        copy_beside_program(file);
    addDocuments();
    // Follows addDocuments so that the load finds the outlets and warehouses inserted there.
    tl::shell::load_default_attributes_and_warehouses();
}

void ListTest::TearDown() {
    if (tl::purchasing::frm_jxc_cg_rk_zhu) {
        // Answers yes should the close ask something, so that no question waits for an operator.
        tl::ui::MessageScript discard;
        discard.answer(true);
        tl::purchasing::frm_jxc_cg_rk_zhu->close();
    }
    // Objects released with deleteLater would otherwise wait for an event loop; they are destroyed
    // here while the data module still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tl::shell::clear_window_registry();
    delete tl::purchasing::DM_JXC_CG;
    MasterDataTest::TearDown();
}

// Outlets, suppliers, employees and goods go in before the receipts, because addReceipt and
// addLine look them up by name or code.
void ListTest::addDocuments() {
    exec(
        "insert into csys_wd (id, pid, code, name, caption, bit_en) values (2, 1, '1001001', '东区店', "
        "'1001001-东区店', 1)");
    exec(
        "insert into csys_wd (id, pid, code, name, caption, bit_en) values (3, 0, '1002', '南区店', '1002-南区店', 1)");
    exec(
        "insert into csys_user (usercode, username, password, wid, roleid, bit_en) values ('u2', '王审核', 'x', 1, 1, "
        "1)");
    for (const char* store : {"一号仓库", "二号仓库"}) insertRow("zl_ck", {{"name", store}, {"wid", 1}, {"bit_en", 1}});
    for (const auto& [code, name] : {std::pair{"G01", "华东五金"}, {"G02", "华南电器"}})
        insertRow("zl_qy_gys", {{"K_code", code}, {"K_name", name}, {"qyid", 1}});  // caption: code-name
    // The insert selects from zl_bumen, so it adds one employee per department row and takes y_bid
    // from it.
    for (const auto& [code, name] : {std::pair{"Y01", "李四"}, {"Y02", "赵六"}})
        exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) select ?, 1, autoid, ? from zl_bumen", {code, name});
    exec(
        "insert into zl_hp (h_code, h_name, h_xh, h_kindid, h_Pid, h_Jid, h_kmid) values ('A1', '六角螺栓', 'M8', 1, "
        "1, 1, 1)");
    exec(
        "insert into zl_hp (h_code, h_name, h_xh, h_tm, h_kindid, h_Pid, h_Jid, h_kmid) "
        "values ('B1', '扳手', 'S-10', '6901234567890', 1, 1, 1, 1)");

    const QDate yesterday = today.addDays(-1);
    addReceipt("CR0001", at(today, "09:00:00"), "总部", "华东五金",
               {{"lxr", "张三"},
                {"tel", "021-5555"},
                {"fp_no", "FP-778"},
                {"zhaiyao", "月初补货"},
                {"h_je", 100},
                {"t_je", 17},
                {"ys_je", 117},
                {"bit_en", 1}});
    exec("update jxc_cg_rk_zhu set shid=(select autoid from csys_user where usercode='u2') where dh='CR0001'");
    addLine("CR0001", 1, "A1", "一号仓库", "李四");
    // The same goods and memo on two lines would show CR0001 twice if the list joined its lines
    // instead of testing for their existence.
    addLine("CR0001", 2, "B1", "一号仓库", "李四", "加急");
    addLine("CR0001", 3, "B1", "一号仓库", "李四", "加急");
    // The last second of the day still belongs to today's list, and the % in zhaiyao must be
    // matched as a plain character.
    addReceipt("CR0002", at(today, "23:59:59"), "东区店", "华南电器",
               {{"lxr", "王 五"},
                {"tel", "020-8888"},
                {"zhaiyao", "折扣100%"},
                {"h_je", 200},
                {"t_je", 34},
                {"zk_je", 10},
                {"ys_je", 224}});
    addLine("CR0002", 1, "A1", "二号仓库", "赵六");
    addReceipt("CR0003", at(today, "12:00:00"), "南区店", "华东五金", {{"h_je", 70}, {"ys_je", 70}});
    addReceipt("CR0004", at(yesterday, "15:00:00"), "总部", "华南电器",
               {{"lxr", "O'Brien"}, {"zhaiyao", "退回"}, {"h_je", 50}, {"ys_je", 50}});
    addReceipt("CR0005", at(today, "10:00:00"), "总部", "华东五金", {{"lxr", "李明"}, {"h_je", 30}, {"ys_je", 30}});
}

// Names become ids through lookups, and the keys set here replace equal ones in `header`. Amounts
// are stored as given, not summed from lines: CR0002 has 200 + 34 - 10 = 224.
void ListTest::addReceipt(const QString& dh, const QString& rq, const QString& outlet, const QString& supplier,
                          const QVariantMap& header) {
    QVariantMap row = header;
    row.insert({{"dh", dh},
                {"rq", rq},
                {"uid", 0},
                {"yw_kind", "采购入库"},
                {"wid", scalar("select autoid from csys_wd where name=?", {outlet})},
                {"kid", scalar("select autoid from zl_qy_gys where K_name=?", {supplier})}});
    insertRow("jxc_cg_rk_zhu", row);
}

void ListTest::addLine(const QString& dh, int orderid, const QString& goods, const QString& store,
                       const QString& employee, const QString& memo) {
    QVariantMap line = goodsLineKeys(goods, store, employee);
    line.insert({{"dh", dh},
                 {"orderid", orderid},
                 {"jy_h_sl", 1},
                 {"h_sl", 1},
                 {"h_memo", memo}});
    insertRow("jxc_cg_rk_mx", line);
}

tl::doclist::DocumentListWindow* ListTest::openReceiptList() {
    tl::shell::open_registered_window("Tfrm_jxc_cg_rk_zhu", nullptr);
    trigger(tl::purchasing::frm_jxc_cg_rk_zhu, "Action_select");
    list = tl::doclist::document_list("Tfrm_jxc_cg_rk_select");
    return list;
}

// Combo boxes are tried before line edits. The text alone changes; the rows stay until
// Action_select runs. A failed assertion leaves this helper, not the calling test.
void ListTest::setFilter(const char* control, const QString& text) {
    if (auto* box = list->findChild<QComboBox*>(control)) return box->setEditText(text);
    auto* edit = list->findChild<QLineEdit*>(control);
    ASSERT_NE(edit, nullptr) << control;
    edit->setText(text);
}

QString ListTest::filterText(const char* control) const {
    if (auto* box = list->findChild<QComboBox*>(control)) return box->currentText();
    auto* edit = list->findChild<QLineEdit*>(control);
    return edit ? edit->text() : QString();
}

// Reads the grid's dataset, so a long list yields just the rows fetched so far.
QStringList ListTest::shownNumbers() const {
    const tl::db::Dataset& rows = *list->grid()->dataset();
    QStringList numbers;
    for (int r = 0; r < rows.recordCount(); ++r) numbers << rows.value(r, "dh").toString();
    return numbers;
}

}  // namespace tl::test
