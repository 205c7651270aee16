/*
 * Loads one goods record into a form, checks it and writes it back. The constructor lays out the
 * controls and records in `picked_` and `amounts_` those that need converting; Action_showExecute
 * fills them for an id, and Action_okExecute gathers one map of column values from the bound
 * controls, the picked names and the amounts before writing. The column names given to the
 * constructor are therefore the keys that loading, checking and saving share.
 */
#include "masterdata/browser/goods_quick_editor.h"

#include "masterdata/kit/picker_combo.h"
#include "platform/db/value_text.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tl::masterdata {

// Becomes null by itself when the window is destroyed, so it never points at a freed editor.
QPointer<Tfrm_zl_hp_return_edit> frm_zl_hp_return_edit;

namespace {

QLineEdit* read_only_edit() {
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

Tfrm_zl_hp_return_edit::Tfrm_zl_hp_return_edit(QWidget* owner)
    : RecordEditorWindow(owner, QStringLiteral("frm_zl_hp_return_edit"), QStringLiteral("货品编辑"),
                         QStringLiteral("zl_hp"), {460, 680}) {
    addField(QStringLiteral("编码"), new QLineEdit, "edit_h_code", "h_code");
    addField(QStringLiteral("名称"), new QLineEdit, "edit_h_name", "h_name");
    addField(QStringLiteral("型号"), new QLineEdit, "edit_h_xh", "h_xh");
    addField(QStringLiteral("条码"), new QLineEdit, "edit_h_tm", "h_tm");
    addField(QStringLiteral("助记码"), new QLineEdit, "edit_h_pym", "h_pym");
    addField(QStringLiteral("颜色"), new QLineEdit, "edit_h_color", "h_color");
    addField(QStringLiteral("尺码"), new QLineEdit, "edit_h_chima", "h_chima");
    // In the order the save checks them; the supplier may stay empty.
    addPicked(QStringLiteral("类别"), "combox_h_kind", "zl_h_kind", "caption", "h_kindid",
              QStringLiteral("类别不能为空,请选择！"));
    addPicked(QStringLiteral("品牌"), "combox_h_pinpai", "zl_h_pinpai", "name", "h_Pid",
              QStringLiteral("品牌不能为空,请选择！"));
    // Without a refusal text the field is optional: readPicked stores null when no supplier
    // matches.
    addPicked(QStringLiteral("供应商"), "combox_h_gys", "zl_qy_gys", "k_name", "h_gid");
    addPicked(QStringLiteral("核算方法"), "combox_h_km", "zl_h_km", "name", "h_kmid",
              QStringLiteral("核算方法不能为空,请选择！"));
    addPicked(QStringLiteral("基本单位"), "combox_h_jldw", "zl_h_jldw", "name", "h_Jid",
              QStringLiteral("基本单位不能为空,请选择！"));
    addAmount(QStringLiteral("库存上限"), "edit_h_kc_sh", "h_kc_sh");
    addAmount(QStringLiteral("库存下限"), "edit_h_kc_xia", "h_kc_xia");
    addAmount(QStringLiteral("参考进价"), "edit_h_jia_cg_can", "h_jia_cg_can");
    addAmount(QStringLiteral("售价"), "edit_h_jia_ls_can", "h_jia_ls_can");
    addAmount(QStringLiteral("最低售价"), "edit_h_jia_ls_zd", "h_jia_ls_zd");
    addAmount(QStringLiteral("会员价格"), "edit_h_jia_hy", "h_jia_hy");
    addAmount(QStringLiteral("批发价"), "edit_h_jia_pf_can", "h_jia_pf_can");
    addAmount(QStringLiteral("最低批发价"), "edit_h_jia_pf_zd", "h_jia_pf_zd");
    // The two stock figures get no column here; Action_showExecute fills them from the stored
    // record.
    stockQuantity_ = addField(QStringLiteral("库存数量"), read_only_edit(), "edit_kc_sl");
    stockAmount_ = addField(QStringLiteral("库存金额"), read_only_edit(), "edit_kc_je");
    addField(QStringLiteral("备注"), new QLineEdit, "edit_memo", "memo");
    enabled_ = new QCheckBox(QStringLiteral("是否有效"));
    addWide(enabled_, "chk_bit_en", "bit_en");
    addWide(new QCheckBox(QStringLiteral("不核算库存数量")), "chk_bit_sell", "bit_sell");
    addDefaultButton(QStringLiteral("确定"), "btn_ok", [this] { Action_okExecute(); });
    addCloseButton();
}

void Tfrm_zl_hp_return_edit::addPicked(const QString& label, const char* objectName, const char* table,
                                       const char* shown, const char* idColumn, const QString& emptyText) {
    // The box is added without a column because it shows a name while zl_hp holds an id;
    // Action_showExecute and readPicked translate between the two.
    QComboBox* box = addField(label, make_picker_combo(), objectName);
    picked_ << Picked{box, table, shown, idColumn, emptyText};
}

void Tfrm_zl_hp_return_edit::addAmount(const QString& label, const char* objectName, const char* column) {
    // The box is given its column and also remembered in `amounts_`, so that readAmounts can put a
    // number under the same key before the save.
    amounts_ << Amount{QString::fromLatin1(column), label, addField(label, new QLineEdit, objectName, column)};
}

void Tfrm_zl_hp_return_edit::Action_showExecute(qint64 id) {
    // The id is set first because loadBoundControls and readRecord below take none and work on the
    // current record.
    setRecordId(id);
    for (const Picked& p : picked_) {
        const QString shown = QLatin1String(p.shown), table = QLatin1String(p.table);
        // For the category this reads "select caption as name from zl_h_kind order by caption".
        // The names are pasted into the SQL, so they must stay the fixed ones from the
        // constructor; the id is passed as a parameter.
        tl::shell::fill_combo(*p.box, QStringLiteral("select %1 as name from %2 order by %1").arg(shown, table));
        p.box->setEditText(tl::shell::query_value(
            QStringLiteral("select X.%1 as zhi from %2 X,zl_hp H where X.autoid=H.%3 and H.autoid=?")
                .arg(shown, table, QLatin1String(p.idColumn)),
            {id}));
    }
    loadBoundControls();
    const QVariantMap stored = readRecord();
    stockQuantity_->setText(tl::db::valueText(stored.value(QStringLiteral("kc_sl"))));
    stockAmount_->setText(tl::db::valueText(stored.value(QStringLiteral("kc_je"))));
    // This follows loadBoundControls because the check box is bound to `bit_en`, and loading
    // afterwards could overwrite the tick.
    if (id == 0) enabled_->setChecked(true);
}

// The checks run in a fixed order: picked fields, then code, name and model, then amounts. With
// both category and code empty, the operator is told about the category first. Each check relies
// on refuse not returning, so the write is reached only with a complete map.
void Tfrm_zl_hp_return_edit::Action_okExecute() {
    QVariantMap values = boundValues();
    readPicked(values);
    const std::pair<const char*, const char*> required[] = {{"h_code", "编码不能为空,请重新录入！"},
                                                           {"h_name", "名称不能为空,请重新录入！"},
                                                           {"h_xh", "型号不能为空,请重新录入！"}};
    for (const auto& [column, refusal] : required)
        if (values.value(QLatin1String(column)).isNull()) refuse(QString::fromUtf8(refusal));
    readAmounts(values);
    // Only the write runs inside, so the duplicate-code message cannot replace the text of a check
    // above.
    save_or_refuse([&] { writeRecord(values); }, QStringLiteral("保存失败，编码重复！"));
    tl::ui::show_message(QStringLiteral("保存成功！"));
    close();
}

void Tfrm_zl_hp_return_edit::readPicked(QVariantMap& values) {
    for (const Picked& p : picked_) {
        // The id is looked up from the text in the box, so a typed name counts as much as a
        // selected one. A brand that matches no row is refused; an unmatched supplier, having no
        // refusal text, is stored as null.
        const QString id = tl::shell::query_value(QStringLiteral("select autoid as zhi from %1 where %2=?")
                                                      .arg(QLatin1String(p.table), QLatin1String(p.shown)),
                                                  {picked_text(*p.box)});
        if (id.isEmpty() && !p.emptyText.isEmpty()) refuse(p.emptyText);
        values.insert(QLatin1String(p.idColumn), id.isEmpty() ? QVariant() : QVariant(id.toLongLong()));
    }
}

// An amount left empty is 0; one that is no number is refused.
void Tfrm_zl_hp_return_edit::readAmounts(QVariantMap& values) {
    for (const Amount& a : amounts_) {
        // No value here means the text is not a number: "abc" in 售价 is refused with
        // "售价必须是数字,请重新录入！". The dereference below is valid only because refuse leaves the
        // function.
        const std::optional<QVariant> amount = tl::db::typedBoxNumber(a.edit->text());
        if (!amount) refuse(a.label + QStringLiteral("必须是数字,请重新录入！"));
        values.insert(a.column, *amount);
    }
}

void open_goods_quick_editor(QWidget* owner, qint64 id) {
    Tfrm_zl_hp_return_edit* editor = tl::ui::show_form_once(frm_zl_hp_return_edit, owner);
    // The load is handed to moveTo as a call-back, not run directly, since the editor may already
    // be open with unsaved typing.
    if (editor) editor->moveTo(id, [editor, id] { editor->Action_showExecute(id); });
}

}  // namespace tl::masterdata
