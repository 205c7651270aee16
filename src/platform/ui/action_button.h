#pragma once
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace tl::ui {

// A push button of a form that runs `handler` guarded (guarded.h) when clicked, after the
// cells open in its window went to their rows (commit_open_cells), as a tool bar's command
// does. It takes Enter only when it has the focus, so a form's default button keeps Enter
// otherwise.
QPushButton* action_button(const QString& caption, const QString& objectName, QWidget* parent,
                           std::function<void()> handler);

}  // namespace tl::ui
