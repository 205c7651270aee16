#pragma once
// The line a window tells the outcome of its commands in ("保存成功", a refusal). Each command
// its tool bar dispatches starts with the line empty, so that what an earlier command said
// never stands under what a later one did.
class QLabel;
class QWidget;

namespace tl::ui {

// Makes `line` the status line of `window`.
void set_status_line(QWidget* window, QLabel* line);
// Empties the status line of the nearest window holding `widget` that has one.
void clear_status_line(const QWidget* widget);

}  // namespace tl::ui
