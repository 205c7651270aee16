/*
 * Carries the load and save cycle shared by the small editors: a subclass builds its fields in its
 * constructor, Action_showExecute reads the record into them, and Action_saveExecute collects
 * them, lets completeValues add to them or refuse, writes, and calls the list back. The subject is
 * shown by its full name but stored as kmid, so each direction looks it up in czl_km. A subclass
 * must call addSubjectField even when it hides the subject, because showing and saving both
 * dereference subject_.
 */
#include "masterdata/accounts/account_editor_window.h"

#include "masterdata/kit/picker_combo.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tl::masterdata {

AccountEditorWindow::AccountEditorWindow(QWidget* owner, const QString& instanceName, const QString& caption,
                                         const QString& table, QSize size, std::function<void()> listChanged)
    : RecordEditorWindow(owner, instanceName, caption, table, size), listChanged_(std::move(listChanged)) {}

QComboBox* AccountEditorWindow::addPicker(const QString& label, const QString& objectName) {
    QComboBox* box = addField(label, make_picker_combo(), objectName);
    box->setProperty("keepEnter", true);
    return box;
}

void AccountEditorWindow::addSubjectField(bool visible) {
    subject_ = addPicker(QStringLiteral("会计科目："), "combox_kmid");
    form()->setRowVisible(subject_, visible);
}

// Enter in any field saves, as 保存 does; a picker keeps Enter for its search.
void AccountEditorWindow::addSaveAndCancel() {
    QPushButton* save = addDefaultButton(QStringLiteral("保存"), "btn_save", [this] { Action_saveExecute(); });
    addCloseButton(QStringLiteral("取消"), "btn_cancel");
    // The search sees only the children that exist now, so a field added after this call would not
    // save on Enter.
    for (QWidget* field : centralWidget()->findChildren<QWidget*>()) {
        // The line edit inside a combo is left out: the combo is matched itself, and a picker's
        // keepEnter mark sits on the combo, not on its line edit.
        const bool typed = (qobject_cast<QLineEdit*>(field) && !qobject_cast<QComboBox*>(field->parentWidget())) ||
                           qobject_cast<QCheckBox*>(field) || qobject_cast<QRadioButton*>(field) ||
                           qobject_cast<QComboBox*>(field);
        if (typed && !field->property("keepEnter").toBool()) tl::ui::enter_clicks(field, save);
    }
}

void AccountEditorWindow::Action_showExecute() {
    tl::shell::fill_combo(*subject_, "select allname as name from czl_km where bit_en=1 order by code asc");
    const QVariantMap row = readRecord();
    // This lookup does not test bit_en, so the name of a subject disabled since is still found
    // although the list above leaves it out.
    subject_->setCurrentText(
        tl::shell::query_value("select allname as zhi from czl_km where autoid=?", {row.value("kmid", 0)}));
    loadBoundControls();
    showRecord(row);
}

void AccountEditorWindow::Action_saveExecute() {
    QVariantMap values = boundValues();
    const QString kmid =
        tl::shell::query_value("select autoid as zhi from czl_km where allname=?", {picked_text(*subject_)});
    // A name that finds no subject is not refused; it is stored as kmid 0.
    values.insert("kmid", kmid.isEmpty() ? 0 : kmid.toLongLong());
    completeValues(values);
    save_or_refuse([&] { write(values); }, QStringLiteral("保存失败！"));
    tl::ui::show_message(QStringLiteral("保存成功！"));
    if (listChanged_) listChanged_();
}

}  // namespace tl::masterdata
