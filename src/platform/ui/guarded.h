#pragma once
#include <functional>

class QWidget;

namespace tl::ui {

// Runs one action of a window the way every handler runs: a refusal (AbortAction, thrown
// after the action has said why) ends it quietly; any other error is shown as
// show_current_exception shows it (error_box.h), naming a field by its caption in `window`
// where given. Either way the window
// stays and the event loop goes on.
void run_guarded(const std::function<void()>& action, const QWidget* window = nullptr);

// The same as a handler to connect:
//   connect(save, &QPushButton::clicked, this, guarded([this] { Action_saveExecute(); }));
template <class Action>
auto guarded(Action action) {
    return [action = std::move(action)] { run_guarded(action); };
}

}  // namespace tl::ui
