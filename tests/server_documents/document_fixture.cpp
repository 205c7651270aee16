#include "document_fixture.h"

#include "platform/db/value_text.h"
#include "server/account_sets.h"

using tl::db::call;

namespace tl::test {

void DocumentTest::SetUp() {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    tl::server::register_procedures();
    tl::server::apply_account_set_schema(*conn);
    const auto id = [this](const QString& sql) { return conn->scalar(sql).toLongLong(); };
    conn->exec("insert into zl_ck (name) values ('主仓'), ('二仓')");
    store = id("select autoid from zl_ck where name = '主仓'");
    otherStore = id("select autoid from zl_ck where name = '二仓'");
    attribute = id("select autoid from zl_hk where name = '无'");
    unit = id("select autoid from zl_h_jldw where name = '个'");
    department = id("select autoid from zl_bumen where name = '综合部'");
    taxType = id("select autoid from zl_tv where t_name = '无税'");
    conn->exec("insert into zl_qy_gys (K_code, K_name, qyid) values ('G01', '茶园', 1)");
    supplier = id("select autoid from zl_qy_gys");
    conn->exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('Y01', 1, ?, '张三')", {department});
    employee = id("select autoid from zl_yg");
    conn->exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_sell) values "
               "('T01', '红茶', 1, 1, 1, 1, 0), ('S01', '安装', 1, 1, 1, 1, 1)");
    tea = id("select autoid from zl_hp where h_code = 'T01'");
    service = id("select autoid from zl_hp where h_code = 'S01'");
}

QString DocumentTest::number(const QString& kind, const QString& rq) {
    return call(*conn, kind + "_zhu_dh", {supplier, rq, 1, 0, ""})
        .output("dh")
        .toString();
}

QVariantList DocumentTest::save_args(const QString& dh, const Line& l) const {
    const double price = l.quantity != 0 ? l.amount / l.quantity : 0;
    const double tax = l.amount * 0.13;
    const QVariantList args{dh, l.ckid ? l.ckid : store, l.hid, attribute, unit, department, employee,
                            0, price, l.quantity, l.amount, 100, price, 0, 0.13, price * 1.13, tax, l.amount + tax,
                            "", l.pihao, "2000-01-01", "2000-01-01", "0",
                            "2024-03-10 09:30:00", supplier, "李四", "0571-1234", "FP1", "2024-04-10 00:00:00", "",
                            "采购入库", 0, taxType, l.oldDh, 0, "1", price, l.quantity,
                            "0", "0", "0", "0", "0", "0", l.orderid};
    return args;
}

qint64 DocumentTest::save(const QString& dh, const Line& line, const QString& kind) {
    const tl::db::ProcResult r = call(*conn, kind + "_save", save_args(dh, line));
    return r.results.value(0).rows.value(0).value(0).toLongLong();
}

void DocumentTest::approve(const QString& dh, const QString& kind) {
    call(*conn, kind + "_zhu_en", {dh, 0, "2024-03-10 10:00:00", 0});
}

void DocumentTest::reverse(const QString& dh, const QString& kind) {
    call(*conn, kind + "_zhu_en_f", {dh, 0, "2024-03-10 11:00:00"});
}

QString DocumentTest::posted(const QVector<Line>& lines, const QString& kind) {
    const QString dh = number(kind);
    for (const Line& l : lines) save(dh, l, kind);
    approve(dh, kind);
    return dh;
}

QString DocumentTest::refusal(const std::function<void()>& work) {
    try {
        work();
    } catch (const tl::db::DbError& e) {
        return e.text();
    }
    return {};
}

QString DocumentTest::state() {
    QStringList parts;
    for (const char* sql :
         {"select count(*) || '/' || coalesce(sum(bit_en), 0) || '/' || coalesce(sum(ys_je), 0) from jxc_cg_rk_zhu",
          "select count(*) || '/' || coalesce(sum(h_sl), 0) || '/' || count(picino) from jxc_cg_rk_mx",
          "select count(*) || '/' || coalesce(sum(h_sl), 0) from jxc_cg_th_mx",
          "select count(*) || '/' || coalesce(sum(h_sl_c), 0) from jxc_kucun",
          "select count(*) || '/' || coalesce(sum(sl), 0) from jxc_kucun_xh",
          "select coalesce(sum(kc_sl), 0) from zl_hp", "select coalesce(sum(old_sl), 0) from jxc_cg_yd_mx"})
        parts << conn->scalar(sql).toString();
    return parts.join(' ');
}

double DocumentTest::value(const QString& sql, const QVariantList& params) {
    return tl::db::valueDouble(conn->scalar(sql, params));
}

}  // namespace tl::test
