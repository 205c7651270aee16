#include "platform/ui/list_box_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace tl::ui {

namespace {

bool moves_through_list(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

// A key that opens the list, at the entry shown.
bool opens_list(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
           ((key.key() == Qt::Key_Down || key.key() == Qt::Key_Up) && mods == Qt::AltModifier);
}

// Watches the keys of list boxes, and of the line edits typed through them.
class ShownEntryKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* box = qobject_cast<QComboBox*>(watched);
        if (!box && qobject_cast<QLineEdit*>(watched)) box = qobject_cast<QComboBox*>(watched->parent());
        return box && moves_from_shown_entry(*box, *static_cast<QKeyEvent*>(event));
    }
};

}  // namespace

bool moves_from_shown_entry(QComboBox& box, const QKeyEvent& key) {
    const bool moves = moves_through_list(key);
    if ((!moves && !opens_list(key)) || box.count() == 0) return false;
    // An empty text shows nothing chosen, even in a list that holds an empty entry, unless that
    // entry is the one chosen.
    const bool current = box.currentIndex() >= 0 && box.itemText(box.currentIndex()) == box.currentText();
    const int shown = current ? box.currentIndex() : box.currentText().isEmpty() ? -1 : box.findText(box.currentText());
    if (shown >= 0) {
        if (shown != box.currentIndex()) box.setCurrentIndex(shown);
        return false;
    }
    if (!moves) {
        // The list opens at no entry, whatever the box holds as current: Down then gives the first.
        box.showPopup();
        box.view()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        return true;
    }
    box.setCurrentIndex(0);
    if (box.isEditable()) box.setEditText(box.itemText(0));
    // chosen by the keys, as the box's own move says
    emit box.activated(0);
    emit box.textActivated(box.itemText(0));
    return true;
}

void move_from_shown_entry(QComboBox& box) {
    static QPointer<ShownEntryKeys> keys;
    if (!keys) keys = new ShownEntryKeys(qApp);
    box.installEventFilter(keys);
    if (QLineEdit* typed = box.lineEdit()) typed->installEventFilter(keys);
}

}  // namespace tl::ui
