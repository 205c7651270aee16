#include "platform/ui/pick_list_editor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace tl::ui {

namespace {

bool moves_through_list(const QKeyEvent& key) {
    return key.modifiers() == Qt::NoModifier && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down ||
                                                 key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown);
}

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
    // A text typed that names no item has no place in the list: the keys that move through
    // it start at its first item, as a list box with nothing chosen does.
    if (moves_through_list(*key) && count() > 0 && findText(currentText()) < 0) {
        setCurrentIndex(0);
        setEditText(itemText(0));
    } else {
        keyPressEvent(key);
    }
    event->accept();  // no control around the editor takes it after
    return true;
}

}  // namespace tl::ui
