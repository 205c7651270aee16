#pragma once
// Work a window does once, when it is first shown (filling itself from the database,
// applying the operator's rights, writing the log row of its opening), not when it is made:
// its opener sets its fields in between. A window lives for one opening (it is freed when
// it closes), so this is its show action once per opening: the show events a window gets
// again while open (the host hiding and showing its frame as a child is maximised, restored
// or another opened over it, a restore from minimised) run nothing.
//
// A show action that fails (the server down, a refusal) leaves its window half-built: its
// lists unread, its rights maybe never applied. Such a window is closed at once, before
// the operator can use it, so the next opening builds it whole; a window whose opener keeps
// it when closed runs its show action again when it is next shown.
#include <QWidget>

#include <functional>

namespace tl::ui {

// Runs `action` guarded (run_guarded) the first time `widget` is shown, never again once it
// ran through; when it fails, `widget` closes and the next show runs it again.
void on_first_show(QWidget* widget, std::function<void()> action);

}  // namespace tl::ui
