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
    return {line_field("dh"),
            line_field("ckid"),
            line_field("hid"),
            line_field("hkid"),
            unit_field(),
            line_field("bmid"),
            line_field("sellid"),
            number_field("kc_sl"),
            typed_number_field("pd_sl"),
            line_field("h_sl"),
            line_field("h_dj_zl"),
            line_field("h_dj"),
            line_field("h_je"),
            line_field("h_memo"),
            line_field("h_pihao"),
            line_field("h_scrq"),
            line_field("h_yxrq"),
            date_time_field("rq", header),
            supplier_field(),
            text_field("zhaiyao", header),
            text_field("yw_kind", header),
            line_field("orderid")};
}

}  // namespace

DocumentKind stock_count() {
    DocumentKind k = partner_kind("jxc_kc_pd", "PD", "盘点", supplier_field());
    k.stock = StockDirection::Difference;
    k.bookQuantity = QStringLiteral("kc_sl");
    k.countedQuantity = QStringLiteral("pd_sl");
    k.saveFields = count_save_fields();
    return k;
}

}  // namespace tl::server::warehouse
