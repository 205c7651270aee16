// Alt and a letter runs one command of a window: two captions of one window with the same
// letter make the key do nothing ("Ambiguous shortcut"). Every registered window is
// opened offscreen, as the program registers and opens it, and its letters are read.

#include "window_walk.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

QString letter_of(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QString() : key.toString();
}

// Each Alt letter of the window -> the captions that carry it. Actions count where a
// widget of the window holds them (a pop-up menu's letters work only inside the menu).
QMap<QString, QStringList> letters_of(QWidget* window) {
    QMap<QString, QStringList> letters;
    QSet<QAction*> seen;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* w : widgets) {
        if (qobject_cast<QMenu*>(w)) continue;
        for (QAction* a : w->actions()) {
            if (seen.contains(a) || a->shortcut().isEmpty() ||
                !(a->shortcut()[0].keyboardModifiers() & Qt::AltModifier))
                continue;
            seen << a;
            letters[a->shortcut().toString()] << a->text();
        }
        const auto* tool = qobject_cast<QToolButton*>(w);
        if (tool && tool->defaultAction()) continue;
        QString caption;
        if (const auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
        else if (const auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) caption = label->text();
        if (const QString letter = letter_of(caption); !letter.isEmpty()) letters[letter] << caption;
    }
    return letters;
}

}  // namespace

class AltLetters : public tl::test::RegisteredWindowsTest {};

TEST_P(AltLetters, NoLetterIsUsedTwiceWithinOneWindow) {
    walkWindows([](const QString& cls, QWidget* window) {
        const QMap<QString, QStringList> letters = letters_of(window);
        for (auto it = letters.cbegin(); it != letters.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1)
                << cls.toStdString() << " " << it.key().toStdString() << ": " << it.value().join(" ").toStdString();
    });
}

// The windows are the same on either engine.
INSTANTIATE_TEST_SUITE_P(Engines, AltLetters, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
