#include "reports/size_colour_reports.h"

#include "reports/department_reports.h"
#include "reports/goods_reports.h"
#include "reports/report_windows.h"

namespace tl::reports {

namespace {

// 颜色 and 尺码, each a drop-down of the names, matched against `colour` and `size`.
QVector<ReportFilter> colour_and_size(const char* colour, const char* size) {
    return {{"combox_colorid", "颜色：", {colour}, "select name as name from zl_color order by code"},
            {"combox_chimaid", "尺码：", {size}, "select name as name from zl_chima order by code"}};
}

// A window over `table` on DM_CC's query `query`, without level or outlet scope.
ReportWindowKind size_colour_report(const char* windowClass, const char* caption, const char* table,
                                    const char* defaultType, const char* query) {
    ReportWindowKind k = single_type_report(windowClass, caption, table, defaultType, query);
    k.fixedType = false;
    k.query.module = QStringLiteral("DM_CC");
    return k;
}

// Every filter matches the column of the text its list shows: the category's caption and
// the supplier's caption, as they are listed. The rows are the operator's outlets'.
const ReportWindowKind& size_colour_opening_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = size_colour_report("Tfrm_jxc_cc_csh_rep", "颜色尺码初始化报表", "jxc_cc_csh_rep_set",
                                                "初始化", "adoq_jxc_cc_csh_rep");
        k.fixedType = true;
        k.outletColumn = QStringLiteral("ZH.wid");
        k.filters = store_and_goods_filters();
        k.filters
            << colour_and_size("CO.name", "CM.name")
            << ReportFilter{"combox_h_pid", "品牌：", {"P.name"}, "select name as name from zl_h_pinpai order by name"}
            << ReportFilter{
                   "combox_kid", "供应商：", {"G.caption"}, "select caption as name from zl_qy_gys order by k_code"};
        return k;
    }();
    return k;
}

// A side's documents by business kind (the types listed are the kind's), with the
// partner's mobile number among its terms, colour and size, and the custom-condition
// labels of an order.
ReportWindowKind trade_report(Side side, const char* windowClass, const char* caption, const char* table,
                              const char* query, const QStringList& businessKinds, const char* initialKind) {
    ReportWindowKind k =
        goods_report(side, windowClass, caption, table, query, {"K.k_code", "K.k_name", "K.caption", "K.k_shouji"});
    k.definitions.kindColumn = QStringLiteral("yw_kind");
    k.kindChooser = {QStringLiteral("combox_yw_kind"), QStringLiteral("业务："), businessKinds,
                     QString::fromUtf8(initialKind)};
    k.typeListOnly = true;
    k.filters << colour_and_size("CO.name", "CM.name");
    k.customLabels = QStringList{"",         "联系人", "电话", "制单人", "部门",   "生产批号", "有效日期",
                                 "关联单号", "单价",   "数量", "税率",   "折扣率", "赠品"};
    k.query = {QStringLiteral("DM_CC"), QString::fromLatin1(query)};
    return k;
}

const ReportWindowKind& size_colour_purchase_report() {
    static const ReportWindowKind k =
        trade_report(Side::Purchase, "Tfrm_jxc_cc_cg_rep", "颜色尺码采购报表", "jxc_cc_cg_rep_set",
                     "adoq_jxc_cc_cg_rep", {"订单", "入库", "退货"}, "入库");
    return k;
}

const ReportWindowKind& size_colour_sales_report() {
    static const ReportWindowKind k =
        trade_report(Side::Sales, "Tfrm_jxc_cc_xs_rep", "颜色尺码销售报表", "jxc_cc_xs_rep_set", "adoq_jxc_cc_xs_rep",
                     {"订单", "出库", "退货", "POS", "换购"}, "出库");
    return k;
}

// What is on hand by colour and size: no dates, no outlet; the box hides empty cells, and
// a double click shows the item's size-colour stock.
const ReportWindowKind& size_colour_stock_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = size_colour_report("Tfrm_jxc_cc_kcsl_rep", "颜色尺码库存", "jxc_cc_kcsl_rep_set",
                                                "货品库存汇总", "adoq_jxc_cc_kcsl_rep");
        k.dateColumn.clear();
        k.categoryCode = QStringLiteral("KD.code");
        ReportFilter inStock = check_filter("CheckBox1", "不显示为0的库存", "K.kc_sl<>0");
        inStock.startsTicked = true;
        k.filters = {inStock};
        k.filters << store_and_goods_filters() << colour_and_size("K.color", "K.chima");
        k.levelItems = level_items();
        k.rowDialog = kOneItemSizeColourStock;
        return k;
    }();
    return k;
}

// Other receipts and issues, issues and returns, production receipts: the kind picks the
// rows of jxc_cc_ltqt_rep_set.
ReportWindowKind department_cells_report(const char* windowClass, const char* caption, const char* query,
                                         const QStringList& kinds) {
    ReportWindowKind k = department_report(windowClass, caption, "jxc_cc_ltqt_rep_set", "DM_CC", query);
    k.definitions.kindColumn = QStringLiteral("kind");
    k.kindChooser = {QStringLiteral("combox_kind"), QStringLiteral("业务类型："), kinds, kinds.first()};
    return k;
}

const ReportWindowKind& size_colour_other_inout_report() {
    static const ReportWindowKind k = department_cells_report("Tfrm_jxc_cc_rep_qt", "其他出入库表-颜色尺码表",
                                                              "adoq_cc_rep_qt", {"其他入库", "其他出库"});
    return k;
}

const ReportWindowKind& size_colour_issue_return_report() {
    static const ReportWindowKind k =
        department_cells_report("Tfrm_jxc_cc_rep_lt", "领退报表-颜色尺码", "adoq_cc_rep_lt", {"领用", "退还"});
    return k;
}

const ReportWindowKind& size_colour_production_report() {
    static const ReportWindowKind k =
        department_cells_report("Tfrm_jxc_cc_rep_scrk", "产品入仓-颜色尺码", "adoq_cc_rep_scrk", {"产品入仓"});
    return k;
}

}  // namespace

void register_size_colour_reports() {
    for (const ReportWindowKind* k :
         {&size_colour_opening_report(), &size_colour_purchase_report(), &size_colour_sales_report(),
          &size_colour_stock_report(), &size_colour_other_inout_report(), &size_colour_issue_return_report(),
          &size_colour_production_report()})
        register_report_window(*k);
}

}  // namespace tl::reports
