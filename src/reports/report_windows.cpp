/*
 * Keeps, by window class, the pointer to the open report window and the descriptor it is built
 * from. Registering a descriptor gives the shell an opener and the layout registry a lookup, both
 * bound to that class's pointer.
 */
#include "reports/report_windows.h"

#include "docservices/column_layout_registry.h"
#include "platform/ui/forms.h"
#include "shell/window_openers.h"

#include <map>

namespace tl::reports {

namespace {

// The instance variables, by window class; a map keeps each one where it is.
QPointer<ReportWindow>& instance(const QString& windowClass) {
    static std::map<QString, QPointer<ReportWindow>> instances;
    return instances[windowClass];
}

std::map<QString, const ReportWindowKind*>& kinds() {
    static std::map<QString, const ReportWindowKind*> byClass;
    return byClass;
}

}  // namespace

void register_report_window(const ReportWindowKind& kind) {
    // Keeps the address, not a copy; registering the same class again replaces the entry.
    kinds()[kind.windowClass] = &kind;
    QPointer<ReportWindow>& window = instance(kind.windowClass);
    tl::shell::register_window(kind.windowClass, [&window, &kind](QWidget* owner) -> QWidget* {
        return tl::ui::show_instance_once<ReportWindow>(window, [&] { return new ReportWindow(owner, kind); });
    });
    tl::docservices::register_layout_owner(kind.windowClass, [&window] { return window.data(); });
}

// Asking for a class not yet seen inserts a null pointer under it and returns null.
ReportWindow* report_window(const QString& windowClass) { return instance(windowClass).data(); }

QVector<const ReportWindowKind*> registered_report_kinds() {
    QVector<const ReportWindowKind*> all;
    for (const auto& [windowClass, kind] : kinds()) all << kind;
    return all;
}

}  // namespace tl::reports
