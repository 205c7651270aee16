#include "reports/money_reports.h"

#include "reports/report_windows.h"

namespace tl::reports {

namespace {

ReportFilter account_list_filter(const char* control, const char* label, const char* column) {
    return {control, label, {column}, "select name as name from zl_zhanghu where bit_en=1"};
}

const ReportWindowKind& bank_transfer_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = fixed_report(
            "Tfrm_a_bankrep", "银行存取款报表", {"DM_A", "adoq_a_bankrep"},
            "select ZH.dh, ZH.rq, ZH.fp_no, ZH.zhaiyao, ZH.je, C.name zh_name_c, R.name zh_name_r, U.username,"
            " SH.username shname, ZH.shrq from a_bank_zhu ZH left join zl_zhanghu C on C.autoid = ZH.zhid_c"
            " left join zl_zhanghu R on R.autoid = ZH.zhid_r left join csys_user U on U.autoid = ZH.uid"
            " left join csys_user SH on SH.autoid = ZH.shid where 1=1 tiaojian",
            "order by ZH.rq, ZH.dh", "A银行存取款报表.frf", "a_bankrep.ini", {4});
        k.filters = {{"Edit_dh", "单据编号：", {"ZH.dh"}},
                     account_list_filter("combox_zhid_r", "转入账户：", "R.name"),
                     account_list_filter("combox_zhid_c", "转出账户：", "C.name"),
                     {"Edit_zhaiyao", "摘要备注：", {"ZH.zhaiyao"}}};
        return k;
    }();
    return k;
}

// Each movement with its account's balance after it: the account's balance before the
// range (one sum of every movement of the account, by its key, dated before it) and then
// the movements of the range added up to that moment, before any other filter, so that
// what the filters hide still counts and movements at one moment share the balance after
// all of them. Only the range's movements are put in order, not the account's whole past.
// Every outlet's movements are listed, whatever outlet the operator signed in to; the
// outlet picked narrows the rows, never the balances. A balance below zero is a credit
// balance (贷), any other a debit one (借).
const ReportWindowKind& journal_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = fixed_report(
            "Tfrm_a_rijirep", "现金银行日记账", {"DM_A", "adoq_a_rijirep"},
            "select ZH.zhname, ZH.rq, ZH.dh, ZH.yw_kind, ZH.zhaiyao, ZH.je_r, ZH.je_c,"
            " case when ZH.je_yu < 0 then '贷' else '借' end fangxiang, ZH.je_yu,"
            " ZH.wname, ZH.fsname from (select J.*, coalesce(B.je, 0) + sum(J.je_r - J.je_c)"
            " over (partition by J.zhid order by J.rq) je_yu from va_rijirep J left join (select zhid,"
            " sum(je_r - je_c) je from va_rijirep_zh where rq < |qcrq| group by zhid) B on B.zhid = J.zhid"
            " where J.rq >= |qcrq| and J.rq <= |qmrq|) ZH where 1=1 tiaojian",
            "order by ZH.zhname, ZH.rq", "A现金银行日记账.frf", "a_rijirep.ini", {5, 6});
        k.substituteDates = true;
        k.outletColumn.clear();
        QVector<tl::reportengine::FlagClause> kinds;
        for (const char* kind : {"期初金额", "采购预付", "采购付款", "采购退款", "销售预收", "销售收款", "销售退款",
                                 "现金银行", "费用开支", "其他收入", "其他款项", "储值卡充值", "POS交款"})
            kinds << tl::reportengine::FlagClause{QString::fromUtf8(kind),
                                                  "ZH.yw_kind='" + QString::fromUtf8(kind) + "'"};
        k.filters = {{"Edit_dh", "单据编号：", {"ZH.dh"}},
                     account_list_filter("combox_zhid", "账户名称：", "ZH.zhname"),
                     {"combox_fsid", "结算方式：", {"ZH.fsname"}, "select name as name from zl_fangshi where bit_en=1"},
                     outlet_pick_filter("网点：", "ZH.wcode"),
                     pick_filter("combox_yw_kind", "类型：", kinds),
                     {"Edit_zhaiyao", "摘要备注：", {"ZH.zhaiyao"}}};
        return k;
    }();
    return k;
}

// The procedure sums; the outlet name typed goes to it as a bound pattern.
const ReportWindowKind& profit_summary_report() {
    static const ReportWindowKind k = [] {
        ReportWindowKind k = fixed_report("Tfrm_a_lirunrep", "利润汇总表", {"DM_A", "adoq_a_lirunrep"}, {}, {},
                                          "A利润分配表.frf", "a_lirunrep_set.ini", {3, 4});
        k.procedure = QStringLiteral("a_lirunrep");
        k.filters = {{"combox_wid", "网点：", {}, "select name as name from csys_wd where bit_en=1"}};
        return k;
    }();
    return k;
}

}  // namespace

void register_cash_bank_reports() {
    for (const ReportWindowKind* k : {&bank_transfer_report(), &journal_report(), &profit_summary_report()})
        register_report_window(*k);
}

}  // namespace tl::reports
