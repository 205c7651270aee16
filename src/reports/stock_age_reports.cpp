#include "reports/stock_age_reports.h"

#include "reports/report_windows.h"

namespace tl::reports {

namespace {

const QString kNotDays = QStringLiteral("天数格式必须要为数字格式！");

// 天数>= and 天数<= over the day count `days`; both open with 0, so the first query lists
// what is dated (or expires) today.
QVector<ReportFilter> day_limits(const QString& days) {
    ReportFilter from = whole_number_filter("Edit_beg_day", "天数>=：", {days + ">=?"}, kNotDays);
    ReportFilter to = whole_number_filter("Edit_end_day", "天数<=：", {days + "<=?"}, kNotDays);
    from.initialText = to.initialText = QStringLiteral("0");
    return {from, to};
}

// The goods, the warehouse and the attribute, with `extra` between the category and the
// warehouse, and the day limits over `days`; 货品其他 searches `otherTerms`.
ReportWindowKind stock_age_report(const char* windowClass, const char* caption, const char* type, const char* query,
                                  const QStringList& otherTerms, const ReportFilter& extra, const QString& days) {
    ReportWindowKind k = single_type_report(windowClass, caption, "jxc_kuling_rep_set", type, query);
    k.dateColumn.clear();
    k.missingTypeMessage = QStringLiteral("报表定义“%1”不存在或未启用，请检查报表设置。").arg(k.defaultType);
    ReportFilter category = goods_filter(GoodsFilter::Category);
    category.control = QStringLiteral("combox_h_kind");
    k.filters = {goods_filter(GoodsFilter::Code),
                 goods_filter(GoodsFilter::Name),
                 {"Edit_h_xh", "货品其他：", otherTerms},
                 category,
                 extra,
                 store_filter(),
                 attribute_filter()};
    k.filters << day_limits(days);
    return k;
}

// Marker style; the box keeps the rows with stock; a double click shows the item's
// size-colour stock.
const ReportWindowKind& stock_age_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k =
            stock_age_report("Tfrm_kuling_rep", "库龄报表", "库龄报表", "adoq_kuling_rep", {"H.h_xh", kSupplierTerm},
                             {"combox_pid", "品牌：", {"P.name"}, "select name as name from zl_h_pinpai"},
                             QStringLiteral("datediff('day', K.rq, getdate())"));
        ReportFilter inStock = check_filter("CheckBox1", "不显示库存为0的货品", "K.kc_sl>0");
        inStock.startsTicked = true;
        k.filters.prepend(inStock);
        k.composition = tl::reportengine::Composition::Marker;
        k.rowDialog = QStringLiteral("Tfrm_jxc_cc_kcsl_one");
        return k;
    }();
    return k;
}

const ReportWindowKind& expiry_report() {
    static const ReportWindowKind k = stock_age_report(
        "Tfrm_jxc_yxq_rep", "库存有效期表", "有效期表", "adoq_jxc_yxq_rep", {"H.h_xh", "P.name", kSupplierTerm},
        {"Edit_h_pihao", "生产批号：", {"K.h_pihao"}}, QStringLiteral("datediff('day', getdate(), K.h_yxrq)"));
    return k;
}

}  // namespace

void register_stock_age_reports() {
    for (const ReportWindowKind* k : {&stock_age_report(), &expiry_report()}) register_report_window(*k);
}

}  // namespace tl::reports
