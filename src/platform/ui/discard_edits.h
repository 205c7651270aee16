#pragma once
class QWidget;

namespace tl::ui {

// The question a window asks before it drops what the operator typed and did not save;
// true when it may.
bool ask_discard_edits(QWidget* parent = nullptr);

}  // namespace tl::ui
