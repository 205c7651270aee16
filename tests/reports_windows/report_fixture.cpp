/*
 * Signs in, registers the windows and data modules and writes five sales deliveries, so that a
 * report window opened by a test has known rows to show. Each delivery is a header row and its
 * goods lines, tied together by dh; the outlets, customers, employees and goods they name are
 * looked up by name or code and so go in first. open() keeps the window it opened in the shared
 * `window` member, which set() and shownLines() then work on, so a test calls it before them.
 * TearDown closes the windows and empties the registry while the signed-in base is still up.
 */
#include "reports_windows/report_fixture.h"

#include "client/register_client.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "reports/report_windows.h"
#include "shell/data_modules.h"
#include "shell/window_openers.h"
#include "support/shipped_files.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace tl::test {

namespace {

// The busy picture, and every template and layout shipped beside the test program: a
// report's files are named as its definition says, after no pattern of their own.
void copy_report_files() {
    // Both folders are listed one level deep, and one that does not exist lists as empty, so
    // nothing is copied from it and no failure is raised here.
    copy_beside_program("pic/load.jpg");
    for (const char* folder : {"rep", "set"})
        for (const QString& file : QDir(QCoreApplication::applicationDirPath() + "/" + folder).entryList(QDir::Files))
            copy_beside_program(QString(folder) + "/" + file);
}

// The space that ends the format parts day from time: 31 January 2026 with "09:00:00" gives
// "2026-01-31 09:00:00".
QString at(const QDate& day, const char* time) { return day.toString("yyyy-MM-dd ") + time; }

}  // namespace

void ReportTest::SetUp() {
    SignedInTest::SetUp();
    // A skip in the base only leaves the base's own SetUp, so it is asked for here before anything
    // is created or written.
    if (IsSkipped()) return;
    // Every window and data module as the program registers and creates them, so that each
    // report window finds its query whatever folder's module holds it.
    tl::client::register_client();
    tl::shell::create_data_modules(tl::shell::DM);
    copy_report_files();
    addDeliveries();
}

void ReportTest::TearDown() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    // A deletion posted by a closing window would wait for an event loop, and none runs between
    // tests; sending the posted deletions now ends those windows before the registry and the base
    // go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tl::shell::clear_window_registry();
    SignedInTest::TearDown();
}

void ReportTest::trigger(QWidget* window, const char* action) {
    // The assertion returns from this helper only: a missing action fails the test, but the
    // caller's next lines still run.
    auto* a = window->findChild<QAction*>(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
}

void ReportTest::addDeliveries() {
    // 东区店 hangs under parent 1, 南区店 has parent 0 and stands outside that branch, which is what
    // keeps XC0003 out of sight from 总部.
    exec("insert into csys_wd (id, pid, code, name, caption, bit_en) values (2, 1, '1001001', '东区店', '1001001-东区店', 1)");
    exec("insert into csys_wd (id, pid, code, name, caption, bit_en) values (3, 0, '1002', '南区店', '1002-南区店', 1)");
    exec("insert into zl_h_kind (pid, code, name, bit_en) values (1, '1001001', '工具', 1)");
    exec("insert into zl_qy (pid, code, name, bit_gys, bit_en) values (2, '1002001', '批发客户', 0, 1)");
    for (const char* store : {"一号仓库", "二号仓库"}) insertRow("zl_ck", {{"name", store}, {"wid", 1}, {"bit_en", 1}});
    insertRow("zl_qy_kehu", {{"K_code", "C01"}, {"K_name", "华东商贸"}, {"H_code", "VIP01"},
                             {"qyid", scalar("select autoid from zl_qy where name='客户'")}});
    // The class 批发客户 is inserted above and must be there by now, as its key is read back by name.
    insertRow("zl_qy_kehu", {{"K_code", "C02"}, {"K_name", "华南百货"},
                             {"qyid", scalar("select autoid from zl_qy where name='批发客户'")}});
    // The select writes one employee for each row of zl_bumen: with no department there would be
    // none, with two each name would stand twice.
    for (const auto& [code, name] : {std::pair{"Y01", "李四"}, {"Y02", "赵六"}})
        exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) select ?, 1, autoid, ? from zl_bumen", {code, name});
    exec("insert into zl_hp (h_code, h_name, h_xh, h_kindid, h_Pid, h_Jid, h_kmid) values ('A1', '六角螺栓', 'M8', 1, 1, 1, 1)");
    exec(
        "insert into zl_hp (h_code, h_name, h_xh, h_tm, h_kindid, h_Pid, h_Jid, h_kmid) "
        "select 'B1', '扳手', 'S-10', '6901234567890', autoid, 1, 1, 1 from zl_h_kind where code='1001001'");

    // Today's approved deliveries seen from 总部 are XC0001 and XC0002: 2 + 1 + 5 = 8 pieces and 20
    // + 30 + 50 = 100 before tax. The other three each miss by one condition only, the outlet, the
    // day or the approval, so a filter that lets one through shows it by its number.
    addDelivery("XC0001", at(today, "09:00:00"), "总部", "华东商贸",
                {{"lxr", "张三"}, {"tel", "021-5555"}, {"fp_no", "FP-1"}, {"zhaiyao", "月初"}});
    addLine("XC0001", 1, "A1", 2, 10, "一号仓库", "李四");
    addLine("XC0001", 2, "B1", 1, 30, "二号仓库", "赵六", "加急");
    addDelivery("XC0002", at(today, "15:00:00"), "东区店", "华南百货", {{"lxr", "王五"}, {"tel", "020-8888"}});
    addLine("XC0002", 1, "A1", 5, 10, "一号仓库", "赵六");
    addDelivery("XC0003", at(today, "12:00:00"), "南区店", "华东商贸", {{"lxr", "王五"}});
    addLine("XC0003", 1, "A1", 7, 10, "一号仓库", "李四");
    addDelivery("XC0004", at(today.addDays(-1), "15:00:00"), "总部", "华东商贸", {{"lxr", "李明"}});
    addLine("XC0004", 1, "A1", 1, 10, "一号仓库", "李四");
    addDelivery("XC0005", at(today, "10:00:00"), "总部", "华东商贸", {{"bit_en", 0}});
    addLine("XC0005", 1, "A1", 9, 10, "一号仓库", "李四");
}

void ReportTest::addDelivery(const QString& dh, const QString& rq, const QString& outlet, const QString& customer,
                             const QVariantMap& header) {
    QVariantMap row{{"dh", dh},
                    {"rq", rq},
                    {"uid", 0},
                    {"bit_en", 1},
                    {"yw_kind", "销售出库"},
                    {"wid", scalar("select autoid from csys_wd where name=?", {outlet})},
                    {"kid", scalar("select autoid from zl_qy_kehu where K_name=?", {customer})}};
    // Inserted last, the caller's fields replace defaults of the same name; XC0005 becomes
    // unapproved this way, its bit_en 0 taking the place of 1.
    row.insert(header);
    insertRow("jxc_xs_ck_zhu", row);
}

void ReportTest::addLine(const QString& dh, int orderid, const QString& goods, double qty, double price,
                         const QString& store, const QString& employee, const QString& memo) {
    // The amount before tax carries the other two: 1 piece at 30 gives 30, tax 5.1 and 35.1 in
    // all.
    const double amount = qty * price;
    QVariantMap line = goodsLineKeys(goods, store, employee);
    line.insert({{"dh", dh},
                 {"orderid", orderid},
                 {"jy_h_sl", qty},
                 {"h_sl", qty},
                 {"h_dj", price},
                 {"h_je", amount},
                 {"T_lv", 0.17},
                 {"t_je", amount * 0.17},
                 {"HT_je", amount * 1.17},
                 {"h_memo", memo}});
    insertRow("jxc_xs_ck_mx", line);
}

tl::reports::ReportWindow* ReportTest::open(const QString& windowClass) {
    // Opening and finding are two steps: the registry opens the window by class name, then the
    // report windows are asked for the one of that class. Tests check the result against null
    // before using it.
    tl::shell::open_registered_window(windowClass, nullptr);
    window = tl::reports::report_window(windowClass);
    return window;
}

void ReportTest::set(const char* control, const QString& text) { tl::test::set_control(window, control, text); }

QStringList ReportTest::shownLines() const {
    const tl::db::Dataset* rows = window->grid()->dataset();
    QStringList lines;
    // A grid without an open dataset gives the same empty list as a query that found no rows;
    // tests that must tell them apart look at lastOutcome() too.
    if (!rows || !rows->isOpen()) return lines;
    for (int r = 0; r < rows->recordCount(); ++r)
        lines << rows->value(r, "dh").toString() + ' ' + rows->value(r, "h_code").toString();
    return lines;
}

}  // namespace tl::test
