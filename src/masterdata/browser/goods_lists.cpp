/*
 * Builds the goods query and its column set, and moves ticked rows between the browser's two
 * lists. The query gives every row a zero `bit_check`, goods_columns makes that field the one
 * clickable column, and choose_ticked and remove_ticked act on the rows where it has become 1.
 * Both do nothing when a dataset they need is closed.
 */
#include "masterdata/browser/goods_lists.h"

#include "platform/db/dataset.h"

namespace tl::masterdata {

namespace {

const QString kTick = QStringLiteral("bit_check");

// A null tick converts to 0, so only a stored 1 counts as ticked.
bool ticked(const tl::db::Dataset& list, int row) { return list.value(row, kTick).toInt() == 1; }

}  // namespace

const QString kGoodsListSql = QStringLiteral(
    "select 0 bit_check,H.h_code,H.h_tm,H.h_pym,H.h_name,H.h_xh,H.h_color,H.h_chima,"
    "L.name h_kind,P.name h_pinpai,J.name h_jldw,K.name h_km,G.k_name h_gys,"
    "H.h_jia_cg_can,H.h_jia_ls_can,H.h_jia_ls_zd,H.h_jia_pf_can,H.h_jia_pf_zd,H.h_jia_hy,"
    "H.kc_dj,H.kc_sl,H.kc_je,H.h_kc_sh,H.h_kc_xia,H.memo,EN.bit_name,H.autoid "
    "from zl_hp H "
    "inner join zl_h_kind L on H.h_kindid=L.autoid "
    "inner join zl_h_pinpai P on H.h_pid=P.autoid "
    "inner join zl_h_jldw J on H.h_jid=J.autoid "
    "inner join zl_h_km K on H.h_kmid=K.autoid "
    "inner join czl_bit_en EN on H.bit_en=EN.bit_en "
    "left outer join zl_qy_gys G on H.h_gid=G.autoid "
    "where 1=1");

// The leading space lets this follow the last filter, or the bare `where 1=1`, directly.
const QString kGoodsListOrder = QStringLiteral(" order by H.h_code");

QVector<tl::ui::GridColumn> goods_columns() {
    static const std::pair<const char*, const char*> fields[] = {
        {"bit_check", "选择"},      {"h_code", "编码"},         {"h_tm", "条码"},
        {"h_pym", "助记码"},        {"h_name", "名称"},         {"h_xh", "型号"},
        {"h_color", "颜色"},        {"h_chima", "尺码"},        {"h_kind", "类别"},
        {"h_pinpai", "品牌"},       {"h_jldw", "基本单位"},     {"h_km", "核算方法"},
        {"h_gys", "供方"},          {"h_jia_cg_can", "参考进价"}, {"h_jia_ls_can", "售价"},
        {"h_jia_ls_zd", "最低售价"}, {"h_jia_pf_can", "批发价"},  {"h_jia_pf_zd", "最低批发价"},
        {"h_jia_hy", "会员价格"},   {"kc_dj", "库存单价"},      {"kc_sl", "库存数量"},
        {"kc_je", "库存金额"},      {"h_kc_sh", "库存上限"},    {"h_kc_xia", "库存下限"},
        {"memo", "备注"},           {"bit_name", "有效"},       {"autoid", "autoid"}};
    QVector<tl::ui::GridColumn> columns;
    for (const auto& [field, title] : fields) {
        tl::ui::GridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.title = QString::fromUtf8(title);
        // The tick column alone differs: `bit_check` is editable, a check box and 36 wide, while
        // `h_code` is read-only, plain and 80 wide.
        c.readOnly = c.fieldName != kTick;
        c.checkBox = !c.readOnly;
        c.width = c.checkBox ? 36 : 80;
        columns << c;
    }
    return columns;
}

void choose_ticked(tl::db::Dataset& results, tl::db::Dataset& chosen) {
    if (!results.isOpen() || !chosen.isOpen()) return;
    // Pending edits of both lists are posted before any row is read or appended.
    results.post();
    chosen.post();
    for (int row = 0; row < results.recordCount(); ++row) {
        if (!ticked(results, row)) continue;
        chosen.append();
        for (int column = 0; column < results.fieldCount(); ++column) {
            const QString field = results.fieldName(column);
            // Values go across by field name, so `chosen` needs every field of `results`, in
            // whatever order.
            chosen.setValue(field, field == kTick ? QVariant(0) : results.value(row, column));
        }
        chosen.post();
    }
}

void remove_ticked(tl::db::Dataset& chosen) {
    if (!chosen.isOpen()) return;
    chosen.post();
    // Runs from the last row back, because a removal renumbers the rows after it: with rows 1 and
    // 2 ticked, a forward loop would remove row 1, find the old row 2 now at 1, and step past it.
    for (int row = chosen.recordCount() - 1; row >= 0; --row) {
        if (!ticked(chosen, row)) continue;
        chosen.moveTo(row);
        chosen.remove();
    }
}

}  // namespace tl::masterdata
