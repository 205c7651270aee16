#include "reports/member_report.h"

#include "reports/report_windows.h"

namespace tl::reports {

namespace {

// Its types are the rows of h_rep_set, each holding the marker where the condition goes;
// a row's norq says whether the dates and the number apply to it. The operator's outlet
// does not narrow members, who belong to no outlet.
const ReportWindowKind& member_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k;
        k.windowClass = QStringLiteral("Tfrm_h_rep");
        k.caption = QStringLiteral("会员报表");
        k.definitions = {QStringLiteral("h_rep_set")};
        k.defaultType = QStringLiteral("积分-结余表");
        k.composition = tl::reportengine::Composition::Marker;
        k.datesSwitch = QStringLiteral("norq");
        k.categoryCode.clear();
        k.outletColumn.clear();
        ReportFilter number{"Edit_dh", "单号：", {"ZH.dh"}};
        number.needsDates = true;
        k.filters = {number,
                     {"Edit_k_shouji", "卡号/手机：", {"K.k_shouji", "K.h_code"}},
                     {"Edit_k_name", "客户名称：", {"K.caption"}}};
        k.query = {QStringLiteral("DM_H"), QStringLiteral("adoq_h_rep")};
        plain_type_box(k);
        return k;
    }();
    return k;
}

}  // namespace

void register_member_report() { register_report_window(member_report()); }

}  // namespace tl::reports
