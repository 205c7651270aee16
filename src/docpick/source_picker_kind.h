#pragma once
// What makes one source-document picker: the documents it offers (the source kind's
// tables and partner), the columns of its two grids and their layout files, its captions.
// One window (source_picker.h) serves every member: the purchase receipt takes an order,
// the purchase return a receipt, the sales delivery an order, the sales return a delivery,
// the material return an issue, the assembly a template.
#include <QString>

namespace tl::doclist {
struct DocumentListKind;
}

namespace tl::docpick {

struct SourcePickerKind {
    QString windowClass;   // "Tfrm_jxc_cg_rk_yddh"; the window's objectName drops the "T"
    QString caption;       // "选择采购订单"
    QString sourceKey;     // "jxc_cg_yd": the source's tables <key>_zhu and <key>_mx
    QString linesTable;    // the source's lines table or view, "jxc_cg_yd_mx"
    QString partnerTable;  // "zl_qy_gys": rows by `caption`, enabled ones listed
    QString partnerLabel;  // "供应商名："
    // A source without a partner (empty `partnerTable`) is found by its department and
    // person instead, chosen in drop-downs, the person's labelled so: "领用人员：".
    QString personLabel;
    // The header grid's select list, the source kind's list window's: it begins with
    // ZH.dh and holds h_je, t_je, zk_je and ys_je, which the footer sums.
    QString headerColumns;
    QString contactColumn;  // matched by the contact filter beside lxr and tel: "Zh.jh_dz"
    // The check box of documents with lines not yet taken over: "未入库"; empty: none, and
    // every document is offered.
    QString openLinesCaption;
    // 仓库信息 (the lines' warehouses) in place of 人员信息, as the source's list has it.
    bool warehouseFilter = false;
    // The lines grid's last columns, after the document line's columns up to h_memo.
    QString linesTail = QStringLiteral("M.old_sl,M.old_dh,M.old_rq,M.dh,M.fy_je,M.h_dj_zl");
    QString headerLayoutFile;  // "jxc_cg_yd_select.ini", shared with the source kind's list
    QString linesLayoutFile;   // "jxc_cg_yd.ini", shared with the source kind's document window
    // The template of rep/ that 打印 prints the documents found with; empty: no 打印.
    QString printTemplate;
    // A double click on a document takes it, as 确定 does; false: it shows the document's
    // lines below.
    bool doubleClickTakes = false;
    // It opens inside the main window beside its opener, as the other pickers do, and
    // stays open, minimised, after 确定; otherwise it runs as a dialog over its opener.
    bool inHost = false;
};

// A picker of the documents `sourceList` lists: the source kind's tables, its list's
// partner and contact column (or, without a partner, its person's label) and select
// list, its list's layout file for the documents and its document window's for the
// lines. The member adds its class, captions and lines tail.
SourcePickerKind picker_of(const tl::doclist::DocumentListKind& sourceList);

}  // namespace tl::docpick
