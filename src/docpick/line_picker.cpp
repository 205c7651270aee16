#include "docpick/line_picker.h"

#include "shell/window_openers.h"

#include <QHash>
#include <QWidget>

namespace tl::docpick {

namespace {

struct Taker {
    LineTakerWindow window;
    LineTaker take;
};

QHash<QString, Taker>& takers() {
    static QHash<QString, Taker> registered;
    return registered;
}

}  // namespace

void register_line_taker(const QString& label, LineTakerWindow window, LineTaker take) {
    takers().insert(label, {std::move(window), std::move(take)});
}

bool deliver_lines(const QString& label) {
    const auto found = takers().constFind(label);
    if (found == takers().cend()) return false;
    QWidget* opener = found->window();
    if (!opener) return false;
    found->take(opener);
    return true;
}

QWidget* open_line_picker(const QString& pickerClass, const QString& label, QWidget* owner) {
    QWidget* picker = tl::shell::open_registered_window(pickerClass, owner);
    if (picker) picker->setProperty("caller_label", label);
    return picker;
}

}  // namespace tl::docpick
