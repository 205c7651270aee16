/*
 * Builds the two SELECT statements behind a source-document picker: one finds documents by the
 * operator's filter, the other reads the lines of one document. Table and column names come from
 * the SourcePickerKind descriptor and are joined into the SQL text, while what the operator typed
 * goes into params. The placeholders are positional, so every condition must add its text and its
 * parameters in the same order. Both statements use the alias ZH for the header table and M for
 * the lines.
 */
#include "docpick/source_picker_queries.h"

#include "docengine/source_share.h"
#include "platform/goodsline/goods_line_columns.h"

namespace tl::docpick {

namespace {

// A condition matching `text` anywhere in any of the columns; nothing for an empty text.
void add_contains(Statement& s, const QString& text, const QStringList& columns) {
    if (text.isEmpty()) return;
    QStringList alternatives;
    for (const QString& column : columns) {
        alternatives << column + " like ?";
        // Each "?" takes its own value, so the text is bound once per column: "12" over two
        // columns gives two "like ?" terms and "%12%" twice.
        s.params << "%" + text + "%";
    }
    // The brackets hold the alternatives together. Without them "and" would bind tighter than
    // "or", and one matching column would let a document past the date range.
    s.sql += " and (" + alternatives.join(" or ") + ")";
}

QString partner_join(const SourcePickerKind& kind) {
    // The alias K exists only for a kind with a partner table, so the partner filter, which tests
    // K.caption, needs such a kind.
    return kind.partnerTable.isEmpty() ? QString() : " left join " + kind.partnerTable + " K on ZH.kid=K.autoid";
}

}  // namespace

Statement source_documents(const SourcePickerKind& kind, const PickerFilter& f) {
    Statement s;
    // The join to M repeats a header for each of its lines, and distinct folds the repeats into
    // one row. The left joins keep a document that has no lines or lacks one of the looked-up
    // names.
    s.sql = "select distinct " + kind.headerColumns + " from " + kind.sourceKey + "_zhu ZH" + " left join " +
            kind.linesTable + " M on ZH.dh=M.dh left join zl_hp H on M.hid=H.autoid" + partner_join(kind) +
            " left join csys_wd W on ZH.wid=W.autoid" +
            " left join zl_bumen BM on M.bmid=BM.autoid left join zl_yg Y on M.sellid=Y.autoid" +
            " left join zl_ck C on M.ckid=C.autoid left join csys_user U on ZH.uid=U.autoid" +
            " left join csys_user SH on ZH.shid=SH.autoid where ZH.rq>=? and ZH.rq<=?";
    s.params << f.from.toString(Qt::ISODate) + " 00:00:00" << f.to.toString(Qt::ISODate) + " 23:59:59";
    add_contains(s, f.number, {"ZH.dh"});
    if (!f.partner.isEmpty()) {
        s.sql += " and K.caption=?";
        s.params << f.partner;
    }
    add_contains(s, f.department, {"BM.name"});
    add_contains(s, f.person, {"Y.y_name"});
    add_contains(s, f.contact, {"ZH.lxr", "ZH.tel", kind.contactColumn});
    // The goods, warehouse and department conditions test the same joined row, so one single line
    // must meet them together; two lines that each meet one of them do not count.
    add_contains(s, f.goods, {"H.h_code", "H.h_name", "H.h_xh", "H.h_tm", "H.h_pym", "H.h_color"});
    add_contains(s, f.people, {"BM.name", "U.username", "SH.username", "Y.y_name", "C.name"});
    add_contains(s, f.warehouse, {"C.name"});
    add_contains(s, f.memo, {"ZH.zhaiyao", "M.h_memo"});
    if (f.openLinesOnly) s.sql += " and " + tl::docengine::something_outstanding();
    s.sql += " order by ZH.dh";
    return s;
}

// The lines with what is still outstanding on each: what taking the document over proposes.
Statement source_lines(const SourcePickerKind& kind, const QString& number) {
    using tl::docengine::outstanding_column;
    // a parameter left empty comes over empty
    QStringList parameters;
    for (int i = 0; i < tl::goodsline::kFormulaParameterCount; ++i)
        parameters << QString::fromLatin1(tl::goodsline::formula_parameter_select(i));
    // These are inner joins, so a line is returned only if its goods, unit, HK and warehouse rows
    // exist. A comma already stands before linesTail, which therefore must not be empty.
    return {"select H.h_code,H.h_name,H.h_xh,J.name jy_h_jldw," + parameters.join(',') + ",M.jy_h_bv," +
                outstanding_column("jy_h_sl") + ",M.jy_h_dj,HK.name hk_name,C.name ck_name," +
                outstanding_column("h_sl") + ",M.h_dj,M.zk_bl,M.zk_dj," + outstanding_column("zk_je") + "," +
                outstanding_column("h_je") + ",M.T_lv,M.t_dj," + outstanding_column("t_je") + "," +
                outstanding_column("HT_je") + ",M.bit_zp,M.h_pihao,M.h_scrq,M.h_yxrq,M.h_memo," + kind.linesTail +
                " from " + kind.sourceKey + "_zhu ZH join " + kind.linesTable +
                " M on ZH.dh=M.dh join zl_hp H on M.hid=H.autoid join zl_h_jldw J on M.jy_hjid=J.autoid"
                " join zl_hk HK on M.hkid=HK.autoid join zl_ck C on M.ckid=C.autoid where ZH.dh=? order by M.autoid",
            {number}};
}

}  // namespace tl::docpick
