/*
 * Runs an action and passes whatever it throws to the error display inside the catch.
 */
#include "platform/ui/guarded.h"

#include "platform/ui/error_box.h"

namespace tl::ui {

void run_guarded(const std::function<void()>& action, const QWidget* window) {
    try {
        action();
    } catch (...) {
        show_current_exception(window);  // quiet for AbortAction
    }
}

}  // namespace tl::ui
