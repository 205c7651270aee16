#pragma once
// A window that already shows a document and is asked to show another (or the same one read
// again: 刷新, a new one after 增加, the stored one after an approval) reads it piece by piece
// into what it shows. A show that fails part way (the server lost for a moment) leaves the
// number of the one asked beside a header or lines still the one before, which 保存 would
// write over the one asked. Such a window is closed at once, unasked: what it holds is no
// longer one document. The next opening builds it whole.
#include <functional>

namespace tl::ui {

class MdiChildWindow;

// Runs `show`; when it fails, `window` closes dropping its edits unasked and the error goes
// on to the action's guard, which tells the operator.
void show_whole_or_close(MdiChildWindow& window, const std::function<void()>& show);

}  // namespace tl::ui
