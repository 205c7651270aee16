#include "reports/stock_reports.h"

#include "reports/report_windows.h"

namespace tl::reports {

namespace {

using tl::reportengine::ColumnKind;
using tl::reportengine::CustomColumn;

const CustomColumn kStockQuantity{QStringLiteral("库存数量"), QStringLiteral("K.kc_sl"), ColumnKind::Number};
const CustomColumn kStockAmount{QStringLiteral("库存金额"), QStringLiteral("K.kc_je"), ColumnKind::Number};
const CustomColumn kBatchNumber{QStringLiteral("自动批号"), QStringLiteral("K.picino")};
// A double click on a row shows the size-colour stock of its goods item (while goods are
// kept by size and colour).
QVector<ReportFilter> goods_filters() {
    return {goods_filter(GoodsFilter::Code), goods_filter(GoodsFilter::Name), goods_filter(GoodsFilter::Other),
            goods_filter(GoodsFilter::Category)};
}

// A window over the stock definitions of `kind` (jxc_kucunrep_set), on the stock data
// module's query `query`: no outlet scope, the level always applied, the filters
// appended to the SQL.
ReportWindowKind stock_report(const char* windowClass, const char* caption, const char* kind, const char* query) {
    ReportWindowKind k;
    k.windowClass = QString::fromLatin1(windowClass);
    k.caption = QString::fromUtf8(caption);
    k.definitions = {QStringLiteral("jxc_kucunrep_set"), QStringLiteral("kind"), QString::fromUtf8(kind)};
    k.defaultType = QStringLiteral("货品库存汇总");
    k.outletColumn.clear();
    k.levelItems = level_items();
    k.linkItems = link_items();
    k.query = {QStringLiteral("DM_JXC_KC"), QString::fromLatin1(query)};
    return k;
}

// What is on hand now: no date range, filters over the goods, the warehouse and the attribute.
ReportWindowKind on_hand_report(const char* windowClass, const char* caption, const char* kind, const char* query) {
    ReportWindowKind k = stock_report(windowClass, caption, kind, query);
    k.dateColumn.clear();
    k.filters = goods_filters();
    k.filters.insert(0, store_filter());
    k.filters << attribute_filter();
    return k;
}

// The movements of a date range, both ends included (a movement at midnight of the first
// day is in the range, as the opening before qcrq leaves it out), the range also in the
// stored SQL.
ReportWindowKind movement_report(const char* windowClass, const char* caption, const char* kind, const char* query) {
    ReportWindowKind k = stock_report(windowClass, caption, kind, query);
    k.dateColumn = QStringLiteral("K.rq");
    k.substituteDates = true;
    k.resetKeepsDates = true;
    k.filters = {store_filter(), {"edit_h_memo", "备注：", {"K.h_memo"}}};
    k.filters << goods_filters() << attribute_filter() << ReportFilter{"edit_h_pihao", "生产批号：", {"K.h_pihao"}};
    return k;
}

void use_own_columns(ReportWindowKind& k, const QVector<CustomColumn>& columns) {
    k.customColumns = columns;
    for (const CustomColumn& c : columns) k.customLabels << c.label;
}

const ReportWindowKind& current_stock_query() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = on_hand_report("Tfrm_jxc_kucunrep", "当前库存数量", "当前库存数量", "adoq_jxc_kucunrep");
        use_own_columns(k, {kStockQuantity, kBatchNumber});
        k.rowDialog = kOneItemSizeColourStock;
        return k;
    }();
    return k;
}

// The amount report's rows come while the window stays usable.
const ReportWindowKind& stock_amount_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k =
            on_hand_report("Tfrm_jxc_kucunjerep", "当前库存金额", "当前库存金额", "adoq_jxc_kucunjerep");
        use_own_columns(k, {kStockQuantity, kStockAmount, kBatchNumber});
        k.asyncFetch = true;
        k.rowDialog = kOneItemSizeColourStock;
        return k;
    }();
    return k;
}

const ReportWindowKind& stock_history_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k =
            movement_report("Tfrm_jxc_kucunhisrep", "历史库存金额", "历史库存金额", "adoq_jxc_kucunhisrep");
        use_own_columns(k, {kBatchNumber});
        return k;
    }();
    return k;
}

// Always in the order of the goods and their movements, whatever the type's grouping.
const ReportWindowKind& in_out_balance_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k =
            movement_report("Tfrm_jxc_kucunjxcrep", "库存进销存表", "库存进销存表", "adoq_jxc_kucunjxcrep");
        k.defaultType = QStringLiteral("货品进销存表");
        k.orderTail = QStringLiteral(" order by H.h_code,K.rq asc");
        use_own_columns(k, {{QStringLiteral("业务类型"), QStringLiteral("K.yw_kind")},
                            {QStringLiteral("网点"), QStringLiteral("W.name")},
                            {QStringLiteral("制单人"), QStringLiteral("U.username")},
                            {QStringLiteral("部门"), QStringLiteral("Bm.name")},
                            {QStringLiteral("人员"), QStringLiteral("Y.y_name")},
                            {QStringLiteral("有效日期"), QStringLiteral("K.h_yxrq"), ColumnKind::Date},
                            {QStringLiteral("单据摘要"), QStringLiteral("K.zhaiyao")},
                            kBatchNumber});
        return k;
    }();
    return k;
}

// One fixed type and the goods filters: which goods are warned is the definition's SQL.
const ReportWindowKind& stock_warning_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = single_type_report("Tfrm_jxc_kucun_js", "库存警示表", "jxc_kucun_js_set", "库存警示表",
                                                "adoq_jxc_kucun_js");
        k.dateColumn.clear();
        k.filters = goods_filters();
        return k;
    }();
    return k;
}

const QVector<const ReportWindowKind*>& stock_reports() {
    static const QVector<const ReportWindowKind*> all = {&current_stock_query(), &stock_amount_report(),
                                                         &stock_history_report(), &in_out_balance_report(),
                                                         &stock_warning_report()};
    return all;
}

}  // namespace

void register_stock_reports() {
    for (const ReportWindowKind* k : stock_reports()) register_report_window(*k);
}

const ReportWindowKind* stock_report_kind(const QString& windowClass) {
    for (const ReportWindowKind* k : stock_reports())
        if (k->windowClass == windowClass) return k;
    return nullptr;
}

}  // namespace tl::reports
