#include "platform/report/designer_dialog.h"
#include "platform/report/preview_window.h"
#include "platform/report/report.h"
#include "platform/report/report_print.h"

#include <QFileInfo>

namespace tl::report {

QString Report::outputName() const {
    const QString set = outputName_.trimmed();
    return set.isEmpty() ? QFileInfo(file_).completeBaseName() : set;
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
