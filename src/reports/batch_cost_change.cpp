#include "reports/batch_cost_change.h"

#include "reports/batch_cost_dialog.h"
#include "reports/report_windows.h"
#include "shell/window_openers.h"

namespace tl::reports {

namespace {

using tl::reportengine::FlagClause;

// The business kinds of 业务, each by the number prefix of its documents.
QVector<FlagClause> business_kinds() {
    const std::pair<const char*, const char*> kinds[] = {
        {"采购入库", "CR"}, {"仓库盘点", "PD"}, {"初始化", "CS"},   {"销售退货", "XT"},
        {"退还管理", "LT"}, {"其他入库", "QR"}, {"组装拆分", "ZC"}, {"产品进仓", "SR"},
    };
    QVector<FlagClause> picks;
    for (const auto& [label, prefix] : kinds)
        picks.append({QString::fromUtf8(label), QStringLiteral("ZH.dh like '%1%'").arg(QLatin1String(prefix))});
    return picks;
}

// The numbers of the documents dated within the range.
ReportFilter number_filter() {
    ReportFilter f{"combox_dh",
                   "单号：",
                   {"ZH.dh"},
                   "select dh as name from vrep_jiage_picino_dh where rq>=? and rq<=? order by dh"};
    f.itemsFollowDates = true;
    return f;
}

// One fixed type over a month, its condition in place of the marker, no footer; a double
// click changes the batch cost of the row.
const ReportWindowKind& batch_cost_window() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k =
            single_type_report("Tfrm_pici_tiaojia", "调价管理", "pici_tiaojia_set", "批次调价", "adoq_pici_tiaojia");
        k.composition = tl::reportengine::Composition::Marker;
        k.monthDates = true;
        k.footer = false;
        k.rowDialog = QStringLiteral("Tfrm_pici_tiaojia_mx");
        k.filters = {
            number_filter(),
            {"edit_fp_no", "票号：", {"ZH.fp_no"}},
            check_filter(QStringLiteral("CheckBox_jz"), QStringLiteral("结转"), QStringLiteral("ZH.bit_jz =1")),
            pick_filter(QStringLiteral("combox_yw_kind"), QStringLiteral("业务："), business_kinds()),
            {"Edit_hp_info", "货品信息：", {"H.h_code", "H.h_tm", "H.h_name", "H.h_xh", "H.h_pym"}},
            {"Edit_k_name", "供应商信息：", {"K.k_code", "K.k_name", "K.k_shouji"}},
        };
        return k;
    }();
    return k;
}

}  // namespace

void register_batch_cost_change() {
    register_report_window(batch_cost_window());
    tl::shell::register_dialog<Tfrm_pici_tiaojia_mx>(QStringLiteral("Tfrm_pici_tiaojia_mx"));
}

}  // namespace tl::reports
