#include "masterdata/openings/opening_stock_query.h"

#include <QStringList>

namespace tl::masterdata {

namespace {

// The columns in the order the layout file and the footer sums count them: the sums sit
// at jy_h_sl (10), h_sl (14) and h_je (16).
const QString kSelect = QStringLiteral(
    "select C.name ck_name,H.h_code,H.h_name,H.h_xh,H.h_tm,H.h_pym,HK.name hk_name,KD.name h_kind,P.name h_pinpai,"
    "J.name jy_h_jldw,K.jy_h_sl,K.jy_h_dj,K.jy_h_bv,JB.name h_jldw,K.h_sl,K.h_dj,K.h_je,K.dh,K.picino,K.autoid mxid,"
    "H.bit_xlh"
    " from jxc_kucun_csh K"
    " inner join zl_hp H on H.autoid=K.hid"
    " inner join zl_h_jldw JB on JB.autoid=H.h_jid"
    " inner join zl_h_jldw J on J.autoid=K.jy_hjid"
    " inner join zl_h_kind KD on KD.autoid=H.h_kindid"
    " inner join zl_h_pinpai P on P.autoid=H.h_pid"
    " inner join zl_hk HK on HK.autoid=K.hkid"
    " inner join zl_ck C on C.autoid=K.ckid"
    " where 1=1");

// The text found anywhere in any of the columns.
void add_condition(OpeningStockQuery& q, const QString& text, const QStringList& columns) {
    if (text.isEmpty()) return;
    QStringList alternatives;
    for (const QString& column : columns) {
        alternatives << column + " like ?";
        q.params << "%" + text + "%";
    }
    q.sql += " and (" + alternatives.join(" or ") + ")";
}

}  // namespace

OpeningStockQuery opening_stock_query(const OpeningStockFilter& f) {
    OpeningStockQuery q{kSelect, {}};
    add_condition(q, f.warehouse, {"C.name"});
    add_condition(q, f.code, {"H.h_code", "H.h_tm", "H.h_pym"});
    add_condition(q, f.name, {"H.h_name"});
    add_condition(q, f.other, {"H.h_xh", "H.h_color", "P.name", "H.h_chima"});
    add_condition(q, f.category, {"KD.caption"});
    add_condition(q, f.attribute, {"HK.name"});
    q.sql += " order by K.autoid";
    return q;
}

}  // namespace tl::masterdata
