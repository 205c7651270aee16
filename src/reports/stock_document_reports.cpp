#include "reports/stock_document_reports.h"

#include "reports/report_window_kind.h"
#include "reports/report_windows.h"

namespace tl::reports {

namespace {

// 货品其他 of the warehouse documents: model, colour, brand or size.
ReportFilter goods_features_filter() {
    return {"Edit_h_qt", "货品其他：", {"H.h_xh", "H.h_color", "P.name", "H.h_chima"}};
}

// A window over the warehouse-document definitions of `kind` (jxc_kcqtrep_set), on the
// stock data module's query `query`: the filters of the purchase documents (a supplier
// names each warehouse document) but their own 货品其他, the level always applied, the
// outlet scope, the condition appended to the SQL.
ReportWindowKind stock_document_report(const char* windowClass, const char* caption, const char* kind,
                                       const char* defaultType, const char* query, const QStringList& customLabels) {
    ReportWindowKind k = goods_report(Side::Purchase, windowClass, caption, "jxc_kcqtrep_set", query,
                                      {"K.k_code", "K.k_name", "K.caption"});
    k.definitions.kindColumn = QStringLiteral("kind");
    k.definitions.kindValue = QString::fromUtf8(kind);
    k.defaultType = QString::fromUtf8(defaultType);
    for (ReportFilter& f : k.filters)
        if (f.control == QLatin1String("Edit_h_qt")) f = goods_features_filter();
    k.customLabels = QStringList{QString()} + customLabels;
    k.query = {QStringLiteral("DM_JXC_KC"), QString::fromLatin1(query)};
    return k;
}

// The receiving side of a line is the transfer's own.
const ReportWindowKind& transfer_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k =
            stock_document_report("Tfrm_jxc_kc_dbrep", "调拨报表", "调拨", "调拨表", "adoq_jxc_kc_dbrep",
                                  {"调入仓库", "调入属性", "联系人", "电话", "制单人", "部门", "生产批号", "有效日期",
                                   "关联单号", "单价", "数量", "税率", "折扣率", "赠品"});
        k.customColumns = {{QStringLiteral("调入仓库"), QStringLiteral("CKM.name")},
                           {QStringLiteral("调入属性"), QStringLiteral("HKM.name")}};
        return k;
    }();
    return k;
}

const ReportWindowKind& count_report() {
    static const ReportWindowKind k =
        stock_document_report("Tfrm_jxc_kc_pdrep", "盘点报表", "盘点", "盘点表", "adoq_jxc_kc_pdrep",
                              {"制单人", "部门", "生产批号", "有效日期", "单价", "数量"});
    return k;
}

}  // namespace

void register_stock_document_reports() {
    for (const ReportWindowKind* k : {&transfer_report(), &count_report()}) register_report_window(*k);
}

}  // namespace tl::reports
