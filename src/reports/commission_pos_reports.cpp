#include "reports/commission_pos_reports.h"

#include "reports/report_windows.h"

namespace tl::reports {

namespace {

const char* const kOutlets = "select caption as name from csys_wd where bit_en=1";

// The people of the outlet chosen in combox_wid, whatever outlet the operator signed in
// to: `peopleAt` ends comparing their outlet's key, `outlets` narrows the outlets named.
Narrowing by_outlet_chosen(const char* peopleAt, const char* outlets) {
    Narrowing n{QStringLiteral("combox_wid"), QString::fromLatin1(peopleAt) +
                                                  QStringLiteral(" in (select autoid from csys_wd where caption=?") +
                                                  QString::fromLatin1(outlets) + u')'};
    n.outletKeyFirst = false;
    return n;
}

// A window of the marker style over `table`: the condition goes where its SQL says
// "tiaojian", a type whose norq is not 1 runs without the date range and the filters
// that need one. Every outlet's rows are listed, whatever outlet the operator signed in
// to; only the outlet picked narrows them.
ReportWindowKind marker_report(const char* windowClass, const char* caption, const char* table, const char* defaultType,
                               ReportQuery query, const QVector<ReportFilter>& people) {
    ReportWindowKind k;
    k.windowClass = QString::fromLatin1(windowClass);
    k.caption = QString::fromUtf8(caption);
    k.definitions = {QString::fromLatin1(table)};
    k.defaultType = QString::fromUtf8(defaultType);
    k.composition = tl::reportengine::Composition::Marker;
    k.datesSwitch = QStringLiteral("norq");
    k.categoryCode.clear();
    k.outletColumn.clear();
    k.query = std::move(query);
    plain_type_box(k);
    ReportFilter outlet{"combox_wid", "网点：", {"W.caption"}, kOutlets};
    outlet.needsDates = true;
    k.filters = QVector<ReportFilter>{outlet} + people;
    return k;
}

// Choosing an outlet lists its people: the enabled employees of an enabled outlet, the
// enabled operators of any outlet.
ReportFilter employees() {
    ReportFilter f{"combox_sellid", "员工：", {"Y.y_name"}, "select y_name as name from zl_yg where bit_en=1"};
    f.narrowedBy = by_outlet_chosen("select y_name as name from zl_yg where bit_en=1 and y_wid", " and bit_en=1");
    return f;
}

ReportFilter operators() {
    ReportFilter f{"combox_uid", "操作员：", {"U.username"}, "select username as name from csys_user where bit_en=1"};
    f.narrowedBy = by_outlet_chosen("select username as name from csys_user where bit_en=1 and wid", "");
    return f;
}

// Employees' commission on the goods they sold; the employee and goods filters apply
// to every type.
const ReportWindowKind& commission_report() {
    static const ReportWindowKind k = marker_report(
        "Tfrm_gz_rep", "工资报表", "gz_rep_set", "工资汇总表", {"DM_GZ", "adoq_gz_rep"},
        {employees(), {"Edit_hp_info", "货品信息：", {"H.h_code", "H.h_pym", "H.h_name", "H.h_xh", "H.h_tm"}}});
    return k;
}

// POS takings and hand-overs; the operator and customer filters need the date range.
const ReportWindowKind& pos_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k =
            marker_report("Tfrm_pos_rep", "POS款项报表", "pos_rep_set", "POS收款表", {"DM_POS", "adoq_pos_rep"},
                          {operators(), {"Edit_k_name", "客户名称：", {"K.k_name"}}});
        for (ReportFilter& f : k.filters) f.needsDates = true;
        return k;
    }();
    return k;
}

}  // namespace

void register_commission_pos_reports() {
    register_report_window(commission_report());
    register_report_window(pos_report());
}

}  // namespace tl::reports
