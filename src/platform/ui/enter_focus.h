#pragma once
#include <QObject>

#include <functional>

class QPushButton;
class QWidget;

namespace tl::ui {

// On a data-entry form, Enter moves the focus to the next control as Tab does. Enter
// on a push or tool button clicks it. Multi-line editors, grids and lists keep Enter
// for themselves, and so does any control whose property "keepEnter" is true (a
// picker that searches on Enter, for instance).
class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    // Watches the form's controls; lives as long as the form.
    static EnterMovesFocus* install(QWidget* form);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EnterMovesFocus(QWidget* form);
    QWidget* form_;
};

// Gives `field` the keys as Enter moving on to it does, as Tab does: its text selected, so
// that what is typed next replaces what it holds, as in the box a window starts in. Every
// step that takes Enter on to a field of its own choosing gives the focus through here.
void enter_into(QWidget* field);

// Enter in `control` clicks `button` instead of moving on (an editor's field that saves).
void enter_clicks(QWidget* control, QPushButton* button);

// Enter in `control` runs `step` instead of moving on (the last header field taking the
// operator into the lines); the step runs guarded, as a command does.
void enter_runs(QWidget* control, std::function<void()> step);

}  // namespace tl::ui
