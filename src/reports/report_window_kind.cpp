#include "reports/report_window_kind.h"

namespace tl::reports {

using tl::reportengine::ConditionRules;

ConditionRules ReportWindowKind::conditionRules() const {
    ConditionRules rules;
    rules.strictDates = strictDates;
    for (const ReportFilter& f : filters) rules.textMatches << tl::reportengine::TextMatch{f.control, f.terms};
    const tl::reportengine::FlagClause noInvoice = tl::reportengine::no_invoice_flag();
    if (customLabels.contains(noInvoice.label)) rules.flags << noInvoice;
    rules.customLabels = customLabels;
    return rules;
}

ReportFilter partner_filter(bool customers, const QStringList& terms) {
    return {QStringLiteral("combox_kid"), customers ? QStringLiteral("客户：") : QStringLiteral("供应商："), terms,
            customers ? QStringLiteral("select caption as name from zl_qy_kehu")
                      : QStringLiteral("select caption as name from zl_qy_gys")};
}

QVector<ReportFilter> goods_report_filters(const ReportFilter& partner, bool customers) {
    const QString partnerClasses = QStringLiteral("select caption as name from zl_qy where bit_gys=%1 order by code");
    return {
        {"Edit_dh", "单号：", {"ZH.dh"}},
        partner,
        {"combox_ckid", "仓库：", {"C.name"}, "select name as name from zl_ck"},
        {"Edit_h_code", "货品编码：", {"H.h_code", "H.h_tm", "H.h_pym"}},
        {"Edit_h_name", "货品名称：", {"H.h_name"}},
        {"Edit_h_qt",
         "货品其他：",
         {"H.h_xh", "P.name", "exists (select 1 from zl_qy_gys where autoid=H.h_gid and caption like ?)"},
         {},
         "型号、品牌、供应商"},
        {"combox_h_kindid", "货品类别：", {"KD.caption"}, "select caption as name from zl_h_kind order by code"},
        {"combox_hkid", "属性：", {"HK.name"}, "select name as name from zl_hk"},
        {"combox_qyid", "单位类别：", {"QY.caption"}, partnerClasses.arg(customers ? 0 : 1)},
        {"combox_sellid", "人员：", {"Y.y_name"}, "select y_name as name from zl_yg where y_wid=?"},
        {"Edit_zhaiyao", "摘要：", {"ZH.zhaiyao", "M.h_memo"}},
    };
}

QStringList level_items(bool withEmpty) {
    QStringList items = tl::reportengine::category_levels();
    if (withEmpty) items.prepend(QString());
    return items;
}

QStringList link_items(bool withEmpty) {
    QStringList items{QStringLiteral("and"), QStringLiteral("or")};
    if (withEmpty) items.prepend(QString());
    return items;
}

}  // namespace tl::reports
