#include "docengine/document_model_queries.h"

#include "docengine/source_share.h"

namespace tl::docengine {

namespace {

struct Tables {
    QString header;
    QString lines;
    QString taxTypeKey;   // the header column naming its invoice type; empty: none
    QString secondLines;  // the lines table of a second set (the assembly's outgoing goods); empty: none
};

QString tax_type_key(const DocumentKind& kind) {
    const HeaderField* taxType = kind.listField(ListSource::TaxTypes);
    return taxType ? taxType->key : QString();
}

Tables own_tables(const DocumentKind& kind) {
    return {kind.headerTable, kind.linesTable, tax_type_key(kind),
            kind.secondLines ? kind.secondLines->target.linesTable : QString()};
}

Tables source_tables(const DocumentKind& kind) {
    return {kind.source.headerTable, kind.source.linesTable, kind.source.hasTaxType ? tax_type_key(kind) : QString(),
            kind.secondLines ? kind.secondLines->target.sourceLinesTable : QString()};
}

QString select_of(const LineColumn& c, bool fromSource) {
    return fromSource && !c.sourceSelect.isEmpty() ? c.sourceSelect : c.select;
}

QString partner_join(const DocumentKind& kind) {
    const HeaderField* partner = kind.listField(ListSource::Partners);
    if (!partner) return {};
    return " left join " + kind.partner.table + " K on ZH." + partner->key + "=K.autoid";
}

// The joins of the columns that read a name beyond the line's own (the second warehouse).
// Every name is read with a left join, so a line or a document shows whatever row it names.
QString lookup_joins(const DocumentKind& kind) {
    QString joins;
    for (const LineColumn& c : kind.columns)
        if (!c.lookup.table.isEmpty())
            joins += " left join " + c.lookup.table + " " + c.lookup.alias + " on M." + c.lookup.key + "=" +
                     c.lookup.alias + ".autoid";
    return joins;
}

// Taken over from a source, only the lines with something outstanding come: a line that
// approved documents took wholly would come with nothing to save.
QString lines_query(const DocumentKind& kind, const Tables& t, bool fromSource) {
    QStringList select;
    for (const LineColumn& c : kind.columns) select << select_of(c, fromSource);
    return "select " + select.join(",") + " from " + t.header + " ZH join " + t.lines + " M on ZH.dh=M.dh" +
           " left join zl_hp H on M.hid=H.autoid left join zl_h_jldw J on M.jy_hjid=J.autoid" +
           " left join zl_hk HK on M.hkid=HK.autoid left join zl_ck C on M.ckid=C.autoid" +
           " left join csys_wd W on ZH.wid=W.autoid left join csys_user U on ZH.uid=U.autoid" + partner_join(kind) +
           " left join zl_yg Y on M.sellid=Y.autoid left join zl_bumen BM on M.bmid=BM.autoid" + lookup_joins(kind) +
           " where ZH.dh=?" + (fromSource ? " and " + something_outstanding() : QString()) + " order by M.autoid";
}

// The line columns of the header query: the warehouse is shown once as ck_name and the
// keys are of no use there; the line amount is h_je_mx beside the header's total h_je.
QString header_line_columns(const DocumentKind& kind, bool fromSource) {
    static const QStringList shownElsewhere = {"ck_name", "dh", "orderid"};
    QStringList select;
    for (const LineColumn& c : kind.columns) {
        if (shownElsewhere.contains(c.field, Qt::CaseInsensitive)) continue;
        select << (c.field.compare("h_je", Qt::CaseInsensitive) == 0 ? "M.h_je h_je_mx" : select_of(c, fromSource));
    }
    select << "M.h_memo_cc";
    return select.join(",");
}

QString header_query(const DocumentKind& kind, const Tables& t, bool fromSource, HeaderLines lines) {
    QStringList select;
    if (!kind.partner.headerSelect.isEmpty()) select << kind.partner.headerSelect;
    if (!kind.headerSelect.isEmpty()) select << kind.headerSelect;
    select << "W.name wd,W.code wd_code,W.faren wd_faren,W.bank wd_bank,W.taxno wd_taxno,W.tel wd_tel,"
              "W.post wd_post,W.dizhi wd_dizhi,W.memo wd_memo"
           << "BM.name bmname,Y.y_name,U.username,SH.username shname,C.name ck_name,ZH.*";
    if (!t.taxTypeKey.isEmpty()) select << "T.t_name";
    select << header_line_columns(kind, fromSource);
    const bool bothSets = lines == HeaderLines::Every && !t.secondLines.isEmpty();
    QString lineRows = t.lines;
    // The first line is read by its document's (dh, autoid) index once, whatever the planner
    // guesses of a document just loaded: joined by "autoid = (select min(autoid) ...)" it was
    // looked for again for every line, along the whole key when the guess was wrong. The number
    // is a range of one value so that the order asked is (dh, autoid), which only that index
    // gives: with "dh = ?" the order is autoid alone, and a plan made for any number walked the
    // line table's own key to the document's first line.
    if (lines == HeaderLines::First)
        lineRows = "(select * from " + t.lines + " where dh>=:dh and dh<=:dh order by dh,autoid limit 1)";
    // Every line of a kind with two sets is of both, each marked by its side (1 the goods that
    // come in, 2 those that go out), so that a printed assembly shows what went into it.
    else if (bothSets)
        lineRows =
            "(select 1 mx_side,A.* from " + t.lines + " A union all select 2 mx_side,B.* from " + t.secondLines + " B)";
    if (bothSets) select << "M.mx_side";
    QString from =
        " from " + t.header + " ZH left join " + lineRows + " M on ZH.dh=M.dh" + partner_join(kind) +
        " left join csys_wd W on ZH.wid=W.autoid left join csys_user U on ZH.uid=U.autoid" +
        " left join csys_user SH on ZH.shid=SH.autoid left join zl_bumen BM on M.bmid=BM.autoid" +
        " left join zl_yg Y on M.sellid=Y.autoid left join zl_hk HK on M.hkid=HK.autoid" +
        " left join zl_hp H on M.hid=H.autoid left join zl_h_jldw J on M.jy_hjid=J.autoid" +
        " left join zl_ck C on M.ckid=C.autoid" + lookup_joins(kind);
    if (!t.taxTypeKey.isEmpty()) from += " left join zl_tv T on ZH." + t.taxTypeKey + "=T.autoid";
    // The printed document's quantity as its lines were entered, while they share one unit (2
    // boxes and 6 pieces are not 8 of anything): a template prints it beside the lines' own.
    if (lines == HeaderLines::Every) {
        select << "Q.jy_sl_hj";
        from += " left join (select dh, case when min(jy_hjid)=max(jy_hjid) then sum(jy_h_sl) end jy_sl_hj from " +
                t.lines + " where dh=:dh group by dh) Q on ZH.dh=Q.dh";
    }
    return "select " + select.join(",") + from + " where ZH.dh=:dh order by " +
           (bothSets ? "M.mx_side,M.autoid" : "M.autoid");
}

}  // namespace

QString lines_query_text(const DocumentKind& kind, int set) {
    Tables t = own_tables(kind);
    t.lines = kind.lineTarget(set).linesTable;
    return lines_query(kind, t, false);
}

QString source_lines_query_text(const DocumentKind& kind, int set) {
    Tables t = source_tables(kind);
    t.lines = kind.lineTarget(set).sourceLinesTable;
    return lines_query(kind, t, true);
}

QString header_query_text(const DocumentKind& kind, HeaderLines lines) {
    return header_query(kind, own_tables(kind), false, lines);
}

QString source_header_query_text(const DocumentKind& kind, HeaderLines lines) {
    return header_query(kind, source_tables(kind), true, lines);
}

}  // namespace tl::docengine
