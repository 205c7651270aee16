#include "warehouse/count_stock_import.h"

#include "docengine/line_filler.h"
#include "platform/db/dataset.h"

namespace tl::warehouse {

namespace {

const QString kStockOfWarehouse = QStringLiteral(
    "select h_code,h_name,h_xh,h_jldw,hk_name,kc_sl from vjxc_kucun_pd where kc_sl<>0 and ck_name=? "
    "order by h_code,hk_name");

}  // namespace

std::optional<QString> import_current_stock(tl::docengine::DocumentModel& model, tl::db::Connection& c,
                                            const QString& warehouse) {
    using tl::docengine::LineFields;
    if (warehouse.trimmed().isEmpty()) return QStringLiteral("请首先选择仓库后在引入");
    const tl::db::ResultSet stock = c.select(kStockOfWarehouse, {warehouse.trimmed()});
    tl::docengine::LineFiller filler(model);
    for (const QVariantList& row : stock.rows) {
        LineFields line = filler.next();
        line.set("h_code", row[0]);
        line.set("h_name", row[1]);
        line.set("h_xh", row[2]);
        line.set("jy_h_jldw", row[3]);
        line.set("hk_name", row[4]);
        line.set("kc_sl", row[5]);
        line.set("pd_sl", row[5]);
        line.set("h_dj_zl", 0);
        line.set("ck_name", warehouse.trimmed());
        line.set("h_sl", 0);
        filler.write(line);
    }
    return std::nullopt;
}

}  // namespace tl::warehouse
