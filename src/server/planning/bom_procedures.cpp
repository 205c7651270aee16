#include "server/planning/plan_document.h"
#include "server/planning/planning_procedures.h"

namespace tl::server::planning {

namespace {

const PlanDocument kBom{QStringLiteral("zl_bom"), QStringLiteral("BM"), QStringLiteral("BOM")};

// zl_bom_save(dh, hid, h_sl, zh_h_code, zh_h_sl): the header takes the product (by its
// exact code) and its quantity, the component line (dh, hid) its quantity.
void save_bom(tl::db::ProcContext& p) {
    const QString dh = p.text("dh");
    refuse_missing_document(p, kBom, dh);
    const QVariant product = p.conn.scalar("select autoid from zl_hp where h_code = ?", {p.text("zh_h_code")});
    if (product.isNull()) p.fail(QStringLiteral("产品编码不存在，请重新录入。"));
    const qint64 hid = goods_id(p, p.integer("hid"), QStringLiteral("货品"));
    if (hid == product.toLongLong()) p.fail(QStringLiteral("材料不能是产品本身。"));
    p.conn.exec("update zl_bom_zhu set hid = ?, h_sl = ? where dh = ?", {product, p.keptNumber("zh_h_sl"), dh});
    store_line(p, kBom, dh, hid, {"h_sl"}, {p.keptNumber("h_sl")});
}

// zl_bom_del(zh_hid, mx_hid, dh): the whole BOM when the product is named, else the one
// component line named.
void remove_bom(tl::db::ProcContext& p) {
    const QString dh = p.text("dh");
    if (p.integer("zh_hid") != 0) delete_document(p, kBom, dh);
    else delete_line(p, kBom, dh, p.integer("mx_hid"));
}

}  // namespace

void register_bom_procedures(tl::db::ProcRegistry& r) {
    register_numbering(r, kBom);
    r.add({"zl_bom_save",
           {{"dh"},
            {"hid"},
            tl::db::typedNumber("h_sl", "zl_bom_mx.h_sl"),
            {"zh_h_code"},
            tl::db::typedNumber("zh_h_sl", "zl_bom_zhu.h_sl")},
           save_bom});
    r.add({"zl_bom_del", {{"zh_hid"}, {"mx_hid"}, {"dh"}}, remove_bom});
    r.add({"zl_bom_del_mx", {{"dh"}, {"hid"}}, [](tl::db::ProcContext& p) {
               delete_line(p, kBom, p.text("dh"), p.integer("hid"));
           }});
}

}  // namespace tl::server::planning
