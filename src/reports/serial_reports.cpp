/*
 * Builds the descriptors of the S/N report windows over one definition table and registers them.
 * The document windows come from the rows of a constant table, while the stock window is put
 * together by hand. Both start from the same base descriptor and then add their own filters. The
 * finished descriptors stay in one static vector, because registration keeps their addresses.
 */
#include "reports/serial_reports.h"

#include "reports/report_windows.h"

namespace tl::reports {

namespace {

// Who a document's S/N rows went to or came from: its partner, or its department and
// employee; or neither.
enum class Party { None, Partner, Department };

// `kind` selects the rows of the definition table, and `partyLabel` is read unless `party` is
// None.
struct SerialReport {
    const char* windowClass;
    const char* caption;
    const char* kind;
    const char* defaultType;
    const char* query;
    Party party;
    const char* partyLabel;
};

const SerialReport kSerialReports[] = {
    {"Tfrm_xlh_rep_csh", "S/N号初始化", "初始化", "S/N 初始化", "adoq_xlh_csh_rep", Party::None, ""},
    {"Tfrm_xlh_cg_rep", "S/N采购表", "采购", "采购入库表", "adoq_xlh_cg_rep", Party::Partner, "供应商："},
    {"Tfrm_xlh_rep_xs", "S/N号销售表", "销售", "销售出库表", "adoq_xlh_xs_rep", Party::Partner, "客户："},
    {"Tfrm_xlh_rep_qt", "S/N码其他出入库表", "其他", "其他综合", "adoq_xlh_rep_qt", Party::Department, "部门/人员："},
    {"Tfrm_xlh_rep_lt", "S/N领用退还报表", "领退", "综合", "adoq_xlh_rep_lt", Party::Department, "部门/人员："},
    {"Tfrm_xlh_rep_scrk", "S/N产品入仓报表", "产品入仓", "产品入仓", "adoq_xlh_rep_scrk", Party::Department,
     "部门/人员："},
    {"Tfrm_xlh_licheng_rep", "S/N历程表", "历程", "S/N 历程表", "adoq_xlh_licheng_rep", Party::Partner, "往来单位："},
};

ReportFilter serial_goods_filter(const QStringList& terms, const char* hint) {
    return {"Edit_hp", "货品：", terms, {}, QString::fromUtf8(hint)};
}

// A window over the S/N rows of `kind`: the conditions replace the marker of the
// type's SQL, and the outlet scope holds whatever else is typed.
ReportWindowKind serial_report(const char* windowClass, const char* caption, const char* kind, const char* defaultType,
                               const char* query) {
    ReportWindowKind k;
    k.windowClass = QString::fromLatin1(windowClass);
    k.caption = QString::fromUtf8(caption);
    k.definitions = {QStringLiteral("jxc_xlh_rep_set"), QStringLiteral("kind"), QString::fromUtf8(kind)};
    k.defaultType = QString::fromUtf8(defaultType);
    k.composition = tl::reportengine::Composition::Marker;
    // An empty category column leaves the window without a level control or condition.
    k.categoryCode.clear();
    plain_type_box(k);
    k.query = {QStringLiteral("DM_XLH"), QString::fromLatin1(query)};
    return k;
}

// Filters are appended in the order of their conditions: document number, party, goods, S/N. A row
// with Party::None, such as 初始化, skips the party and ends with three filters instead of four.
ReportWindowKind document_serial_report(const SerialReport& r) {
    ReportWindowKind k = serial_report(r.windowClass, r.caption, r.kind, r.defaultType, r.query);
    k.filters << ReportFilter{"Edit_dh", "单号：", {"ZH.dh"}};
    if (r.party == Party::Partner)
        k.filters << ReportFilter{"Edit_kh", r.partyLabel, {"K.k_shouji", "K.K_name", "K.K_code"}};
    if (r.party == Party::Department) k.filters << ReportFilter{"Edit_bm", r.partyLabel, {"BM.name", "Y.y_name"}};
    k.filters << serial_goods_filter({"H.h_code", "H.h_name", "H.h_tm", "H.h_pym", "H.h_xh", "P.name", kSupplierTerm},
                                     "编码、名称、型号、品牌、供应商")
              << ReportFilter{"Edit_xlh", "S/N：", {"X.xlh"}};
    return k;
}

// The S/N stock: no dates, no outlet; the box hides the serial numbers out of stock.
ReportWindowKind serial_stock_report() {
    ReportWindowKind k = serial_report("Tfrm_xlh_rep_kc", "S/N库存表", "库存", "S/N 库存表", "adoq_xlh_kc_rep");
    // Left at their defaults, ZH.rq and ZH.wid, these two would bring back the date range and the
    // outlet scope.
    k.dateColumn.clear();
    k.outletColumn.clear();
    ReportFilter inStock = check_filter("CheckBox1", "不显示为0的库存", "K.kc_sl<>0");
    inStock.startsTicked = true;
    // The S/N is matched in K.xlh here but in X.xlh for the document windows, where K holds the
    // partner's columns, so terms cannot be moved between the two unchanged.
    k.filters = {inStock,
                 serial_goods_filter({"H.h_code", "H.h_name", "H.h_xh", kSupplierTerm}, "编码、名称、型号、供应商"),
                 {"Edit_xlh", "S/N：", {"K.xlh"}}};
    return k;
}

const QVector<ReportWindowKind>& serial_reports() {
    // Filled completely before it becomes const: appending after registration could reallocate the
    // vector and leave the registered addresses dangling.
    static const QVector<ReportWindowKind> all = [] {
        QVector<ReportWindowKind> kinds;
        for (const SerialReport& r : kSerialReports) kinds << document_serial_report(r);
        kinds << serial_stock_report();
        return kinds;
    }();
    return all;
}

}  // namespace

void register_serial_reports() {
    // The loop must bind by reference, since a copy would be gone after its iteration while its
    // address stayed registered.
    for (const ReportWindowKind& k : serial_reports()) register_report_window(k);
}

}  // namespace tl::reports
