#pragma once
// The SQL the BOM and task windows share: every grid of theirs starts with the goods
// columns of its product or material, read over the goods H with its category, brand,
// unit (all required) and supplier.
#include <QString>

namespace tl::planning {

inline const QString kGoodsColumns = QStringLiteral(
    "H.h_code,H.h_tm,H.h_pym,H.h_name,H.h_xh,L.name h_kind,P.name h_pinpai,J.name h_jldw,G.k_name h_gys,");
inline const QString kGoodsJoins = QStringLiteral(
    " INNER JOIN zl_h_kind L ON H.h_kindid=L.autoid INNER JOIN zl_h_pinpai P ON H.h_pid=P.autoid"
    " INNER JOIN zl_h_jldw J ON H.h_jid=J.autoid LEFT OUTER JOIN zl_qy_gys G ON H.h_gid=G.autoid ");

// The components of BOM `dh` (bound), or with `byProduct` those of every BOM of the
// product `hid` (bound).
inline QString bom_components_sql(const QString& condition) {
    return "select " + kGoodsColumns +
           "M.h_sl,M.dh,M.hid from zl_bom_mx M INNER JOIN zl_bom_zhu ZH ON ZH.dh=M.dh"
           " INNER JOIN zl_hp H ON H.autoid=M.hid" +
           kGoodsJoins + " where " + condition + " order by M.autoid";
}

// The task list's columns from jxc_scrw_zhu ZH, followed by the condition.
inline QString task_sql(const QString& condition) {
    return "select ZH.dh,ZH.rq,ZH.beg_rq,ZH.jhend_rq,ZH.sjend_rq,BM.name bm_name,Y.y_name sell_name,W.name wd,"
           "ZH.dd_dh,ZH.zhaiyao," +
           kGoodsColumns +
           "ZH.jh_sl,ZH.sj_sl,ZH.hid,ZH.bit_end,U.usercode,U.username from jxc_scrw_zhu ZH"
           " INNER JOIN zl_hp H ON H.autoid=ZH.hid" +
           kGoodsJoins +
           " LEFT OUTER JOIN zl_bumen BM ON ZH.bmid=BM.autoid LEFT OUTER JOIN zl_yg Y ON ZH.sellid=Y.autoid"
           " LEFT OUTER JOIN csys_wd W ON ZH.wid=W.autoid LEFT OUTER JOIN csys_user U ON ZH.uid=U.autoid where " +
           condition;
}

// The material lines of task `dh` (bound), after `leading` columns ("0 bit_check,").
inline QString task_lines_sql(const QString& leading = {}) {
    return "select " + leading + kGoodsColumns +
           "M.jh_sl,M.sj_sl,M.dh,M.hid,M.memo from jxc_scrw_mx M INNER JOIN zl_hp H ON H.autoid=M.hid" + kGoodsJoins +
           " where M.dh=? order by M.autoid";
}

// The print rows of BOM `dh` (bound): one per component, the product repeated on each.
inline const QString kBomPrintSql = QStringLiteral(
    "select MH.h_code mx_h_code,MH.h_name mx_h_name,MH.h_xh mx_h_xh,MJ.name mx_h_jldw,M.h_sl mx_h_sl,"
    "ZZ.h_code,ZZ.h_name,ZZ.h_xh,ZJ.name h_jldw,ZH.h_sl zh_h_sl from zl_bom_mx M"
    " INNER JOIN zl_bom_zhu ZH ON ZH.dh=M.dh INNER JOIN zl_hp MH ON MH.autoid=M.hid"
    " INNER JOIN zl_h_jldw MJ ON MH.h_jid=MJ.autoid INNER JOIN zl_hp ZZ ON ZZ.autoid=ZH.hid"
    " INNER JOIN zl_h_jldw ZJ ON ZZ.h_jid=ZJ.autoid where ZH.dh=? order by M.autoid");

// The print rows of task `dh` (bound): one per material line with the task repeated.
inline QString task_print_sql() {
    return "select ZH.dh,ZH.rq,ZH.beg_rq jhbeg_rq,ZH.jhend_rq,ZH.sjend_rq,BM.name bm_name,Y.y_name sell_name,"
           "W.name wd,ZH.dd_dh,ZH.zhaiyao," +
           kGoodsColumns +
           "ZH.jh_sl,ZH.sj_sl,ZH.hid,U.usercode,U.username,MH.h_code mh_code,MH.h_tm mh_tm,MH.h_pym mh_pym,"
           "MH.h_name mh_name,MH.h_xh mh_xh,ML.name mh_kind,MP.name mh_pinpai,MJ.name mh_jldw,MG.k_name mh_gys,"
           "M.jh_sl mjh_sl,M.sj_sl msj_sl,M.dh mdh,M.hid mhid,MH.memo mh_memo from jxc_scrw_zhu ZH"
           " INNER JOIN jxc_scrw_mx M ON ZH.dh=M.dh INNER JOIN zl_hp H ON H.autoid=ZH.hid" +
           kGoodsJoins +
           " LEFT OUTER JOIN zl_bumen BM ON ZH.bmid=BM.autoid LEFT OUTER JOIN zl_yg Y ON ZH.sellid=Y.autoid"
           " LEFT OUTER JOIN csys_wd W ON ZH.wid=W.autoid LEFT OUTER JOIN csys_user U ON ZH.uid=U.autoid"
           " INNER JOIN zl_hp MH ON MH.autoid=M.hid INNER JOIN zl_h_kind ML ON MH.h_kindid=ML.autoid"
           " INNER JOIN zl_h_pinpai MP ON MH.h_pid=MP.autoid INNER JOIN zl_h_jldw MJ ON MH.h_jid=MJ.autoid"
           " LEFT OUTER JOIN zl_qy_gys MG ON MH.h_gid=MG.autoid where ZH.dh=? order by M.autoid";
}

}  // namespace tl::planning
