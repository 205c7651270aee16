/*
 * Builds the two PartnerKind configurations that turn the shared list and editor windows into a
 * supplier or a customer side. Each is made once, on first request, and handed out by const
 * reference to the window constructors. The entries that reach live objects, such as the row
 * dataset, the open list and the editor, are functions, so they are looked up at each call and not
 * when the configuration is built.
 */
#include "masterdata/dm_zl.h"
#include "masterdata/partners/partner_editor.h"
#include "masterdata/partners/partner_kind.h"
#include "masterdata/partners/partner_list.h"
#include "platform/ui/forms.h"

namespace tl::masterdata {

namespace {

// The documents of one side name their partner in `kid`.
QVector<QPair<QString, QString>> documents_naming_partner(std::initializer_list<const char*> tables) {
    // Each table is paired with the same column, so "pos_zhu" becomes {"pos_zhu", "kid"}. A table
    // that names its partner in another column has to be appended separately.
    QVector<QPair<QString, QString>> references;
    for (const char* table : tables) references.append({QString::fromLatin1(table), QStringLiteral("kid")});
    return references;
}

// bitGys, alwaysStriped and members have no default value in the struct, so each maker must assign
// them; one left out would hold an indeterminate value.
PartnerKind make_supplier_kind() {
    PartnerKind k;
    k.table = QStringLiteral("zl_qy_gys");
    k.bitGys = 1;
    k.listCaption = QStringLiteral("供应商资料");
    k.listSize = {900, 540};
    k.codeFilterLabel = QStringLiteral("编号：");
    // K is the alias selectSql gives the partner table, and condition puts these names into the
    // query as they stand.
    k.codeFilterColumns = {QStringLiteral("K.k_code")};
    k.alwaysStriped = true;
    // DM_ZL is read when rows is called, so it must exist by the time a list window is
    // constructed, but not when this kind is built.
    k.rows = [] { return DM_ZL->adoq_zl_qy_gys; };
    k.editorCaption = QStringLiteral("供应商编辑");
    k.editorSize = {420, 480};
    k.saveCaption = QStringLiteral("确定");
    k.subjectLabel = QStringLiteral("应付科目：");
    k.advanceSubjectLabel = QStringLiteral("预付科目：");
    k.subjectMissing = QStringLiteral("应付科目不正确，请重新选择！");
    k.advanceSubjectMissing = QStringLiteral("预付科目不正确，请重新选择！");
    k.checks = {PartnerCheck::Subjects, PartnerCheck::Outlet, PartnerCheck::Class, PartnerCheck::Name};
    k.members = false;
    // Purchase documents, prepayments, payable settlements, transfers and counts; and the
    // goods whose usual supplier it is.
    k.references = documents_naming_partner({"jxc_cg_rk_zhu", "jxc_cg_yd_zhu", "jxc_cg_th_zhu", "jxc_cg_yf_zhu",
                                             "jxc_cg_yy_zhu", "jxc_kc_db_zhu", "jxc_kc_pd_zhu"});
    // Goods hold their supplier in h_gid instead of kid, so this pair cannot come from the helper.
    k.references.append({QStringLiteral("zl_hp"), QStringLiteral("h_gid")});
    k.openList = []() -> PartnerListWindow* { return frm_zl_qy_gys.data(); };
    k.showEditor = [](QWidget* owner) -> PartnerEditorWindow* {
        return tl::ui::show_form_once(frm_zl_qy_gys_edit, owner);
    };
    return k;
}

PartnerKind make_customer_kind() {
    PartnerKind k;
    k.table = QStringLiteral("zl_qy_kehu");
    k.bitGys = 0;
    k.listCaption = QStringLiteral("客户资料");
    k.listSize = {960, 560};
    k.codeFilterLabel = QStringLiteral("卡号/编号：");
    // With two columns, condition joins them with "or": a text found in either the partner code or
    // the card number keeps the row.
    k.codeFilterColumns = {QStringLiteral("K.k_code"), QStringLiteral("K.h_code")};
    k.alwaysStriped = false;
    k.rows = [] { return DM_ZL->adoq_zl_qy_kehu; };
    k.editorCaption = QStringLiteral("客户编辑");
    k.editorSize = {420, 640};
    k.saveCaption = QStringLiteral("保存");
    k.subjectLabel = QStringLiteral("应收科目：");
    k.advanceSubjectLabel = QStringLiteral("预收科目：");
    k.subjectMissing = QStringLiteral("应收科目不正确，请重新选择！");
    k.advanceSubjectMissing = QStringLiteral("预收科目不正确，请重新选择！");
    k.checks = {PartnerCheck::Class, PartnerCheck::Subjects, PartnerCheck::Outlet, PartnerCheck::Name};
    // This one flag adds the card columns to the list's query and grid, and the card fields,
    // values and duplicate check to the editor.
    k.members = true;
    // Sales documents, POS sales, advances, receivable settlements, exchange sales and
    // card top-ups.
    k.references = documents_naming_partner({"jxc_xs_ck_zhu", "pos_zhu", "jxc_xs_bj_zhu", "jxc_xs_yd_zhu",
                                             "jxc_xs_th_zhu", "jxc_xs_ys_zhu", "jxc_xs_ss_zhu", "h_huan_zhu",
                                             "h_chong"});
    k.openList = []() -> PartnerListWindow* { return frm_zl_qy_kehu.data(); };
    k.showEditor = [](QWidget* owner) -> PartnerEditorWindow* {
        return tl::ui::show_form_once(frm_zl_qy_kehu_edit, owner);
    };
    return k;
}

}  // namespace

// The static is built on the first call and keeps its address until the program ends, which the
// windows rely on since they store a reference.
const PartnerKind& supplier_kind() {
    static const PartnerKind kind = make_supplier_kind();
    return kind;
}

const PartnerKind& customer_kind() {
    static const PartnerKind kind = make_customer_kind();
    return kind;
}

}  // namespace tl::masterdata
