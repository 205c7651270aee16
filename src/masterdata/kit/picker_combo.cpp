#include "masterdata/kit/picker_combo.h"

#include "platform/ui/error_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/refusal_captions.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace tl::masterdata {

namespace {

// A key that types text into the box rather than moving, choosing or running a command.
bool types_text(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key.text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

PickerCombo::PickerCombo() {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // An edit the line makes itself (a paste, a cut, Delete) leaves its text as the clerk
    // made it, to be looked up when read; the next key typed searches on from it.
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { search_ = shown_ = typed_ = text; });
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (search_.isEmpty() || currentText() != shown_) search_ = currentText().trimmed();
        showFirstFrom(shownEntry() + 1);
    });
}

bool PickerCombo::holdsUnnamedText() const {
    const QString text = currentText();
    return !text.trimmed().isEmpty() && text == typed_ && findText(text) < 0 && findText(text.trimmed()) < 0;
}

// Keys and words handed to the line itself (it holding the focus) go the box's way too.
bool PickerCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lineEdit()) return QComboBox::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) keyPressEvent(static_cast<QKeyEvent*>(event));
    else if (event->type() == QEvent::InputMethod) inputMethodEvent(static_cast<QInputMethodEvent*>(event));
    else return QComboBox::eventFilter(watched, event);
    return true;
}

void PickerCombo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace && searching() && !(event->modifiers() & ~Qt::KeypadModifier)) {
        search_.chop(1);
        showFirstFrom(qMax(shownEntry(), 0));
    } else if (types_text(*event)) {
        typeIn(event->text());
    } else {
        QComboBox::keyPressEvent(event);
    }
}

// A whole word committed takes the way of the keys; a composition still open is shown by
// the line as the input method gives it.
void PickerCombo::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) return QComboBox::inputMethodEvent(event);
    typeIn(event->commitString());
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QComboBox::inputMethodEvent(&composing);
    event->accept();
}

void PickerCombo::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason) shown_.clear();
    QComboBox::focusOutEvent(event);
}

bool PickerCombo::searching() const {
    return !shown_.isEmpty() && currentText() == shown_ && !lineEdit()->hasSelectedText();
}

int PickerCombo::shownEntry() const {
    const int at = currentIndex();
    return at >= 0 && itemText(at) == currentText() ? at : -1;
}

void PickerCombo::typeIn(const QString& typed) {
    const bool goesOn = searching();
    if (!goesOn) search_.clear();
    search_ += typed;
    showFirstFrom(goesOn ? qMax(shownEntry(), 0) : 0);
}

void PickerCombo::showFirstFrom(int from) {
    if (search_.isEmpty()) return display(QString(), -1);
    for (int k = 0; k < count(); ++k) {
        const int i = (from + k) % count();
        if (itemText(i).contains(search_, Qt::CaseInsensitive)) return display(itemText(i), i);
    }
    display(search_, -1);
}

void PickerCombo::display(const QString& text, int index) {
    if (index != currentIndex()) setCurrentIndex(index);
    if (currentText() != text) setEditText(text);
    lineEdit()->end(false);  // the next key goes on with the search, whatever was selected
    shown_ = typed_ = text;
}

QComboBox* make_picker_combo() { return new PickerCombo; }

QString picked_text(QComboBox& box) {
    const QString text = box.currentText().trimmed();
    const auto* picker = qobject_cast<const PickerCombo*>(&box);
    if (!picker || !picker->holdsUnnamedText()) return text;
    tl::ui::show_message(tl::ui::box_caption(&box) + "“" + text + "”不存在，请重新录入！");
    box.setFocus();
    throw tl::ui::AbortAction{};
}

}  // namespace tl::masterdata
