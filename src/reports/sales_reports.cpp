#include "reports/goods_reports.h"

#include "reports/report_queries.h"
#include "reports/report_windows.h"

namespace tl::reports {

namespace {

const QStringList kCustomerTerms = {"K.k_code", "K.k_name", "K.caption"};

ReportWindowKind sales_report(const char* windowClass, const char* caption, const char* table, const char* query) {
    ReportWindowKind k;
    k.windowClass = QString::fromLatin1(windowClass);
    k.caption = QString::fromUtf8(caption);
    k.definitions.table = QString::fromLatin1(table);
    k.filters = goods_report_filters(partner_filter(true, kCustomerTerms), true);
    k.levelItems = level_items();
    k.linkItems = link_items();
    k.dataset = [name = QString::fromLatin1(query)] { return report_query("DM_JXC_XS", name); };
    return k;
}

const ReportWindowKind& sales_order_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = sales_report("Tfrm_jxc_xs_ydrep", "销售预定报表", "jxc_xs_ydrep_set", "adoq_jxc_xs_ydrep");
        k.levelItems = level_items(false);
        k.linkItems = link_items(false);
        k.customLabels = {"不核算库存", "联系人", "电话",   "制单人", "部门", "生产批号", "有效日期",
                          "关联单号",   "单价",   "数量",   "税率",   "折扣率", "赠品"};
        return k;
    }();
    return k;
}

const ReportWindowKind& sales_delivery_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = sales_report("Tfrm_jxc_xs_ckrep", "销售出库报表", "jxc_xs_ckrep_set", "adoq_jxc_xs_ckrep");
        k.customLabels = {"不核算库存", "无发票", "发票号", "会员卡", "联系人", "电话", "制单人", "部门", "生产批号",
                          "有效日期", "关联单号", "单价", "数量", "税率", "折扣率", "赠品", ""};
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
    static const ReportWindowKind k = [] {
        ReportWindowKind k = sales_report("Tfrm_jxc_xs_threp", "销售退回报表", "jxc_xs_threp_set", "adoq_jxc_xs_threp");
        k.customLabels = {"不核算库存", "无发票", "发票号", "联系人", "电话", "制单人", "部门", "生产批号",
                          "有效日期", "关联单号", "单价", "数量", "税率", "折扣率", "赠品"};
        return k;
    }();
    return k;
}

}  // namespace

void register_sales_reports() {
    for (const ReportWindowKind* k : {&sales_order_report(), &sales_delivery_report(), &sales_return_report()})
        register_report_window(*k);
}

}  // namespace tl::reports
