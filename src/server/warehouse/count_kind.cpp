#include "server/documents/kind_parts.h"
#include "server/warehouse/warehouse_kinds.h"

namespace tl::server::warehouse {

using namespace documents;

namespace {

// The line's unit arrives as hjid and is kept where every goods line keeps it.
SaveField unit_field() { return {"hjid", FieldType::Id, FieldTarget::Line, "jy_hjid", "zl_h_jldw", "计量单位"}; }

// The 22 parameters of jxc_kc_pd_save: the line with its book, counted and difference
// quantities, then the header's date, supplier, summary and kind, and the line key.
QVector<SaveField> count_save_fields() {
    const FieldTarget header = FieldTarget::Header;
    return {key_field("dh"),
            id_field("ckid", "zl_ck", "仓库"),
            id_field("hid", "zl_hp", "货品"),
            id_field("hkid", "zl_hk", "属性"),
            unit_field(),
            id_field("bmid", "zl_bumen", "部门"),
            id_field("sellid", "zl_yg", "经办人员"),
            number_field("kc_sl"),
            typed_number_field("pd_sl"),
            typed_number_field("h_sl"),
            typed_number_field("h_dj_zl"),
            typed_number_field("h_dj"),
            number_field("h_je"),
            text_field("h_memo"),
            text_field("h_pihao"),
            date_time_field("h_scrq", FieldTarget::Line),
            date_time_field("h_yxrq", FieldTarget::Line),
            date_time_field("rq", header),
            supplier_field(),
            text_field("zhaiyao", header),
            text_field("yw_kind", header),
            key_field("orderid")};
}

}  // namespace

DocumentKind stock_count() {
    DocumentKind k = partner_kind("jxc_kc_pd", "PD", "盘点", supplier_field());
    k.stock = StockDirection::Difference;
    k.bookQuantity = QStringLiteral("kc_sl");
    k.saveFields = count_save_fields();
    return k;
}

}  // namespace tl::server::warehouse
