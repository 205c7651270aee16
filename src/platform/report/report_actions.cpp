#include "platform/report/designer_dialog.h"
#include "platform/report/preview_window.h"
#include "platform/report/report.h"
#include "platform/report/report_print.h"

#include <QFileInfo>

namespace tl::report {

QString Report::print() const { return print_to_current_printer(prepare(), QFileInfo(file_).completeBaseName()); }

void Report::showPreview(QWidget* parent) const {
    PreviewWindow w(prepare(), parent);
    w.exec();
}

void Report::design(QWidget* parent) {
    DesignerDialog d(template_, file_, data_, parent);
    d.exec();
    if (d.saved()) template_ = d.model().reportTemplate();
}

}  // namespace tl::report
