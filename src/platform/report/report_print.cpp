/*
 * Paints a prepared report page by page through QPrinter, either to a printer of the machine or
 * into a PDF file. Both ways meet in print_prepared, which expects the output already chosen and
 * sets the paper itself. The chosen printer is kept as a name in one variable for the whole
 * process and looked up afresh at each print; when the lookup gives no printer at all, the report
 * goes to a PDF under a newly claimed name.
 */
#include "platform/report/report_print.h"
#include "platform/os/file_names.h"
#include "platform/os/program_dir.h"
#include "platform/report/page_painter.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace tl::report {

namespace {

QString g_current_printer;

// The chosen printer while the machine still has it, else the system's default.
QPrinterInfo printing_printer() {
    // A name the system does not know gives a null info. The default can be null as well, which
    // print_to_current_printer takes to mean that there is no printer.
    const QPrinterInfo chosen = QPrinterInfo::printerInfo(g_current_printer);
    return chosen.isNull() ? QPrinterInfo::defaultPrinter() : chosen;
}

// pageWidth() and pageHeight() have already swapped the sides of a landscape page (210 x 297
// becomes 297 x 210), so the orientation stays Portrait; Landscape here would turn the paper a
// second time.
QPageLayout layout_of(const PageSetup& page) {
    return QPageLayout(QPageSize(QSizeF(page.pageWidth(), page.pageHeight()), QPageSize::Millimeter),
                       QPageLayout::Portrait, QMarginsF());
}

}  // namespace

void print_prepared(const PreparedReport& r, QPrinter& printer) {
    // Paper and full-page mode are set before the painter begins, since `target` is computed from
    // the resulting layout in device pixels.
    printer.setFullPage(true);
    printer.setPageLayout(layout_of(r.page));
    QPainter p;
    if (!p.begin(&printer)) return;
    const QRectF target = printer.pageLayout().fullRectPixels(printer.resolution());
    for (int i = 0; i < r.pages.size(); ++i) {
        // The printer starts on its first page, so a new one is asked for only between pages:
        // three pages take two calls.
        if (i > 0) printer.newPage();
        paint_page(p, r.page, r.pages[i].items, target);
    }
    p.end();
}

bool print_to_pdf(const PreparedReport& r, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    print_prepared(r, printer);
    // print_prepared returns no result, so the file itself is checked. Its size is compared, not
    // its existence, because a claimed path already exists before anything is painted.
    return QFileInfo(path).size() > 0;
}

void set_current_printer(const QString& name) { g_current_printer = name; }

QString current_printer() { return g_current_printer; }

QString print_to_current_printer(const PreparedReport& r, const QString& name) {
    const QPrinterInfo info = printing_printer();
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setCopyCount(1);
        printer.setCollateCopies(true);
        printer.setPrintRange(QPrinter::AllPages);
        printer.setDocName(name);
        print_prepared(r, printer);
        return {};
    }
    const QString folder = tl::os::beside_program(QStringLiteral("output"));
    QDir().mkpath(folder);
    // A file of its own each time, made before it is written: the next print keeps this one,
    // and so does a print that another program sharing the folder makes at the same moment.
    const QString path =
        tl::os::claim_unused_file_path(folder, name.isEmpty() ? QStringLiteral("report") : name, "pdf");
    if (!print_to_pdf(r, path)) {
        // The claim made this file, so a failed print takes it away again and frees the name.
        QFile::remove(path);
        tl::ui::show_message(QStringLiteral("打印失败：无法写入文件 %1").arg(QDir::toNativeSeparators(path)),
                             tl::ui::kTitleTip, tl::ui::Icon::Error);
        return {};
    }
    tl::ui::show_message(QStringLiteral("没有可用的打印机，报表已输出到文件：%1").arg(QDir::toNativeSeparators(path)));
    return path;
}

}  // namespace tl::report
