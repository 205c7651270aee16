#pragma once
// Work a window does once, when it is first shown (filling itself from the database),
// not when it is made: its opener sets its fields in between.
#include <QWidget>

#include <functional>

namespace tl::ui {

// Runs `action` guarded (run_guarded) the first time `widget` is shown, never again.
void on_first_show(QWidget* widget, std::function<void()> action);

}  // namespace tl::ui
