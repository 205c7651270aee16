#include "server/documents/kind_parts.h"
#include "server/warehouse/warehouse_kinds.h"

namespace tl::server::warehouse {

using namespace documents;

namespace {

// The 41 parameters of jxc_kc_db_save: the line (its unit as `hjid`), the header's date,
// supplier and contact, the line's in side, the memo and kind, the unit, the formula
// parameters and the line key.
QVector<SaveField> transfer_save_fields() {
    QVector<SaveField> fields = invoiced_save_fields(supplier_field());
    static const QStringList notOurs = {"tel", "fp_no", "fk_rq", "tid", "old_dh", "old_sl", "orderid1"};
    fields.removeIf([](const SaveField& f) { return notOurs.contains(f.name); });
    for (SaveField& f : fields)
        if (f.name == QLatin1String("jy_hjid")) {
            f.column = f.name;
            f.name = QStringLiteral("hjid");
        }
    return inserted_after(fields, "lxr",
                          {id_field("ckid_m", "zl_ck", "调入仓库"), id_field("hkid_m", "zl_hk", "调入属性")});
}

}  // namespace

DocumentKind stock_transfer() {
    DocumentKind k = partner_kind("jxc_kc_db", "DB", "调拨", supplier_field());
    k.stock = StockDirection::Transfer;
    k.refusesShortKeys = true;
    k.saveFields = transfer_save_fields();
    return k;
}

}  // namespace tl::server::warehouse
