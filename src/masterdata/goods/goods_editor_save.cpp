// The save of the goods editor: the checks in their order, the defaults an empty field
// takes, and the one store of the goods the editor holds.
#include "masterdata/goods/goods_editor.h"
#include "masterdata/goods/goods_list.h"
#include "platform/db/value_text.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tl::masterdata {

namespace {

// The autoid of the row whose `column` is the text, null when none is; a text typed that
// names no entry of the list is refused.
QVariant id_of(const char* table, const char* column, QComboBox* list) {
    const QString id = tl::shell::query_value(
        QStringLiteral("select autoid as zhi from %1 where %2=?").arg(QLatin1String(table), QLatin1String(column)),
        {picked_text(*list)});
    return id.isEmpty() ? QVariant() : QVariant(id.toLongLong());
}

QVariant chosen_group(const QComboBox* list) { return list->currentIndex() < 0 ? QVariant() : list->currentData(); }

}  // namespace

void Tfrm_zl_hp_edit::BitBtn1Click() { Action_okExecute(SaveMode::Save); }

void Tfrm_zl_hp_edit::BitBtn3Click() { Action_okExecute(SaveMode::Add); }

void Tfrm_zl_hp_edit::Action_okExecute(SaveMode mode) {
    const QVariantMap values = checkedValues();
    save_or_refuse([this, &values] { writeRecord(values); }, QStringLiteral("保存失败，编码重复！"));
    tl::ui::show_message(QStringLiteral("保存成功！"));
    if (frm_zl_hp) frm_zl_hp->Action_selectExecute();
    if (mode == SaveMode::Save) {
        close();
        return;
    }
    // The next goods is a new one, with the code after the last one entered. A refused
    // save never comes here: the goods held keeps the code the operator left in the box.
    setRecordId(0);
    barcodeLayout_->setCurrentIndex(-1);
    loadBoundControls();
    showGroups();
    proposeNextCode();
    enabled_->setChecked(true);
    costMethod_->setCurrentIndex(0);
    applyStockLocks();
}

QVariantMap Tfrm_zl_hp_edit::checkedValues() {
    const QVariant kindId = id_of("zl_h_kind", "caption", kind_);
    const QVariant brandId = id_of("zl_h_pinpai", "name", brand_);
    const QVariant unitId = id_of("zl_h_jldw", "name", unit_);
    const QVariant supplierId = id_of("zl_qy_gys", "k_name", supplier_);
    const QVariant accountClassId = id_of("zl_h_km", "name", accountClass_);
    if (kindId.isNull()) refuse(QStringLiteral("类别不能为空,请选择！"));
    if (brandId.isNull()) refuse(QStringLiteral("品牌不能为空,请选择！"));
    if (accountClassId.isNull()) refuse(QStringLiteral("核算方法不能为空,请选择！"));
    if (unitId.isNull()) refuse(QStringLiteral("基本单位不能为空,请选择！"));
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) refuse(QStringLiteral("名称不能为空,请重新录入！"));
    if (code_->text().trimmed().isEmpty()) code_->setText(tl::shell::pinyin_code(name));
    if (model_->text().trimmed().isEmpty()) refuse(QStringLiteral("型号不能为空,请重新录入！"));
    if (pinyin_->text().trimmed().isEmpty()) pinyin_->setText(tl::shell::pinyin_code(name));
    costMethod_->setCurrentIndex(0);
    if (sizeColour_->isChecked()) {
        if (colourGroup_->currentIndex() < 0) refuse(QStringLiteral("颜色组不能为空，请录入！"));
        if (sizeGroup_->currentIndex() < 0) refuse(QStringLiteral("尺码组不能为空，请录入！"));
        if (barcodeLayout_->currentIndex() < 0) refuse(QStringLiteral("复合条码不能为空，请录入！"));
    }

    QVariantMap values = boundValues();
    values.remove(QStringLiteral("kc_sl"));  // kept by the stock documents, never by the editor
    values.remove(QStringLiteral("kc_je"));
    for (const NumberField& n : numbers_) {
        const std::optional<QVariant> number = tl::db::typedBoxNumber(n.field->text());
        if (!number) refuse(n.label + QStringLiteral("必须是数字,请重新录入！"));
        values.insert(n.column, *number);
    }
    values.insert(QStringLiteral("h_kindid"), kindId);
    values.insert(QStringLiteral("h_Pid"), brandId);
    values.insert(QStringLiteral("h_Jid"), unitId);
    values.insert(QStringLiteral("h_gid"), supplierId);
    values.insert(QStringLiteral("h_kmid"), accountClassId);
    values.insert(QStringLiteral("zucoid"), chosen_group(colourGroup_));
    values.insert(QStringLiteral("zucmid"), chosen_group(sizeGroup_));
    if (readRecord().value(QStringLiteral("h_kjid")).isNull()) {
        values.insert(QStringLiteral("h_kjid"), unitId);
        values.insert(QStringLiteral("h_bv"), 1);
    }
    return values;
}

}  // namespace tl::masterdata
