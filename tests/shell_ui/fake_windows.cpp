/*
 * Registers an opener for each given window class that creates a plain child window on the first
 * call and raises the same one on later calls. The openers capture this object, so it must still
 * exist whenever one of them runs.
 */
#include "fake_windows.h"

#include "platform/ui/forms.h"
#include "platform/ui/mdi_host.h"
#include "shell/menu_tree.h"
#include "shell/window_openers.h"

namespace tl::test {

void FakeWindows::register_all() {
    static const QStringList own = {"Bookwarden", "PrinterSetupDialog1", "exit", "lanshi_q8.chm", "maker_website",
                                    "Tfrm_abort"};
    QStringList classes;
    for (const tl::shell::MenuEntry& e : tl::shell::main_menu_entries())
        if (e.target && !own.contains(QString::fromLatin1(e.target))) classes << QString::fromLatin1(e.target);
    register_only(classes);
}

void FakeWindows::register_only(const QStringList& classes) {
    for (const QString& cls : classes) register_one(cls);
}

void FakeWindows::register_one(const QString& cls) {
    tl::shell::register_window(cls, [this, cls](QWidget* owner) -> QWidget* {
        // The QPointer reads null once the window is deleted, so the next call creates a new one
        // and lists the class in created again.
        if (QWidget* w = open_.value(cls)) {
            w->raise();
            return w;
        }
        if (on_create) on_create(cls);
        auto* w = new tl::ui::MdiChildWindow(owner);
        w->setObjectName(cls);
        w->setWindowTitle(cls);
        tl::ui::detail::show_new_window(w);
        open_[cls] = w;
        created << cls;
        return w;
    });
}

}  // namespace tl::test
