/*
 * Reads bill of materials lines over the main connection into plain lists, either one BOM's goods
 * codes with their quantities or the component codes of all BOMs of a product.
 */
#include "planning/materials.h"

#include "planning/plan_sql.h"
#include "platform/db/dataset.h"
#include "shell/dm.h"

namespace tl::planning {

QVector<Material> bom_materials(const QString& dh) {
    tl::db::Dataset q(tl::shell::DM->adoc_main);
    // The inner join leaves out a line whose hid matches no goods item, and autoid fixes the order
    // of the result.
    q.open(QStringLiteral("select H.h_code,M.h_sl from zl_bom_mx M join zl_hp H on H.autoid=M.hid where M.dh=?"
                          " order by M.autoid"),
           {dh});
    QVector<Material> materials;
    q.forEachRow([&] { materials.append({q.field("h_code").asString(), q.field("h_sl").value()}); });
    return materials;
}

QStringList components_of_every_bom(const QString& productCode) {
    tl::db::Dataset q(tl::shell::DM->adoc_main);
    q.open(bom_components_sql(QStringLiteral("ZH.hid=(select autoid from zl_hp where h_code=?)")), {productCode});
    QStringList codes;
    q.forEachRow([&] { codes << q.field("h_code").asString(); });
    return codes;
}

}  // namespace tl::planning
