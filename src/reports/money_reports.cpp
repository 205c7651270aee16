#include "reports/money_reports.h"

#include "platform/ui/command_letters.h"
#include "reports/report_windows.h"

namespace tl::reports {

namespace {

// The money reports' reset says 重置, on the letter every window gives it (退出 holds C).
const QString kResetCaption = tl::ui::lettered(QStringLiteral("重置"));

// The account's and the settlement method's drop-downs of their names.
ReportFilter account_filter(const char* label, const QString& column) {
    return {"combox_zhid", QString::fromUtf8(label), {column}, "select name as name from zl_zhanghu where bit_en=1"};
}

ReportFilter method_filter(const char* label, const QString& column) {
    return {"combox_fsid", QString::fromUtf8(label), {column}, "select name as name from zl_fangshi where bit_en=1"};
}

// The business kinds, each picking its rows exactly; the list takes a pick only, the empty
// one picking every kind.
ReportFilter kind_pick_filter(const char* label, const QString& column, const QStringList& kinds) {
    QVector<tl::reportengine::FlagClause> picks;
    for (const QString& kind : kinds) picks << tl::reportengine::FlagClause{kind, column + "='" + kind + "'"};
    ReportFilter f = pick_filter("combox_yw_kind", QString::fromUtf8(label), picks);
    f.listOnly = true;
    return f;
}

struct BalanceSide {
    const char* windowClass;
    const char* caption;
    const char* table;
    ReportQuery query;
    const char* partnerLabel;
    const char* partnerItems;
    const char* balanceType;
    QStringList kinds;
};

// What is owed, over a view whose columns the filters name unprefixed; the balance type
// takes its dates from the substitution alone. Every outlet's rows are listed, whatever
// outlet the operator signed in to; only the outlet picked narrows them.
ReportWindowKind balance_report(const BalanceSide& side) {
    ReportWindowKind k;
    k.windowClass = QString::fromLatin1(side.windowClass);
    k.caption = QString::fromUtf8(side.caption);
    k.definitions.table = QString::fromLatin1(side.table);
    k.query = side.query;
    k.substituteDates = true;
    k.undatedType = QString::fromUtf8(side.balanceType);
    k.dateColumn = QStringLiteral("rq");
    k.categoryCode.clear();
    k.outletColumn.clear();
    k.resetCaption = kResetCaption;
    k.filters = {
        {"Edit_dh", "单据编号：", {"dh"}},
        {"combox_kid", QString::fromUtf8(side.partnerLabel), {"k_code", "k_name", "k_code || k_name"},
         QString::fromUtf8(side.partnerItems)},
        account_filter("账户名称：", "zhname"),
        method_filter("结算方式：", "fsname"),
        outlet_pick_filter("网点名称：", "wcode"),
        {"Edit_zy_info", "备注摘要：", {"zhaiyao"}, {}, "备注、摘要  在此录入"},
        kind_pick_filter("业务：", "yw_kind", side.kinds),
    };
    return k;
}

const ReportWindowKind& payables_report() {
    static const ReportWindowKind k = balance_report(
        {"Tfrm_jxc_cg_yyrep", "应付报表", "jxc_cg_yyrep_set", {"DM_JXC_CG", "adoq_jxc_cg_yyrep"}, "供应商名：",
         "select caption as name from zl_qy_gys where bit_en=1 order by K_code", "供应商余额",
         {"采购入库", "采购退货", "预付款", "预付冲应付", "应付冲款"}});
    return k;
}

const ReportWindowKind& receivables_report() {
    static const ReportWindowKind k = balance_report(
        {"Tfrm_jxc_xs_ssrep", "应收报表", "jxc_xs_ssrep_set", {"DM_JXC_XS", "adoq_jxc_xs_ssrep"}, "客户名称：",
         "select caption as name from zl_qy_kehu where bit_en=1 order by K_code", "客户余额",
         {"销售出库", "销售退货", "换购出库", "预收款", "预收冲应收", "应收冲款"}});
    return k;
}

// The lines of other income, expenses or other funds (V): the level chosen sets the
// code length of the kinds a summary groups by, and the rows stay within the signed-in
// outlet and those below it. `kinds` lists the kinds of the window's own documents.
ReportWindowKind other_money_report(const char* windowClass, const char* caption, const char* table,
                                    const char* query, const char* kinds,
                                    const QVector<ReportFilter>& checks) {
    ReportWindowKind k;
    k.windowClass = QString::fromLatin1(windowClass);
    k.caption = QString::fromUtf8(caption);
    k.definitions.table = QString::fromLatin1(table);
    k.query = {QStringLiteral("DM_A"), QString::fromLatin1(query)};
    k.dateColumn = QStringLiteral("V.rq");
    k.outletColumn.clear();
    k.outletCodeColumn = QStringLiteral("V.wcode");
    k.resetCaption = kResetCaption;
    k.levelInSql = true;
    k.levelItems = level_items();
    k.filters = {
        {"Edit_dh", "单号：", {"V.dh"}},
        account_filter("账户：", "V.zhname"),
        method_filter("结算：", "V.fsname"),
        {"combox_bmid", "部门：", {"V.bmname"}, "select name as name from zl_bumen where bit_en=1"},
        {"combox_sellid", "人员：", {"V.sellname"}, "select y_name as name from zl_yg where y_wid=?"},
        {"combox_kindid", "类别：", {"V.kind_code", "V.kind_name", "V.kind_code || V.kind_name"},
         QString::fromUtf8(kinds)},
        {"edit_zhaiyao", "备注：", {"V.zhaiyao", "V.memo"}, {}, "备注、摘要  在此录入"},
    };
    k.filters << checks;
    return k;
}

ReportFilter not_account_check() { return check_filter("cb_zh", "不影响账户", "V.bit_zh=0"); }

const ReportWindowKind& other_income_report() {
    static const ReportWindowKind k = other_money_report(
        "Tfrm_a_qtsrrep", "其他收入报表", "a_qtsrrep_set", "adoq_a_qtsrrep",
        "select code || name as name from zl_shzhi where bit_en=1 and bit_sh=1 order by code", {});
    return k;
}

const ReportWindowKind& expense_report() {
    static const ReportWindowKind k = other_money_report(
        "Tfrm_a_fykzrep", "费用开支报表", "a_fykzrep_set", "adoq_a_fykzrep",
        "select code || name as name from zl_shzhi where bit_en=1 and bit_sh=0 order by code",
        {not_account_check(), check_filter("cb_lr", "不影响利润", "V.bit_lr=0")});
    return k;
}

const ReportWindowKind& other_funds_report() {
    static const ReportWindowKind k =
        other_money_report("Tfrm_a_qtkxrep", "其他款项报表", "a_qtkxrep_set", "adoq_a_qtkxrep",
                           "select code || name as name from zl_qtkx where bit_en=1 order by code", {not_account_check()});
    return k;
}

}  // namespace

void register_money_reports() {
    for (const ReportWindowKind* k : {&payables_report(), &receivables_report(), &other_income_report(),
                                      &expense_report(), &other_funds_report()})
        register_report_window(*k);
}

}  // namespace tl::reports
