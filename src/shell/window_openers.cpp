#include "shell/window_openers.h"

#include "platform/ui/messages.h"
#include "shell/operation_log.h"
#include "shell/window_rights.h"

#include <QHash>
#include <stdexcept>

namespace tl::shell {

namespace {

QHash<QString, WindowOpener>& registry() {
    static QHash<QString, WindowOpener> openers;
    return openers;
}

// Tells the operator why a window is refused; whether it may open.
bool allowed_or_told(const QString& window_class, QWidget* owner) {
    const QString refusal = window_refusal(window_class);
    if (refusal.isEmpty()) return true;
    tl::ui::show_message(refusal, tl::ui::kTitleTip, tl::ui::Icon::Warning, owner);
    return false;
}

// A window shown directly by another (show_form_once) is held to the menu's rights as
// one opened by its class name is.
const bool kGateInstalled = [] {
    tl::ui::set_window_gate(allowed_or_told);
    return true;
}();

}  // namespace

void register_window(const QString& window_class, WindowOpener open) { registry().insert(window_class, open); }

bool window_registered(const QString& window_class) { return registry().contains(window_class); }

QStringList registered_windows() {
    QStringList classes = registry().keys();
    classes.sort();
    return classes;
}

QWidget* open_registered_window(const QString& window_class, QWidget* owner, const QString& log_text) {
    const auto it = registry().constFind(window_class);
    if (it == registry().constEnd()) throw std::runtime_error(("No window " + window_class + " in this program.").toStdString());
    if (!allowed_or_told(window_class, owner)) return nullptr;
    if (!log_text.isEmpty()) write_log(log_text);
    return (*it)(owner);
}

void clear_window_registry() { registry().clear(); }

}  // namespace tl::shell
