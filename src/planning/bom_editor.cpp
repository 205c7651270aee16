/*
 * Edits one bill of materials: the product, the quantity it is stated for, and its component
 * lines. bom_look configures the shared PlanEditor, and the overrides add the quantity box and the
 * server calls. The header has no save of its own here; product and quantity travel with every
 * component line. Deletions refresh the BOM list window if it is open.
 */
#include "planning/bom_editor.h"

#include "planning/bom_window.h"
#include "planning/plan_sql.h"
#include "platform/db/dataset.h"
#include "platform/db/named_call.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/messages.h"
#include "platform/ui/refusal_captions.h"
#include "shell/class_pub.h"
#include "shell/dm.h"

#include <QLineEdit>

namespace tl::planning {

QPointer<Tfrm_zl_bom_mx> frm_zl_bom_mx;

namespace {

PlanEditorLook bom_look() {
    PlanEditorLook look;
    look.instanceName = QStringLiteral("frm_zl_bom_mx");
    look.caption = QStringLiteral("BOM编辑");
    look.key = QStringLiteral("zl_bom");
    look.prefix = QStringLiteral("BM");
    look.codeControl = QStringLiteral("DBEdit_h_code");
    look.unitLabel = QStringLiteral("计量单位：");
    look.linesQuery = QStringLiteral("adoq_zl_bom_mx_edit");
    look.linesSql = bom_components_sql(QStringLiteral("M.dh=?"));
    look.layoutFile = QStringLiteral("zl_bom.ini");
    look.quantities = {QStringLiteral("h_sl")};
    look.askBeforeLineDelete = true;
    return look;
}

}  // namespace

Tfrm_zl_bom_mx::Tfrm_zl_bom_mx(QWidget* owner) : PlanEditor(owner, bom_look()) {
    quantity_ = header()->add(QStringLiteral("数量："), new QLineEdit, QStringLiteral("DBEdit_h_sl"));
    tl::ui::set_shown_field(quantity_, QStringLiteral("zh_h_sl"));  // the product's quantity, as the save names it
    tl::ui::enter_runs(quantity_, [this] { enterLines(); });
    // Has to follow the creation of quantity_, which has no initialiser and is written by
    // showHeader.
    readDocument({});
}

void Tfrm_zl_bom_mx::showHeader(const QString& dh) {
    quantity_->setText(dh.isEmpty() ? QString()
                                    : tl::shell::query_value("select h_sl as zhi from zl_bom_zhu where dh=?", {dh}));
}

void Tfrm_zl_bom_mx::productFilled() {
    // Starts at 1 with the text selected, so typing replaces it at once.
    quantity_->setText(QStringLiteral("1"));
    quantity_->setFocus();
    quantity_->selectAll();
}

// An empty quantity is missing; any other text that is no number is named as typed, in the
// box's caption, as a refused cell is.
void Tfrm_zl_bom_mx::checkHeader() {
    const QString typed = quantity_->text().trimmed();
    bool number = false;
    typed.toDouble(&number);
    if (number) return;
    tl::ui::show_message(
        typed.isEmpty() ? QStringLiteral("主产品数量不能为空。")
                        : tl::ui::named_in(QStringLiteral("“zh_h_sl”的值“%1”不是数字，请录入数字。").arg(typed), this),
        tl::ui::kTitleTipInfo);
    throw tl::ui::AbortAction{};
}

// The product goes by its code, so the id parameter stays unnamed. The component's code is turned
// into its id for each row.
void Tfrm_zl_bom_mx::saveLine(tl::db::Connection& c, const QString& dh, qint64, int row) {
    tl::db::call(c, QStringLiteral("zl_bom_save"),
                 {{"dh", dh},
                  {"hid", goods_by_code(lines().value(row, "h_code").toString())},
                  {"h_sl", lineText(row, QStringLiteral("h_sl"))},
                  {"zh_h_code", productCode()->text()},
                  {"zh_h_sl", quantity_->text()}});
}

void Tfrm_zl_bom_mx::deleteDocument(const QString& dh, qint64 productId) {
    // A mx_hid of 0 asks for the whole BOM; the list window passes a component's id there to
    // delete just that one.
    tl::db::call(*tl::shell::DM->adoc_main, QStringLiteral("zl_bom_del"),
                 {{"zh_hid", productId}, {"mx_hid", 0}, {"dh", dh}});
}

void Tfrm_zl_bom_mx::deleteLine(const QString& dh, qint64 hid) {
    tl::db::call(*tl::shell::DM->adoc_main, QStringLiteral("zl_bom_del_mx"), {{"dh", dh}, {"hid", hid}});
    // The pointer is null when the list window does not exist, as the editor can be open without
    // it.
    if (frm_zl_bom_zhu) frm_zl_bom_zhu->Action_selectExecute();
}

void Tfrm_zl_bom_mx::documentDeleted() {
    if (frm_zl_bom_zhu) frm_zl_bom_zhu->Action_selectExecute();
}

}  // namespace tl::planning
