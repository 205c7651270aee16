/*
 * Builds a dialog as three stacked parts: the field form, a red status label that starts hidden,
 * and a row of buttons. A derived dialog fills the form and the button row through the add
 * functions. Its handlers call refuse() to show a reason and stop.
 */
#include "platform/ui/editor_dialog.h"

#include "platform/ui/action_button.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/error_box.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tl::ui {

EditorDialog::EditorDialog(QWidget* owner, const QString& instanceName, const QString& caption)
    : QDialog(owner), fields_(new QFormLayout), buttons_(new QHBoxLayout), status_(new QLabel(this)) {
    setObjectName(instanceName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    status_->setObjectName(QStringLiteral("lb_err"));
    status_->setStyleSheet(QStringLiteral("color: red"));
    status_->setWordWrap(true);
    status_->hide();
    // The stretch goes in before any button, so buttons added later sit at the right, in the order
    // of the calls.
    buttons_->addStretch();
    auto* layout = new QVBoxLayout(this);
    // Both inner layouts were created without a parent; adding them here gives them their owner.
    layout->addLayout(fields_);
    layout->addWidget(status_);
    layout->addLayout(buttons_);
    EnterMovesFocus::install(this);
}

void EditorDialog::addRow(const QString& label, QWidget* control, const QString& objectName) {
    control->setObjectName(objectName);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(control);
    fields_->addRow(caption, control);
}

void EditorDialog::addWide(QWidget* control) { fields_->addRow(control); }

QPushButton* EditorDialog::addButton(const QString& caption, const QString& objectName,
                                     std::function<void()> handler) {
    QPushButton* b = action_button(caption, objectName, this, std::move(handler));
    buttons_->addWidget(b);
    return b;
}

QPushButton* EditorDialog::addDefaultButton(const QString& caption, const QString& objectName,
                                            std::function<void()> handler) {
    QPushButton* b = addButton(caption, objectName, std::move(handler));
    b->setDefault(true);
    return b;
}

QPushButton* EditorDialog::addCancelButton(const QString& caption, const QString& objectName) {
    return addButton(caption, objectName, [this] { reject(); });
}

// The text is shown before the throw, because show_current_exception() opens no box for
// AbortAction and the label is then the only explanation.
void EditorDialog::refuse(const QString& text) {
    status_->setText(text);
    status_->show();
    throw AbortAction{};
}

// This marks the control with keepEnter, so the filter installed in the constructor leaves its
// Enter alone.
void EditorDialog::enterRuns(QWidget* last, QPushButton* button) { enter_clicks(last, button); }

}  // namespace tl::ui
