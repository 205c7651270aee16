#pragma once
// The report windows by window class: each is one ReportWindow, at most one open per
// class, opened from its menu item through the shell's window registry, and the owner
// of its column-layout dialog.
#include "reports/report_window.h"

namespace tl::reports {

// Registers `kind.windowClass` as a window and a column-layout owner. `kind` lives as
// long as the program.
void register_report_window(const ReportWindowKind& kind);
// The open window of that class (its instance variable), or null.
ReportWindow* report_window(const QString& windowClass);
// The descriptors registered so far, by window class.
QVector<const ReportWindowKind*> registered_report_kinds();

}  // namespace tl::reports
