/*
 * Edits one warehouse: its name and three flags are all bound to columns, so loading is a single
 * call and saving adds just the outlet. Saving checks the name, writes, reports success, refreshes
 * the list if it exists and closes the window.
 */
#include "masterdata/stores/warehouse_editor.h"

#include "masterdata/stores/warehouses.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tl::masterdata {

QPointer<Tfrm_zl_ck_edit> frm_zl_ck_edit;

Tfrm_zl_ck_edit::Tfrm_zl_ck_edit(QWidget* owner)
    : RecordEditorWindow(owner, QStringLiteral("frm_zl_ck_edit"), QStringLiteral("仓库编辑"), "zl_ck", {320, 200}) {
    name_ = addField(QStringLiteral("名称："), new QLineEdit, "edit_name", "name");
    name_->setMaxLength(50);
    addWide(new QCheckBox(QStringLiteral("是否有效")), "chk_bit_en", "bit_en");
    addWide(new QCheckBox(QStringLiteral("采购默认")), "chk_bit_cg", "bit_cg");
    addWide(new QCheckBox(QStringLiteral("销售默认")), "chk_bit_xs", "bit_xs");
    addDefaultButton(QStringLiteral("确定"), "btn_ok", [this] { Action_okExecute(); });
    addCloseButton();
}

void Tfrm_zl_ck_edit::Action_showExecute() { loadBoundControls(); }

void Tfrm_zl_ck_edit::Action_okExecute() {
    QVariantMap values = boundValues();
    // An empty name arrives as null and is refused before anything is written.
    if (values.value("name").isNull()) refuse(QStringLiteral("名称不能为空,请重新录入！"));
    // The form has no box for the outlet, so its key is set here. The list uses an outer join and
    // still shows a warehouse whose wid matches no outlet.
    values.insert("wid", 0);
    save_or_refuse([&] { writeRecord(values); }, QStringLiteral("保存失败！仓库名称重复"));
    tl::ui::show_message(QStringLiteral("保存成功！"));
    if (frm_zl_ck) frm_zl_ck->Action_selectExecute();
    close();
}

}  // namespace tl::masterdata
