/*
 * Keeps a table from caption to a pair of callbacks, one that finds the taker's window and one
 * that takes the lines. open_line_picker leaves the caption on the picker as a property, and
 * deliver_lines looks the callbacks up by such a caption.
 */
#include "docpick/line_picker.h"

#include "platform/ui/forms.h"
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
    // A second registration under the same label replaces the first.
    takers().insert(label, {std::move(window), std::move(take)});
}

QWidget* deliver_lines(const QString& label) {
    const auto found = takers().constFind(label);
    if (found == takers().cend()) return nullptr;
    // Asked at delivery, not at registration, so a window opened later is still found.
    QWidget* opener = found->window();
    if (opener) found->take(opener);
    return opener;
}

void close_back_to(QWidget* picker, QWidget* taker) {
    // The picker closes first, so that the taker is the last window raised.
    picker->close();
    tl::ui::bring_to_front(taker);
}

QWidget* open_line_picker(const QString& pickerClass, const QString& label, QWidget* owner) {
    QWidget* picker = tl::shell::open_registered_window(pickerClass, owner);
    if (picker) picker->setProperty("caller_label", label);
    return picker;
}

}  // namespace tl::docpick
