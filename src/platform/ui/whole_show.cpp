/*
 * Runs a reload and, whatever it throws, closes the window before rethrowing the same exception.
 */
#include "platform/ui/whole_show.h"

#include "platform/ui/mdi_host.h"

namespace tl::ui {

void show_whole_or_close(MdiChildWindow& window, const std::function<void()>& show) {
    try {
        show();
    } catch (...) {
        window.closeUnasked();
        throw;
    }
}

}  // namespace tl::ui
