// Alt and a letter runs one command of a window: two captions of one window with the same
// letter make the key do nothing ("Ambiguous shortcut"). Every registered window is
// opened offscreen, as the program registers and opens it, and its letters are read.
#include "client/register_client.h"
#include "platform/ui/messages.h"
#include "shell/data_modules.h"
#include "shell/window_openers.h"
#include "support/shipped_files.h"
#include "support/signed_in.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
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

class AltLetters : public tl::test::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        if (IsSkipped()) return;
        tl::test::copy_shipped_files();
        tl::client::register_client();
        tl::shell::create_data_modules(tl::shell::DM);
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
        tl::shell::clear_window_registry();
        SignedInTest::TearDown();
    }
};

TEST_P(AltLetters, NoLetterIsUsedTwiceWithinOneWindow) {
    tl::ui::MessageScript quiet;
    quiet.unexpected = [](const tl::ui::Shown&) {};  // a window may ask on opening; No
    const QStringList classes = tl::shell::registered_windows();
    ASSERT_GT(classes.size(), 50);
    for (const QString& cls : classes) {
        // A modal dialog is read while its exec() runs, then closed.
        QWidget* window = nullptr;
        QMap<QString, QStringList> letters;
        QTimer modal;
        QObject::connect(&modal, &QTimer::timeout, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                letters = letters_of(dialog);
                dialog->close();
            }
        });
        modal.start(0);
        try {
            window = tl::shell::open_registered_window(cls, nullptr);
        } catch (const std::exception& e) {
            ADD_FAILURE() << cls.toStdString() << " does not open: " << e.what();
        }
        modal.stop();
        if (window) letters = letters_of(window);
        for (auto it = letters.cbegin(); it != letters.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1)
                << cls.toStdString() << " " << it.key().toStdString() << ": " << it.value().join(" ").toStdString();
        if (window) window->close();
        QApplication::processEvents();
    }
}

// The windows are the same on either engine.
INSTANTIATE_TEST_SUITE_P(Engines, AltLetters, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
