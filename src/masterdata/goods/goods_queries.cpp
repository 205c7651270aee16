/*
 * Builds the SQL and the parameters for the goods list and for the size-colour labels, without
 * running either. Both start from the same columns, joins and filter conditions; the label query
 * adds the colour and size groups and joins two selects, one per barcode layout. Values typed by
 * the operator travel as parameters, so the order of the parameters must follow the order of the
 * question marks in the text.
 */
#include "masterdata/goods/goods_queries.h"

#include <utility>

namespace tl::masterdata {

namespace {

// The columns the list and the labels share, up to the composite barcode layout.
const QString kColumns = QStringLiteral(
    "H.h_code,H.h_tm,H.h_pym,H.h_name,H.h_xh,H.h_color,H.h_chima,"
    "L.name h_kind,P.name h_pinpai,J.name h_jldw,K.name h_km,G.k_name h_gys,"
    "H.h_jia_cg_can,H.h_jia_ls_can,H.h_jia_ls_zd,H.h_jia_pf_can,H.h_jia_pf_zd,H.h_jia_hy,"
    "H.kc_dj,H.kc_sl,H.kc_je,H.h_kc_sh,H.h_kc_xia,H.memo,EN.bit_name,H.autoid,H.cc_tm");

// Inner joins: a goods whose category, brand, unit, account class or bit_en finds no partner row
// is left out of the list and the labels.
const QString kJoins = QStringLiteral(
    " from zl_hp H"
    " inner join zl_h_kind L on H.h_kindid=L.autoid"
    " inner join zl_h_pinpai P on H.h_pid=P.autoid"
    " inner join zl_h_jldw J on H.h_jid=J.autoid"
    " inner join zl_h_km K on H.h_kmid=K.autoid"
    " inner join czl_bit_en EN on H.bit_en=EN.bit_en");

// Outer, because the editor can store a goods without a supplier. Once a supplier filter is set,
// such goods drop out, as a null name matches no pattern.
const QString kSupplierJoin = QStringLiteral(" left outer join zl_qy_gys G on H.h_gid=G.autoid");

// Colours and sizes are joined independently, so a goods gets every pairing: 3 colours and 4 sizes
// give 12 label rows.
const QString kGroupJoins = QStringLiteral(
    " left outer join zl_colorzu cozu on H.zucoid=cozu.zuid"
    " left outer join zl_chimazu cmzu on H.zucmid=cmzu.zuid"
    " left outer join zl_color color on cozu.colorid=color.autoid"
    " left outer join zl_chima chima on cmzu.chimaid=chima.autoid");

// The 规则 items and the condition each adds.
const std::pair<const char*, const char*> kRules[] = {
    {"", ""},
    {"核算库存", " and H.bit_sell=0"},
    {"不核算库存", " and H.bit_sell=1"},
    {"颜色尺码", " and H.bit_cc=1"},
    {"非颜色尺码", " and H.bit_cc=0"},
    {"S/N码", " and H.bit_xlh=1"},
    {"非S/N码", " and H.bit_xlh=0"},
    {"批号", " and H.bit_ph=1"},
    {"非批号", " and H.bit_ph=0"},
    {"", ""},
    {"", ""},
};

// The filters' conditions, in the list's order: category (by code prefix), brand, the
// texts, 规则, 有效.
GoodsQuery condition(const GoodsFilter& f) {
    GoodsQuery c;
    if (!f.kindCode.isEmpty()) {
        // A prefix match takes in the categories below: code "01" finds "01" and "0102".
        c.sql += QStringLiteral(" and L.code like ?");
        c.params << f.kindCode + "%";
    }
    // These match anywhere in the column, so "12" finds both "A12" and "1203".
    const std::pair<const char*, const QString*> texts[] = {{"P.name", &f.brand},      {"H.h_code", &f.code},
                                                            {"H.h_name", &f.name},     {"H.h_xh", &f.model},
                                                            {"G.k_name", &f.supplier}, {"H.memo", &f.memo}};
    for (const auto& [column, text] : texts) {
        if (text->isEmpty()) continue;
        c.sql += QStringLiteral(" and %1 like ?").arg(QLatin1String(column));
        c.params << "%" + *text + "%";
    }
    // Empty items are skipped, so they add no condition.
    for (const auto& [item, sql] : kRules)
        if (*item && f.rule == QString::fromUtf8(item)) c.sql += QLatin1String(sql);
    if (f.valid == QStringLiteral("是")) c.sql += QStringLiteral(" and H.bit_en=1");
    if (f.valid == QStringLiteral("否")) c.sql += QStringLiteral(" and H.bit_en=0");
    return c;
}

// The labels of the goods in one barcode layout, `barcode` composing their barcode.
GoodsQuery labels_in_layout(const QString& layout, const QString& barcode, const GoodsQuery& narrowed) {
    GoodsQuery q;
    q.sql = "select " + kColumns + ",color.code co_code,chima.code cm_code,color.name color,chima.name chima," +
            barcode + " cc_tiaoma" + kJoins + kSupplierJoin + kGroupJoins + " where H.cc_tm=?" + narrowed.sql;
    // The layout comes first because its question mark stands before those of the conditions.
    q.params << layout << narrowed.params;
    return q;
}

}  // namespace

QStringList goods_rule_items() {
    QStringList items;
    for (const auto& rule : kRules) items << QString::fromUtf8(rule.first);
    return items;
}

GoodsQuery goods_list_query(const GoodsFilter& filter) {
    const GoodsQuery c = condition(filter);
    // "where 1=1" lets every condition start with " and ", even when there is none.
    return {"select " + kColumns + ",sell.name bit_sellname" + kJoins +
                " inner join czl_bit_vis sell on H.bit_sell=sell.en" + kSupplierJoin + " where 1=1" + c.sql,
            c.params};
}

GoodsQuery goods_label_query(const GoodsFilter& filter) {
    const GoodsQuery c = condition(filter);
    // For goods A1, colour 02 and size 38 this half composes A10238, the other A13802.
    const GoodsQuery colourFirst =
        labels_in_layout(kColourThenSize, QStringLiteral("H.h_code||color.code||chima.code"), c);
    const GoodsQuery sizeFirst =
        labels_in_layout(kSizeThenColour, QStringLiteral("H.h_code||chima.code||color.code"), c);
    // The ordering applies to the whole union. The conditions occur in both halves, so their
    // parameters do too: with two filter texts, 3 + 3 = 6 values.
    return {colourFirst.sql + " union all " + sizeFirst.sql + " order by h_code,co_code,cm_code",
            colourFirst.params + sizeFirst.params};
}

}  // namespace tl::masterdata
