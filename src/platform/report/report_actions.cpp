#include "platform/report/designer_dialog.h"
#include "platform/report/preview_window.h"
#include "platform/report/report.h"
#include "platform/report/report_print.h"

#include <QFileInfo>
#include <QWidget>

namespace tl::report {

namespace {

// The title of the nearest widget holding `report` that has one: the window it belongs to,
// whether a window of its own or a child in the main window's host (whose own title is the
// program's).
QString holding_window_title(const QObject& report) {
    for (const QObject* o = report.parent(); o; o = o->parent()) {
        if (!o->isWidgetType()) continue;
        const QString title = static_cast<const QWidget*>(o)->windowTitle().trimmed();
        if (!title.isEmpty()) return title;
    }
    return {};
}

// Whether `subject` says the title again, spaces aside ("S/N 历程表" in "S/N历程表").
bool repeats(const QString& subject, const QString& title) {
    return QString(subject).remove(u' ') == QString(title).remove(u' ');
}

}  // namespace

QString Report::outputName() const {
    const QString title = holding_window_title(*this);
    const QString subject = subject_.trimmed();
    if (title.isEmpty()) return subject.isEmpty() ? QFileInfo(file_).completeBaseName() : subject;
    return subject.isEmpty() || repeats(subject, title) ? title : title + u' ' + subject;
}

QString Report::print() const { return print_to_current_printer(prepare(), outputName()); }

void Report::showPreview(QWidget* parent) const {
    PreviewWindow w(prepare(), outputName(), parent);
    w.exec();
}

void Report::design(QWidget* parent) {
    DesignerDialog d(template_, file_, data_, parent);
    d.exec();
    if (d.saved()) template_ = d.model().reportTemplate();
}

}  // namespace tl::report
