#include "platform/ui/pick_list_editor.h"

#include "platform/ui/list_box_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace tl::ui {

namespace {

bool is_list_key(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_F4: return true;
    default: return false;
    }
}

}  // namespace

PickListEditor::PickListEditor(const QStringList& items, QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    addItems(items);
    // Installed last, the application's filter that runs first: the list keys reach no other.
    qApp->installEventFilter(this);
}

bool PickListEditor::eventFilter(QObject* watched, QEvent* event) {
    const bool mine = watched == this || watched == lineEdit();
    if (!mine || event->type() != QEvent::KeyPress || !is_list_key(*static_cast<QKeyEvent*>(event)))
        return QComboBox::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The list starts at the item the editor shows, whatever was typed or chosen before.
    if (!moves_from_shown_entry(*this, *key)) keyPressEvent(key);
    event->accept();  // no control around the editor takes it after
    return true;
}

}  // namespace tl::ui
