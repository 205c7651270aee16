#pragma once
// Where nothing typed can be kept, nothing is typed: a window says what keeps what is typed
// into it (its 保存, as the one dispatch would run it: the operator's right and the window's
// state), and while that would not run, its boxes and its grids' cells take no key that
// would change them. Keys that move, Enter, Esc, commands' letters and F-keys still work.
#include <functional>

class QWidget;

namespace tl::ui {

// Whatever is typed into the boxes and grid cells of `window` is kept only while `kept` says
// so; a dialog or window it opens has its own say.
void set_typing_kept(QWidget* window, std::function<bool()> kept);

// Whether what is typed into `w` can be kept: what the window holding it says, else true.
bool typing_kept(const QWidget* w);

}  // namespace tl::ui
