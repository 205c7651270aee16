#include "reports/goods_reports.h"

#include "reports/report_windows.h"

namespace tl::reports {

namespace {

const QStringList kCustomerTerms = {"K.k_code", "K.k_name", "K.caption"};

ReportWindowKind sales_report(const char* windowClass, const char* caption, const char* table, const char* query) {
    return goods_report(Side::Sales, windowClass, caption, table, query, kCustomerTerms);
}

// Level and link cannot go back to empty; no invoice on an order.
const ReportWindowKind& sales_order_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = sales_report("Tfrm_jxc_xs_ydrep", "销售预定报表", "jxc_xs_ydrep_set", "adoq_jxc_xs_ydrep");
        k.levelItems = level_items(false);
        k.linkItems = link_items(false);
        k.customLabels.removeOne("无发票");
        k.customLabels.removeOne("发票号");
        return k;
    }();
    return k;
}

// The member card as a label, the source switch, and 保存列宽 says so.
const ReportWindowKind& sales_delivery_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = sales_report("Tfrm_jxc_xs_ckrep", "销售出库报表", "jxc_xs_ckrep_set", "adoq_jxc_xs_ckrep");
        k.customLabels.insert(3, "会员卡");
        k.customLabels << QString();
        k.sources = {{"rb_xs", "销售", "sqlstr"},
                     {"rb_hg", "换购", "sqlstr_hg"},
                     {"rb_pos", "POS", "sqlstr_pos"},
                     {"rb_zh", "综合", "sqlstr_zh"}};
        k.confirmSaveWidths = true;
        return k;
    }();
    return k;
}

const ReportWindowKind& sales_return_report() {
    static const ReportWindowKind k =
        sales_report("Tfrm_jxc_xs_threp", "销售退回报表", "jxc_xs_threp_set", "adoq_jxc_xs_threp");
    return k;
}

// Sales with their profit, from the source picked in combox_xt: each source's own text,
// or all of them together (the detail list as the union of the four, the summaries by
// their combined text, which no warehouse limits). The profit rate shows as a percentage.
const ReportWindowKind& sales_profit_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = sales_report("Tfrm_jxc_xs_lrrep", "销售利润报表", "jxc_xs_lrrep_set", "adoq_jxc_xs_lrrep");
        for (ReportFilter& f : k.filters)
            if (f.control == "combox_h_kindid") f.label = "货类：";
        k.customLabels = QStringList{"会员卡",   "联系人", "电话", "制单人", "部门",   "生产批号", "有效日期",
                                     "关联单号", "单价",   "数量", "税率",   "折扣率", "赠品"};
        k.customColumns = {{"会员卡", "K.H_code"}};
        k.sourceList = {"combox_xt",
                        {{"综合", {}},
                         {"销售", "sqlstr"},
                         {"退货", "sqlstr_th"},
                         {"换购", "sqlstr_hg"},
                         {"POS", "sqlstr_pos"},
                         {{}, {}}},
                        "明细表",
                        {"sqlstr", "sqlstr_th", "sqlstr_hg", "sqlstr_pos"},
                        "sqlstr_zh",
                        "combox_ckid"};
        k.percentColumns = {"baifen1", "baifen2"};
        return k;
    }();
    return k;
}

}  // namespace

void register_sales_reports() {
    for (const ReportWindowKind* k :
         {&sales_order_report(), &sales_delivery_report(), &sales_return_report(), &sales_profit_report()})
        register_report_window(*k);
}

}  // namespace tl::reports
