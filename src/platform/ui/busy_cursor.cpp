/*
 * Each object pushes one wait cursor onto the application's override stack and pops it when
 * destroyed.
 */
#include "platform/ui/busy_cursor.h"

#include <QApplication>

namespace tl::ui {

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace tl::ui
