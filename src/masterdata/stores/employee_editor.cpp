/*
 * Builds the employee form, fills it for one record of zl_yg and writes it back. Boxes added with
 * a column name are loaded and collected through loadBoundControls() and boundValues(). The
 * outlet, department and enabled boxes have no column, so Action_showExecute() fills them and
 * store() turns them into y_wid, y_bid and bit_en. Both save commands go through store(), which
 * checks, writes and then refreshes the list window. Record id 0 stands for a new employee.
 */
#include "masterdata/stores/employee_editor.h"

#include "masterdata/kit/picker_combo.h"
#include "masterdata/stores/employees.h"
#include "platform/db/value_text.h"
#include "platform/ui/messages.h"
#include "platform/ui/optional_date_edit.h"
#include "shell/class_pub.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tl::masterdata {

// A QPointer turns null when the window is destroyed, so test it before use.
QPointer<Tfrm_zl_yg_edit> frm_zl_yg_edit;

namespace {

using tl::shell::query_value;

QComboBox* sex_box() {
    auto* box = new QComboBox;
    box->addItems({QString(), QStringLiteral("男"), QStringLiteral("女")});
    return box;
}

}  // namespace

Tfrm_zl_yg_edit::Tfrm_zl_yg_edit(QWidget* owner)
    : RecordEditorWindow(owner, QStringLiteral("frm_zl_yg_edit"), QStringLiteral("员工编辑"), "zl_yg", {420, 560}) {
    // The last argument ties a box to its column. store() looks up Y_code, Y_name and Y_gz by
    // these exact, case-sensitive keys, so rename them in both places.
    code_ = addField(QStringLiteral("编码："), new QLineEdit, "edit_code", "Y_code");
    // No column here: zl_yg keeps the autoid of the outlet and department, while the boxes show
    // their names.
    outlet_ = addField(QStringLiteral("网点："), make_picker_combo(), "combox_wd");
    department_ = addField(QStringLiteral("部门："), make_picker_combo(), "combox_bm");
    addField(QStringLiteral("名称："), new QLineEdit, "edit_name", "Y_name");
    addField(QStringLiteral("性别："), sex_box(), "combox_sex", "Y_Sex");
    addField(QStringLiteral("电话："), new QLineEdit, "edit_tel", "Y_tel");
    addField(QStringLiteral("手机："), new QLineEdit, "edit_shouji", "Y_shouji");
    addField(QStringLiteral("生日："), new tl::ui::OptionalDateEdit, "dtp_brith", "Y_Brith");
    addField(QStringLiteral("地址："), new QLineEdit, "edit_dizhi", "Y_dizhi");
    addField(QStringLiteral("职务："), new QLineEdit, "edit_zhiwu", "Y_zhiwu");
    addField(QStringLiteral("身份证："), new QLineEdit, "edit_sfz", "Y_SFZ");
    addField(QStringLiteral("学校："), new QLineEdit, "edit_xuexiao", "Y_xuexiao");
    addField(QStringLiteral("学历："), new QLineEdit, "edit_xueli", "Y_xueli");
    addField(QStringLiteral("工资："), new QLineEdit, "edit_gz", "Y_gz");
    addField(QStringLiteral("备注："), new QLineEdit, "edit_memo", "Memo");
    enabled_ = new QCheckBox(QStringLiteral("是否有效"));
    addWide(enabled_, "chk_bit_en");
    addDefaultButton(QStringLiteral("保存"), "btn_ok", [this] { Action_okExecute(); });
    addButton(QStringLiteral("新增保存"), "btn_add", [this] { Action_addExecute(); });
    addCloseButton();
}

void Tfrm_zl_yg_edit::Action_showExecute() {
    tl::shell::fill_combo(*outlet_, "select caption as name from csys_wd order by code");
    tl::shell::fill_combo(*department_, "select name from zl_bumen order by autoid");
    loadBoundControls();
    const qint64 id = recordId();
    outlet_->setEditText(
        query_value("select W.caption as zhi from csys_wd W,zl_yg Y where W.autoid=Y.y_wid and Y.autoid=?", {id}));
    department_->setEditText(
        query_value("select B.name as zhi from zl_bumen B,zl_yg Y where B.autoid=Y.y_bid and Y.autoid=?", {id}));
    // A new employee starts as enabled; testing id first means no record is read for one.
    enabled_->setChecked(id == 0 || readRecord().value("bit_en").toInt() == 1);
    if (id == 0) proposeCode();
}

// The code after that of the employee added last, when there is one.
void Tfrm_zl_yg_edit::proposeCode() {
    // "Last" goes by autoid, not by code: if 005 was added and then 002, the proposal follows 002.
    const QString last = query_value("select Y_code as zhi from zl_yg order by autoid desc limit 1");
    if (!last.isEmpty()) code_->setText(tl::shell::next_code_after(last));
}

void Tfrm_zl_yg_edit::Action_okExecute() {
    store();
    close();
}

void Tfrm_zl_yg_edit::Action_addExecute() {
    store();
    // The id must be 0 before the reload, or the next store() would still aim at the employee just
    // saved. The code is proposed last so that the reload cannot replace it.
    setRecordId(0);
    loadBoundControls();
    proposeCode();
}

void Tfrm_zl_yg_edit::store() {
    // Turns the shown names back into keys. An empty answer means that no such row exists; the
    // list joins on both keys, so an employee without them would not appear there.
    const QString wid = query_value("select autoid as zhi from csys_wd where caption=?", {picked_text(*outlet_)});
    if (wid.isEmpty()) refuse(QStringLiteral("网点名称不正确，请重新选择！"));
    const QString bid = query_value("select autoid as zhi from zl_bumen where name=?", {picked_text(*department_)});
    if (bid.isEmpty()) refuse(QStringLiteral("部门名称不正确，请重新选择！"));
    QVariantMap values = boundValues();
    const QVariant name = values.value("Y_name");
    if (name.isNull()) refuse(QStringLiteral("名称不能为空,请重新录入！"));
    // Needs the name check above, since the code is built from the name.
    if (values.value("Y_code").isNull()) values.insert("Y_code", tl::shell::pinyin_code(name.toString()));
    values.insert("Y_gz", salary(values.value("Y_gz")));
    values.insert("y_wid", wid.toLongLong());
    values.insert("y_bid", bid.toLongLong());
    values.insert("bit_en", enabled_->isChecked() ? 1 : 0);
    save_or_refuse([&] { writeRecord(values); }, QStringLiteral("保存失败！编码重复"));
    tl::ui::show_message(QStringLiteral("保存成功！"));
    if (frm_zl_yg) frm_zl_yg->Action_selectExecute();
}

// The salary as a number; an empty box is 0.
QVariant Tfrm_zl_yg_edit::salary(const QVariant& typed) {
    const std::optional<QVariant> value = tl::db::typedBoxNumber(typed.toString());
    // Relies on refuse() not returning: value is empty here and is dereferenced next.
    if (!value) refuse(QStringLiteral("工资不正确,请重新录入！"));
    return *value;
}

}  // namespace tl::masterdata
