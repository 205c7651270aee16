#pragma once
// The skeleton of the modal editors and small dialogs: labelled fields in a column, a
// status label for refusals, the buttons at the foot ("保存" the default, "取消" the
// cancel button), Enter moving from field to field. An editor is then its fields, its
// show and its save.
#include <QDialog>
#include <functional>

class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace tl::ui {

class EditorDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* statusLabel() const { return status_; }

protected:
    // `instanceName` is the dialog's objectName ("frm_csys_user_edit").
    EditorDialog(QWidget* owner, const QString& instanceName, const QString& caption);

    // A row: the label ("操作员编码：") and its control, which gets the objectName.
    template <class Control>
    Control* addField(const QString& label, Control* control, const QString& objectName) {
        addRow(label, control, objectName);
        return control;
    }
    // A row of its own for a control without a label (a group, a check box).
    void addWide(QWidget* control);
    // A button at the foot running `handler` guarded. The default button takes Enter
    // when the focus is on no other button; the cancel button and Esc close the dialog.
    QPushButton* addButton(const QString& caption, const QString& objectName, std::function<void()> handler);
    QPushButton* addDefaultButton(const QString& caption, const QString& objectName, std::function<void()> handler);
    QPushButton* addCancelButton(const QString& caption = QStringLiteral("取消"),
                                 const QString& objectName = QStringLiteral("btn_cancel"));
    // Shows the status label with the refusal, the dialog grown to hold it beside every
    // field, then ends the action (AbortAction).
    [[noreturn]] void refuse(const QString& text);
    // Enter in `last` runs the default button instead of moving on.
    void enterRuns(QWidget* last, QPushButton* button);

private:
    void addRow(const QString& label, QWidget* control, const QString& objectName);
    void growToContents();

    QFormLayout* fields_;
    QHBoxLayout* buttons_;
    QLabel* status_;
};

}  // namespace tl::ui
