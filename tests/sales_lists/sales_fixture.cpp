/*
 * Fills a fresh account set with master data and then drives sales and purchase documents through
 * their stored procedures, so tests work on rows the server wrote. A document takes shape in
 * order: number creates the header, saveLine reads the date and customer back from that header,
 * and approve or reverse then acts on the whole document. The calls share the connection adoc_main
 * and the signed-in outlet and user, and the window helpers share w.
 */
#include "sales_lists/sales_fixture.h"

#include "docengine/document_field_panel.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "sales/dm_jxc_xs.h"
#include "sales/register_sales.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/report_functions.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/shipped_files.h"

#include <QDateTime>

namespace tl::test {

namespace {

using tl::docengine::GoodsDocumentWindow;

QString now() { return QDateTime::currentDateTime().toString(tl::db::kDateTimeFormat); }

}  // namespace

void SalesTest::SetUp() {
    MasterDataTest::SetUp();
    // A skip raised in the base set-up only returns from that function, so it has to be checked
    // here before the database is used.
    if (IsSkipped()) return;
    // The pointer is not kept here; TearDown deletes the module through the global DM_JXC_XS.
    new tl::sales::TDM_JXC_XS(tl::shell::DM);
    tl::shell::register_report_functions();
    tl::sales::register_sales();
    for (const char* kind : {"bj", "yd", "ck", "th"}) {
        // The ini name is lower case and the report name upper case, which matters on
        // case-sensitive file systems: bj gives jxc_xs_bj_select.ini and JXC_XS_BJ_SELECT.frf.
        copy_beside_program(QString("set/jxc_xs_%1_select.ini").arg(kind));
        copy_beside_program(QString("rep/JXC_XS_%1_SELECT.frf").arg(QString(kind).toUpper()));
    }
    exec("insert into zl_ck (name, wid, bit_en) values ('一号仓库', 1, 1)");
    for (const auto& [code, name] : {std::pair{"C01", "华东商贸"}, {"C02", "华南百货"}})
        insertRow("zl_qy_kehu", {{"K_code", code}, {"K_name", name}, {"qyid", 1}});  // caption: code-name
    insertRow("zl_qy_gys", {{"K_code", "G01"}, {"K_name", "华东五金"}, {"qyid", 1}});
    // Inserts one employee per row of zl_bumen, so a department must already exist or saveLine
    // finds no 李四.
    exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) select 'Y01', ?, autoid, '李四' from zl_bumen",
         {tl::shell::cur_wid});
    exec("insert into zl_hp (h_code, h_name, h_xh, h_kindid, h_Pid, h_Jid, h_kmid) values "
         "('A1', '六角螺栓', 'M8', 1, 1, 1, 1), ('B1', '扳手', 'S-10', 1, 1, 1, 1)");
    tl::shell::load_default_attributes_and_warehouses();
}

// Undoes SetUp backwards: the window goes while the registry and the sales module still exist, and
// the base comes last.
void SalesTest::TearDown() {
    closeWindow();
    tl::shell::clear_window_registry();
    delete tl::sales::DM_JXC_XS;
    MasterDataTest::TearDown();
}

QString SalesTest::number(const QString& kind, const QString& partner, const QString& rq) {
    // The kind's prefix decides where the caption is looked up: jxc_cg_rk searches the suppliers,
    // jxc_xs_ck the customers.
    const QString table = kind.startsWith("jxc_cg") ? "zl_qy_gys" : "zl_qy_kehu";
    const QVariant id = scalar("select autoid from " + table + " where caption=?", {partner});
    return tl::db::call(*tl::shell::DM->adoc_main, kind + "_zhu_dh",
                        {id, rq.isEmpty() ? now() : rq, tl::shell::cur_wid, tl::shell::cur_uid, ""})
        .output("dh")
        .toString();
}

qint64 SalesTest::saveLine(const QString& kind, const QString& dh, const QVariantMap& fields) {
    const double quantity = fields.value("h_sl").toDouble();
    const double price = fields.value("h_dj").toDouble();
    // A given h_je is read here, not just merged later, because ht_je takes the amount too.
    // Without one, 5 at 20 gives 100.
    const double amount = fields.contains("h_je") ? fields.value("h_je").toDouble() : quantity * price;
    const tl::db::ResultSet header =
        tl::shell::DM->adoc_main->select("select rq, kid from " + kind + "_zhu where dh=?", {dh});
    const QString rq = tl::db::valueText(header.rows.value(0).value(0));
    QVariantMap values{{"dh", dh},
                       {"ckid", scalar("select autoid from zl_ck where name='一号仓库'")},
                       {"hid", scalar("select autoid from zl_hp where h_code='A1'")},
                       {"hkid", scalar("select autoid from zl_hk where name='无'")},
                       {"jy_hjid", scalar("select autoid from zl_h_jldw where name='个'")},
                       {"bmid", scalar("select autoid from zl_bumen where name='综合部'")},
                       {"sellid", scalar("select autoid from zl_yg where Y_name='李四'")},
                       {"tid", scalar("select autoid from zl_tv where t_name='无税'")},
                       {"h_dj", price},
                       {"zk_dj", price},
                       {"t_dj", price},
                       {"jy_h_dj", price},
                       {"jy_h_sl", quantity},
                       {"h_je", amount},
                       {"ht_je", amount},
                       {"zk_bl", 100},
                       {"jy_h_bv", 1},
                       {"bit_zp", "0"},
                       {"h_scrq", "2000-01-01"},
                       {"h_yxrq", "2000-01-01"},
                       {"rq", rq},
                       {"fk_rq", rq},
                       {"jh_rq", rq},
                       {"kid", header.rows.value(0).value(1)}};
    // Must follow the defaults, since inserting a map replaces the values of equal keys.
    values.insert(fields);
    QVariantList args;
    // Arguments are positional, so they follow the registered parameter order. A parameter found
    // under neither spelling gets an empty string, and a key matching no parameter is dropped
    // silently.
    for (const tl::db::ProcParam& p : tl::db::ProcRegistry::instance().find(kind + "_save")->params)
        args << values.value(p.name.toLower(), values.value(p.name, QVariant(QString())));
    const tl::db::ProcResult r = tl::db::call(*tl::shell::DM->adoc_main, kind + "_save", args);
    // The orderid is the first cell of the first result; an empty result yields 0.
    return r.results.value(0).rows.value(0).value(0).toLongLong();
}

void SalesTest::approve(const QString& kind, const QString& dh) {
    QVariantList args{dh, tl::shell::cur_uid, now()};
    // Some kinds' approval declares more than three parameters, and the extra argument is passed
    // as 0.
    if (tl::db::ProcRegistry::instance().find(kind + "_zhu_en")->params.size() > 3) args << 0;
    tl::db::call(*tl::shell::DM->adoc_main, kind + "_zhu_en", args);
}

void SalesTest::reverse(const QString& kind, const QString& dh) {
    tl::db::call(*tl::shell::DM->adoc_main, kind + "_zhu_en_f", {dh, tl::shell::cur_uid, now()});
}

void SalesTest::receive(double quantity) {
    // The supplier must be named, as the default partner is a customer. Each call makes a new
    // receipt, so receive(4) and then receive(1) leave 5 in stock.
    const QString dh = number("jxc_cg_rk", "G01-华东五金");
    saveLine("jxc_cg_rk", dh, {{"h_sl", quantity}, {"h_dj", 5}});
    approve("jxc_cg_rk", dh);
}

GoodsDocumentWindow* SalesTest::openDocument(const QString& kind, const QString& dh) {
    closeWindow();
    openWindow("Tfrm_" + kind + "_zhu");
    showDocument(dh);
    // With no saved document to supply a customer, C01 is entered in the header by hand.
    if (dh.isEmpty()) w->headerPanel()->setText("combox_kid", QStringLiteral("C01-华东商贸"));
    return w;
}

}  // namespace tl::test
