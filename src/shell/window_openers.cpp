#include "shell/window_openers.h"

#include "platform/ui/messages.h"
#include "shell/window_rights.h"

#include <QHash>
#include <stdexcept>

namespace tl::shell {

namespace {

QHash<QString, WindowOpener>& registry() {
    static QHash<QString, WindowOpener> openers;
    return openers;
}

}  // namespace

void register_window(const QString& window_class, WindowOpener open) { registry().insert(window_class, open); }

bool window_registered(const QString& window_class) { return registry().contains(window_class); }

QStringList registered_windows() {
    QStringList classes = registry().keys();
    classes.sort();
    return classes;
}

QWidget* open_registered_window(const QString& window_class, QWidget* owner) {
    const auto it = registry().constFind(window_class);
    if (it == registry().constEnd()) throw std::runtime_error(("No window " + window_class + " in this program.").toStdString());
    if (const QString refusal = window_refusal(window_class); !refusal.isEmpty()) {
        tl::ui::show_message(refusal, tl::ui::kTitleTip, tl::ui::Icon::Warning, owner);
        return nullptr;
    }
    return (*it)(owner);
}

void clear_window_registry() { registry().clear(); }

}  // namespace tl::shell
