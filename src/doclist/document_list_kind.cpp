/*
 * Builds the descriptions from which a document list is queried and drawn: joins, columns and
 * filters, all kept as SQL text and not run here. Small functions each return a ready filter or
 * set of joins, and partner_list assembles them for a kind with a partner. The parts fit together
 * through fixed table aliases, so a column or filter may name only an alias that the same kind's
 * joins define.
 */
#include "doclist/document_list_kind.h"

namespace tl::doclist {

QStringList DocumentListKind::fieldNames() const {
    QStringList names;
    // "SH.username shname" gives "shname"; "ZH.rq" has no blank, so it stays whole until the dot
    // and gives "rq".
    for (const QString& column : columns) names << column.section(' ', -1).section('.', -1);
    return names;
}

ListFilter partner_filter(const QString& label, const QString& table) {
    ListFilter f{QStringLiteral("combox_kid"), label, {}, {QStringLiteral("K.caption")}, Match::Equals};
    // This query has no '?', so the items are not limited to the signed-in outlet.
    f.itemsSql = "select caption as name from " + table + " where bit_en=1";
    return f;
}

QVector<ListJoin> header_joins(const QString& partnerTable) {
    QVector<ListJoin> joins;
    // Without a partner table the alias K does not exist, and such a kind must not use
    // partner_filter or K columns.
    if (!partnerTable.isEmpty()) joins << ListJoin{"K", partnerTable, "K.autoid=ZH.kid", true};
    // The user table is joined twice, as U and as SH, so that maker and approver can be different
    // people.
    joins << ListJoin{"W", "csys_wd", "W.autoid=ZH.wid", true} << ListJoin{"U", "csys_user", "U.autoid=ZH.uid", true}
          << ListJoin{"SH", "csys_user", "SH.autoid=ZH.shid", true};
    return joins;
}

QVector<ListJoin> line_joins() {
    return {{"H", "zl_hp", "H.autoid=M.hid", true},
            {"BM", "zl_bumen", "BM.autoid=M.bmid", true},
            {"Y", "zl_yg", "Y.autoid=M.sellid", true},
            {"C", "zl_ck", "C.autoid=M.ckid", true}};
}

ListFilter number_filter() { return {QStringLiteral("Edit_dh"), QStringLiteral("单据编号："), {}, {"ZH.dh"}}; }

ListFilter picked_filter(const char* control, const QString& label, const QString& column, const QString& itemsSql) {
    ListFilter f{QString::fromLatin1(control), label, {}, {column}, Match::Equals};
    f.itemsSql = itemsSql;
    return f;
}

ListFilter goods_filter() {
    return {QStringLiteral("Edit_hp_info"),
            QStringLiteral("货品信息："),
            QStringLiteral("货品编码、名称、型号等  在此录入"),
            {"H.h_code", "H.h_name", "H.h_xh", "H.h_tm", "H.h_pym", "H.h_color"}};
}

ListFilter memo_filter() {
    return {QStringLiteral("Edit_zy_info"),
            QStringLiteral("备注摘要："),
            QStringLiteral("备注、摘要  在此录入"),
            {"ZH.zhaiyao", "M.h_memo"}};
}

QVector<ListFilter> partner_kind_filters(const ListFilter& partner, const QStringList& contactColumns) {
    const ListFilter contact{QStringLiteral("Edit_lx_info"), QStringLiteral(" 联系信息："),
                             QStringLiteral("联系人、电话、交货地址   此处录入 "), contactColumns};
    // Mixes header aliases (U, SH) with line aliases (BM, Y, C), so a kind with this filter needs
    // both sets of joins.
    const ListFilter people{QStringLiteral("Edit_ry_info"),
                            QStringLiteral("人员信息："),
                            QStringLiteral("制单人、审核人、部门、办理人员、仓库   在此录入"),
                            {"BM.name", "U.username", "SH.username", "Y.y_name", "C.name"}};
    return {number_filter(), partner, contact, goods_filter(), people, memo_filter()};
}

DocumentListKind partner_list(const QString& key, const QString& partnerLabel, const QString& partnerTable,
                              ListShape shape) {
    static const QStringList totals = {"ZH.h_je", "ZH.t_je", "ZH.zk_je", "ZH.ys_je"};
    static const QStringList people = {"W.name wd", "U.username", "SH.username shname", "ZH.shrq", "ZH.zhaiyao"};
    const bool invoiced = shape == ListShape::Invoiced;
    const QStringList contactColumns =
        invoiced ? QStringList{"ZH.fp_no", "ZH.fk_rq"} : QStringList{"ZH.jh_dz", "ZH.jh_rq"};
    const QStringList tail = invoiced ? QStringList{"ZH.ss_je", "ZH.ws_je", "ZH.dhzk_je"} : QStringList{};
    DocumentListKind k;
    k.listClass = "Tfrm_" + key + "_select";
    k.key = key;
    k.documentWindow = "Tfrm_" + key + "_zhu";
    k.columns = QStringList{"ZH.dh", "ZH.rq", "K.caption k_name", "ZH.lxr", "ZH.tel"} + contactColumns + totals +
                people + tail;
    k.headerJoins = header_joins(partnerTable);
    k.lineJoins = line_joins();
    k.filters = partner_kind_filters(partner_filter(partnerLabel, partnerTable),
                                     QStringList{"ZH.lxr", "ZH.tel"} + contactColumns.mid(0, 1));
    // Five leading columns (0 to 4) and two contact columns (5 and 6) put the four totals at 7 to
    // 10. Both shapes have two contact columns, and the tail comes last, so the positions hold for
    // either.
    k.sums = {7, 8, 9, 10};
    k.templateFile = key.toUpper() + "_SELECT.frf";
    k.layoutDialog = k.listClass + "_set";
    k.saveWidthsItem = "N5";
    return k;
}

}  // namespace tl::doclist
