#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <stdexcept>

class QWidget;

namespace tl::ui {

// Every message box of the programs goes through here, so that tests can answer
// questions and read what was shown.
enum class Icon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Yes, No, Cancel };

// The client's two titles and the administration program's.
inline const QString kTitleTip = QStringLiteral("提示");
inline const QString kTitleTipInfo = QStringLiteral("提示信息");

struct Shown {
    QString title;
    QString text;
    Icon icon;
    bool question;                // Yes/No asked
    Answer preset = Answer::Yes;  // of a question: the answer that Enter gives
};

// Information, warning or error box with an OK button.
void show_message(const QString& text, const QString& title = kTitleTip, Icon icon = Icon::Information,
                  QWidget* parent = nullptr);
// Yes/No question; true on Yes. `preset` is the button that Enter presses: No for a
// question whose Yes cannot be undone.
bool ask_yes_no(const QString& text, const QString& title = kTitleTipInfo, QWidget* parent = nullptr,
                Answer preset = Answer::Yes);

// What MessageScript's default `unexpected` throws.
class UnexpectedMessage : public std::runtime_error {
public:
    explicit UnexpectedMessage(const Shown& s);
};

// Test script: while installed, no box is shown; each message is recorded and each
// question takes the next scripted answer (a question with none left fails the test
// through the handler's `unexpected`). Scripts nest; the newest one takes the messages.
class MessageScript {
public:
    MessageScript();
    ~MessageScript();
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    MessageScript& answer(bool yes);   // queue the answer to the next question
    const QVector<Shown>& shown() const { return shown_; }
    QStringList texts() const;
    void clear() { shown_.clear(); }
    int pendingAnswers() const { return static_cast<int>(answers_.size()); }
    // Called for a question without a scripted answer (which then counts as No);
    // the default throws UnexpectedMessage.
    std::function<void(const Shown&)> unexpected;
    // When set, every message is unexpected, not only unanswered questions: a guard
    // for code that must stay silent.
    bool strict = false;

    // Used by the service.
    static MessageScript* active();
    bool take(const Shown& s);

private:
    QVector<Shown> shown_;
    QList<bool> answers_;
    MessageScript* previous_;
};

// For the life of the object no script is active and real boxes are shown: for tests
// of the boxes themselves, under a program-wide script.
class ScriptPause {
public:
    ScriptPause();
    ~ScriptPause();
    ScriptPause(const ScriptPause&) = delete;
    ScriptPause& operator=(const ScriptPause&) = delete;

private:
    MessageScript* paused_;
};

}  // namespace tl::ui
