/*
 * Keeps a window's label as a dynamic property on the window itself, so clearing finds it by
 * climbing the parents from any widget inside, with no registry.
 */
#include "platform/ui/status_line.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace tl::ui {

namespace {
constexpr char kStatusLine[] = "statusLine";
}  // namespace

void set_status_line(QWidget* window, QLabel* line) {
    window->setProperty(kStatusLine, QVariant::fromValue(static_cast<QObject*>(line)));
}

void clear_status_line(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* line = qobject_cast<QLabel*>(w->property(kStatusLine).value<QObject*>())) return line->clear();
}

}  // namespace tl::ui
