#pragma once
// What makes the list window "单据查询" of one goods-document kind: its tables and joins,
// the filters and the columns each one searches, the list's columns and footer sums, its
// layout and template files, the dialog of its column layout and the document window it
// opens. The list window and its query read nothing kind-dependent from anywhere else.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace tl::db {
class Dataset;
}

namespace tl::doclist {

// A table joined to the header (alias ZH) or, for a line join, to the lines (alias M).
struct ListJoin {
    QString alias;  // "K"
    QString table;  // "zl_qy_gys"
    QString on;     // "K.autoid=ZH.kid"
    bool outer = true;
};

// How a filter's text narrows the list.
enum class Match {
    Contains,  // any of its columns contains the text (as typed, blanks too; % and _ are plain)
    Equals,    // its column equals the text (a name chosen from the drop-down)
};

// One filter control. A text box unless `itemsSql` is set: then an editable drop-down.
struct ListFilter {
    QString control;      // objectName, "Edit_lx_info"
    QString label;        // " 联系信息："
    QString hint;         // the text box's hint
    QStringList columns;  // the columns searched, alias first: "ZH.lxr", "M.h_memo"
    Match match = Match::Contains;
    // The drop-down's items (column `name`); a '?' in it is the signed-in outlet's key.
    QString itemsSql;
    // The items while the drop-down `narrowedBy` holds a text: a first '?' is the signed-in
    // outlet's key, the next that text. Empty: the items never change.
    QString narrowedBy;
    QString narrowedItemsSql;
};

// The date range, whose pickers head the filters.
inline const QString kBeginDate = QStringLiteral("dtp_begrq");
inline const QString kEndDate = QStringLiteral("dtp_endrq");

struct DocumentListKind {
    QString listClass;       // "Tfrm_jxc_cg_rk_select"; its instance is "frm_jxc_cg_rk_select"
    QString key;             // "jxc_cg_rk": tables <key>_zhu (ZH) and <key>_mx (M), file set/<key>_select.ini
    QString documentWindow;  // the window that shows one document, "Tfrm_jxc_cg_rk_zhu"
    // The list query of the data module the list shows and prints.
    std::function<tl::db::Dataset*()> dataset;

    QStringList columns;            // the select list in grid order: "ZH.dh", "K.caption k_name", ...
    QVector<ListJoin> headerJoins;  // joined in the list query; the columns name only these
    QVector<ListJoin> lineJoins;    // reached through the lines when a filter searches them
    QVector<ListFilter> filters;    // after the dates, four to a row; conditions in this order
    QList<int> sums;                // footer sums by position; position 0 shows "合计"

    QString lines;                                    // the lines table or view (M) when not <key>_mx: "vjxc_zuchai_mx"
    QString templateFile;    // file of rep/, "JXC_CG_RK_SELECT.frf"
    QString layoutName;      // the layout file when not "<key>_select.ini", "h_huan_zhu_select.ini"
    QString layoutDialog;    // "Tfrm_jxc_cg_rk_select_set"
    QString layoutAction = QStringLiteral("tb_set");  // the action of 列设置, "Action_col_set"
    QString saveWidthsItem;  // objectName of 保存列宽, "N4"; empty: the list has none
    bool titleSort = true;   // a click on a column title sorts

    QString headerTable() const { return key + "_zhu"; }
    QString linesTable() const { return lines.isEmpty() ? key + "_mx" : lines; }
    QString layoutFile() const { return layoutName.isEmpty() ? key + "_select.ini" : layoutName; }
    QString instanceName() const { return listClass.mid(1); }
    // The field names of `columns`: "k_name" of "K.caption k_name", "dh" of "ZH.dh".
    QStringList fieldNames() const;
};

// --- the pieces most kinds share

// What a partner kind's list shows after the contact person and the telephone, and at its end.
enum class ListShape {
    Ordered,   // delivery address and date jh_dz, jh_rq (orders, quotations)
    Invoiced,  // invoice number and payment date fp_no, fk_rq; at the end ss_je, ws_je, dhzk_je
};

// The list of a kind with a partner (`partnerTable` joined as K, its drop-down labelled
// `partnerLabel`): number, date, partner, contact person, telephone, the columns of its
// shape, the totals h_je to ys_je (summed), outlet, maker, approver, approval date and
// memo. The contact filter searches the person, the telephone and the shape's first
// column; 保存列宽 is N5. Template and layout are named after the kind; the dataset is
// the caller's.
DocumentListKind partner_list(const QString& key, const QString& partnerLabel, const QString& partnerTable,
                              ListShape shape);

// The partner drop-down "combox_kid" over `table` (its enabled rows' captions), matched exactly.
ListFilter partner_filter(const QString& label, const QString& table);
// Joins of the header: the partner (`partnerTable` as K; empty: none), the outlet W, the
// maker U and the approver SH, all outer: a document whose names are missing is still listed.
QVector<ListJoin> header_joins(const QString& partnerTable);
// Joins of the lines: goods H, department BM, employee Y, warehouse C.
QVector<ListJoin> line_joins();
// The filters every kind with a partner has, in the order of their conditions: number,
// partner, contact (`contactColumns`), goods, people, memo.
QVector<ListFilter> partner_kind_filters(const ListFilter& partner, const QStringList& contactColumns);
// The goods and memo filters, and the number filter, as every kind has them.
ListFilter number_filter();
// A drop-down of `itemsSql`'s names whose text must equal `column`.
ListFilter picked_filter(const char* control, const QString& label, const QString& column, const QString& itemsSql);
ListFilter goods_filter();
ListFilter memo_filter();

}  // namespace tl::doclist
