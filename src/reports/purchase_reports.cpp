/*
 * Builds the descriptors of three purchase report windows and registers them. All go through one
 * wrapper that fixes the purchase side, and they differ in their definition table, query and the
 * columns a supplier text is matched against; the order and return reports are adjusted further
 * after the build. Each descriptor is a function-local static, so the reference passed to
 * registration stays valid until the program ends.
 */
#include "reports/goods_reports.h"

#include "reports/report_windows.h"

namespace tl::reports {

namespace {

ReportWindowKind purchase_report(const char* windowClass, const char* caption, const char* table, const char* query,
                                 const QStringList& partnerTerms) {
    return goods_report(Side::Purchase, windowClass, caption, table, query, partnerTerms);
}

// No invoice on an order.
const ReportWindowKind& purchase_order_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = purchase_report("Tfrm_jxc_cg_ydrep", "采购订单报表", "jxc_cg_ydrep_set", "adoq_jxc_cg_ydrep",
                                             {"K.caption", "K.k_name", "K.k_code"});
        // removeOne drops the first exactly equal entry and does nothing when there is none, so
        // these texts must stay identical to the labels goods_report puts in.
        k.customLabels.removeOne("无发票");
        k.customLabels.removeOne("发票号");
        return k;
    }();
    return k;
}

// A supplier text matches the receipt's supplier by caption, name or mobile number.
const ReportWindowKind& purchase_receipt_report() {
    static const ReportWindowKind k = purchase_report("Tfrm_jxc_cg_rkrep", "采购入库报表", "jxc_cg_rkrep_set",
                                                      "adoq_jxc_cg_rkrep", {"K.caption", "K.k_name", "K.k_shouji"});
    return k;
}

const ReportWindowKind& purchase_return_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = purchase_report("Tfrm_jxc_cg_threp", "采购退货报表", "jxc_cg_threp_set", "adoq_jxc_cg_threp",
                                             {"K.k_code", "K.k_name", "K.caption"});
        k.saveWidthsItem = QStringLiteral("N2");
        return k;
    }();
    return k;
}

}  // namespace

void register_purchase_reports() {
    for (const ReportWindowKind* k : {&purchase_order_report(), &purchase_receipt_report(), &purchase_return_report()})
        register_report_window(*k);
}

}  // namespace tl::reports
