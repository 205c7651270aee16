#pragma once
// The windows that main-menu commands and navigation buttons open, by window class
// name ("Tfrm_csys_role"). Each subsystem registers its own windows at start; a menu
// item whose window is not registered stays hidden.
#include "platform/ui/forms.h"
#include "platform/ui/mdi_host.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tl::shell {

// Opens (or brings forward) the window and returns it; nullptr for a modal window
// that has closed again.
using WindowOpener = std::function<QWidget*(QWidget* owner)>;

void register_window(const QString& window_class, WindowOpener open);
bool window_registered(const QString& window_class);
// Every registered class, sorted.
QStringList registered_windows();
// Raises when the class is not registered. An operator without the right to the window
// (window_rights.h) is told so, and nothing opens: nullptr. A `log_text` goes to the
// operation log just before the window opens, so a refused window leaves no row.
QWidget* open_registered_window(const QString& window_class, QWidget* owner, const QString& log_text = {});

// The usual case: one window per class, kept in its program-wide instance variable.
template <class T>
void register_window(const QString& window_class, QPointer<T>& instance) {
    register_window(window_class, [&instance](QWidget* owner) -> QWidget* {
        return tl::ui::show_form_once(instance, owner);
    });
}

// A modal dialog: each command creates one owned by the opener, runs it and frees it.
template <class T>
void register_dialog(const QString& window_class) {
    register_window(window_class, [](QWidget* owner) -> QWidget* {
        T dialog(owner);
        dialog.exec();
        return nullptr;
    });
}

// A window of the host's kind that its opener runs as a modal dialog (tl::ui::run_modal),
// held in its program-wide instance variable while it runs.
template <class T>
void register_modal_window(const QString& window_class, QPointer<T>& instance) {
    register_window(window_class, [&instance](QWidget* owner) -> QWidget* {
        tl::ui::run_modal(instance, owner);
        return nullptr;
    });
}

// Drops every registration (tests).
void clear_window_registry();

}  // namespace tl::shell
