#include "platform/ui/typing_kept.h"

#include "platform/ui/modifier_keys.h"
#include "platform/ui/start_field.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

namespace tl::ui {

namespace {

const QString kSaid = QStringLiteral("typingKept");

// What a window said keeps its typing, a child of the window.
class TypingKept : public QObject {
public:
    TypingKept(QWidget* window, std::function<bool()> kept) : QObject(window), kept_(std::move(kept)) {
        setObjectName(kSaid);
    }
    bool kept() const { return kept_(); }

private:
    std::function<bool()> kept_;
};

const TypingKept* said_by(const QWidget* window) {
    return dynamic_cast<const TypingKept*>(window->findChild<QObject*>(kSaid, Qt::FindDirectChildrenOnly));
}

// Whether `key` changes what `box` holds (or chooses in it), rather than moving on or running
// a command.
bool changes(const QKeyEvent& key, const QWidget* box) {
    const int k = key.key();
    if (is_modifier_key(k)) return false;
    if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Undo) ||
        key.matches(QKeySequence::Redo))
        return true;
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods & Qt::AltModifier) return k == Qt::Key_Down || k == Qt::Key_Up;  // a list opened
    if (mods & Qt::ControlModifier) return k == Qt::Key_Backspace || k == Qt::Key_Delete;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F35) return k == Qt::Key_F4;
    switch (k) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Menu: return false;
    case Qt::Key_Home:
    case Qt::Key_End: {  // a list box's first or last entry; elsewhere the cursor
        const auto* list = qobject_cast<const QComboBox*>(box);
        return list && !list->isEditable();
    }
    default: return true;
    }
}

// Watches the keys of every window's boxes, once for the program.
class BoxKeys : public QObject {
public:
    explicit BoxKeys(QObject* owner) : QObject(owner) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
        if (!key || !watched->isWidgetType()) return false;
        const auto* w = static_cast<const QWidget*>(watched);
        if (!is_typed_box(w) || typing_kept(w)) return false;
        if (event->type() == QEvent::KeyPress && !changes(*static_cast<QKeyEvent*>(event), w)) return false;
        event->accept();  // nothing around the box takes it either
        return true;
    }
};

}  // namespace

void set_typing_kept(QWidget* window, std::function<bool()> kept) {
    static QPointer<BoxKeys> watching;
    if (!watching) watching = new BoxKeys(qApp);
    delete said_by(window);
    new TypingKept(window, std::move(kept));
}

bool typing_kept(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (const TypingKept* said = said_by(p)) return said->kept();
    return true;
}

}  // namespace tl::ui
