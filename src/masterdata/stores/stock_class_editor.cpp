/*
 * Edits one stock account class: its name and six accounting subjects, which zl_h_km keeps as keys
 * while the boxes show full names. Showing turns keys into names, and saving turns the names back
 * through subject_id(). The table kSubjects drives both directions, since the constructor makes
 * one box per entry and the other methods loop over those boxes.
 */
#include "masterdata/stores/stock_class_editor.h"

#include "masterdata/kit/picker_combo.h"
#include "masterdata/stores/stock_classes.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"

#include <QComboBox>
#include <QFormLayout>

namespace tl::masterdata {

QPointer<Tfrm_zl_h_km_edit> frm_zl_h_km_edit;

namespace {

// Describes one subject box: the column it is stored in, its label and its object name.
struct SubjectColumn {
    const char* column;
    const char* label;
    const char* objectName;
};

// In the order of the list's columns; the discount subject is kept but not shown.
constexpr SubjectColumn kSubjects[] = {
    {"kmid_ru", "销售成本核算科目：", "combox_kmid_ru"},      {"kmid_chu", "销售/其他出业务科目：", "combox_kmid_chu"},
    {"kmid_cun", "存货/其他入核算科目：", "combox_kmid_cun"}, {"kmid_tiao", "调整科目：", "combox_kmid_tiao"},
    {"kmid_zeng", "赠品成本科目：", "combox_kmid_zeng"},      {"kmid_zk", "折扣成本科目：", "combox_kmid_zk"},
};

// The subject's key by its full name; 0 when the text names none.
qint64 subject_id(const QString& allname) {
    // When no row matches, the answer is empty text, which toLongLong() turns into 0.
    return tl::shell::query_value("select autoid as zhi from czl_km where allname=?", {allname.trimmed()}).toLongLong();
}

}  // namespace

Tfrm_zl_h_km_edit::Tfrm_zl_h_km_edit(QWidget* owner)
    : RecordEditorWindow(owner, QStringLiteral("frm_zl_h_km_edit"), QStringLiteral("存货核算编辑"), "zl_h_km",
                         {380, 300}) {
    name_ = addField(QStringLiteral("方法名称："), new QComboBox, "combox_name", "name");
    name_->setEditable(true);
    name_->addItem(QString());
    for (const SubjectColumn& s : kSubjects)
        subjects_ << Subject{s.column, addField(QString::fromUtf8(s.label), make_picker_combo(), s.objectName)};
    // Hides the discount subject by position, so kmid_zk must stay last in kSubjects. The hidden
    // box is still loaded and saved, which carries its subject through an edit.
    form()->setRowVisible(subjects_.last().box, false);
    addDefaultButton(QStringLiteral("保存"), "btn_save", [this] { Action_saveExecute(); });
    addCloseButton(QStringLiteral("取消"), "btn_cancel");
}

void Tfrm_zl_h_km_edit::Action_showExecute() {
    loadBoundControls();
    const QVariantMap row = readRecord();
    for (const Subject& s : subjects_) {
        // The list offers enabled subjects, but the lookup below and subject_id() ignore bit_en. A
        // class therefore keeps a subject that was disabled after it was chosen.
        tl::shell::fill_combo(*s.box, "select allname as name from czl_km where bit_en=1 order by code asc");
        const QVariant id = row.value(QString::fromLatin1(s.column));
        s.box->setEditText(tl::shell::query_value("select allname as zhi from czl_km where autoid=?", {id}));
    }
}

void Tfrm_zl_h_km_edit::Action_saveExecute() {
    QVariantMap values = boundValues();
    if (values.value("name").isNull()) refuse(QStringLiteral("名称不能为空,请重新录入！"));
    // The subjects are not bound to columns, so their keys are added to the bound values by hand.
    for (const Subject& s : subjects_) values.insert(QString::fromLatin1(s.column), subject_id(picked_text(*s.box)));
    save_or_refuse([&] { writeRecord(values); }, QStringLiteral("保存失败！核算名称重复"));
    tl::ui::show_message(QStringLiteral("保存成功！"));
    if (frm_zl_h_km) frm_zl_h_km->Action_activeExecute();
}

}  // namespace tl::masterdata
