#include "reports/money_reports.h"

#include "reports/report_windows.h"

namespace tl::reports {

namespace {

// One kind of goods document of a register: its tables, and whether it is a return,
// whose amounts count negative so that a total is net of returns.
struct RegisterPart {
    const char* header;
    const char* lines;
    bool isReturn;
};

// One row per document: the documents the condition keeps, each read once. The condition
// may name the lines, the goods and the people (the goods, people and memo filters), so it
// picks the documents' numbers from the documents joined to their lines, a document without
// lines kept by the outer join; the row is then read from the document alone, where one row
// for each line, made distinct again, sorted every column of every line of the range.
QString register_part(const RegisterPart& part, const QString& partnerTable) {
    const QString sign = part.isReturn ? QStringLiteral("-") : QString();
    QString amounts;
    for (const char* column : {"h_je", "t_je", "zk_je", "ys_je"})
        amounts += ", " + sign + "ZH." + column + ' ' + column;
    QString settled;
    for (const char* column : {"ss_je", "ws_je", "dhzk_je"})
        settled += ", " + sign + "ZH." + column + ' ' + column;
    const QString header = QString::fromLatin1(part.header);
    const QString people = " join " + partnerTable +
                           " K on K.autoid = ZH.kid join csys_wd W on W.autoid = ZH.wid"
                           " join csys_user U on U.autoid = ZH.uid left join csys_user SH on SH.autoid = ZH.shid";
    const QString kept = "select ZH.dh from " + header + " ZH left join " + QString::fromLatin1(part.lines) +
                         " M on M.dh = ZH.dh left join zl_hp H on H.autoid = M.hid" + people +
                         " left join zl_bumen BM on BM.autoid = M.bmid left join zl_yg Y on Y.autoid = M.sellid"
                         " left join zl_ck C on C.autoid = M.ckid where 1=1 tiaojian";
    return "select ZH.dh, ZH.rq, K.caption k_name, ZH.lxr, ZH.tel, ZH.fp_no, ZH.fk_rq" + amounts +
           ", W.name wd, U.username, SH.username shname, ZH.shrq, ZH.zhaiyao" + settled + " from " + header + " ZH" +
           people + " where ZH.dh in (" + kept + ")";
}

QString register_statement(std::initializer_list<RegisterPart> parts, const QString& partnerTable) {
    QStringList statements;
    for (const RegisterPart& part : parts) statements << register_part(part, partnerTable);
    return statements.join(QStringLiteral(" union all "));
}

const QList<int> kRegisterSums = {7, 8, 9, 10, 16, 17, 18};

// The filters of both registers after the partner's; the operator's outlet scope and
// the rights apply as in every report. The layout file is the document list's, edited
// there: no 列设置 here.
ReportWindowKind document_register(const char* windowClass, const char* caption, ReportQuery query,
                                   const QString& statement, const char* frf, const char* ini,
                                   QVector<ReportFilter> filters) {
    ReportWindowKind k = fixed_report(windowClass, caption, std::move(query), statement, "order by 2, 1", frf, ini,
                                      kRegisterSums);
    k.columnSet = false;
    filters << ReportFilter{"Edit_lx_info", "联系信息：", {"ZH.lxr", "ZH.tel", "ZH.fp_no"}, {},
                            "联系人、电话、交货地址   此处录入 "}
            << ReportFilter{"Edit_hp_info",
                            "货品信息：",
                            {"H.h_code", "H.h_name", "H.h_xh", "H.h_tm", "H.h_pym", "H.h_color"},
                            {},
                            "货品编码、名称、型号等  在此录入"}
            << ReportFilter{"Edit_ry_info",
                            "人员信息：",
                            {"BM.name", "U.username", "SH.username", "Y.y_name", "C.name"},
                            {},
                            "制单人、审核人、部门、办理人员、仓库   在此录入"}
            << ReportFilter{"Edit_zy_info", "备注摘要：", {"ZH.zhaiyao", "M.h_memo"}, {}, "备注、摘要  在此录入"};
    k.filters = std::move(filters);
    return k;
}

const ReportWindowKind& purchase_register() {
    static const ReportWindowKind k = document_register(
        "Tfrm_jxc_cg_zhu_rep", "采购单据表", {"DM_JXC_CG", "adoq_jxc_cg_zhu_rep"},
        register_statement({{"jxc_cg_rk_zhu", "jxc_cg_rk_mx", false}, {"jxc_cg_th_zhu", "jxc_cg_th_mx", true}},
                           "zl_qy_gys"),
        "JXC_CG_zhu_rep.frf", "jxc_cg_rk_select.ini",
        {check_filter("cb_wjq", "未结清", "ZH.ws_je<>0"),
         {"Edit_dh", "单据编号：", {"ZH.dh"}},
         {"combox_kid", "供应商名：", {"K.caption"}, "select caption as name from zl_qy_gys where bit_en=1"}});
    return k;
}

const ReportWindowKind& sales_register() {
    static const ReportWindowKind k = document_register(
        "Tfrm_jxc_xs_zhu_rep", "销售单据表", {"DM_JXC_XS", "adoq_jxc_xs_zhu_rep"},
        register_statement({{"jxc_xs_ck_zhu", "jxc_xs_ck_mx", false},
                            {"h_huan_zhu", "h_huan_mx", false},
                            {"jxc_xs_th_zhu", "jxc_xs_th_mx", true}},
                           "zl_qy_kehu"),
        "JXC_XS_ZHU_REP.frf", "jxc_xs_ck_select.ini",
        {{"Edit_dh", "单据编号：", {"ZH.dh"}},
         {"combox_kid", "客户名称：", {"K.caption"}, "select caption as name from zl_qy_kehu where bit_en=1"}});
    return k;
}

}  // namespace

void register_document_registers() {
    register_report_window(purchase_register());
    register_report_window(sales_register());
}

}  // namespace tl::reports
