/*
 * Shows a built report page by page in a dialog. The tool bar's commands change the page, the
 * zoom, the search hit or the report itself, and those that alter the view end in render(), which
 * paints the current page into an image for the canvas label. Page, item and hit indices count
 * from 0, and a hit page of -1 means there is no hit; only the page box counts from 1.
 */
#include "platform/report/preview_window.h"

#include "platform/report/page_painter.h"
#include "platform/report/prepared_file.h"
#include "platform/report/report_export.h"
#include "platform/report/report_print.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>

namespace tl::report {

namespace {

// Screen pixels per millimetre at zoom 1.
double screen_px_per_mm(const QWidget* w) { return w->logicalDpiX() / 25.4; }

// A static inside the function is created on first use, so the rule can be set from any place
// without depending on the order in which files initialise their globals.
std::function<void(tl::ui::ActionBar&)>& preview_gates() {
    static std::function<void(tl::ui::ActionBar&)> gates;
    return gates;
}

}  // namespace

void set_preview_gates(std::function<void(tl::ui::ActionBar&)> gates) { preview_gates() = std::move(gates); }

PreviewWindow::PreviewWindow(PreparedReport report, QString name, QWidget* parent)
    : QDialog(parent), report_(std::move(report)), name_(std::move(name)) {
    setObjectName("frPreviewForm");
    setWindowTitle(QStringLiteral("预览"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(900, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The bar comes before showPage(0) because render() writes to the page box and the total label
    // made there.
    buildToolBar();
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("ScrollBox1");
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    canvas_ = new QLabel;
    canvas_->setObjectName("PaintPanel");
    scroll_->setWidget(canvas_);
    layout->addWidget(scroll_);
    showPage(0);
}

void PreviewWindow::buildToolBar() {
    auto* bar = new tl::ui::ActionBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout()->addWidget(bar);
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setObjectName("ZoomCB");
    // The item's data is the zoom factor, so 75% carries 0.75. Index 2 below is the 100% entry and
    // must go on matching the initial zoom_ if this list changes.
    for (int z : {50, 75, 100, 150, 200}) zoomBox_->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    zoomBox_->setCurrentIndex(2);
    // activated comes only from the user's choice, so setting the index above does not call
    // setZoom while the window is still being built.
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) { setZoom(zoomBox_->itemData(i).toDouble()); });
    bar->addWidget(zoomBox_);
    bar->add("FirstB", QStringLiteral("首页"), [this] { showPage(0); });
    bar->add("PrevB", QStringLiteral("上页"), [this] { showPage(page_ - 1); });
    pageSpin_ = new QSpinBox(bar);
    pageSpin_->setObjectName("PgE");
    // editingFinished comes on Enter or when the box loses focus, not on each digit, so typing 12
    // does not show page 1 first. The setValue in render() does not raise it, so there is no loop.
    connect(pageSpin_, &QSpinBox::editingFinished, this, [this] { showPage(pageSpin_->value() - 1); });
    bar->addWidget(pageSpin_);
    pageTotal_ = new QLabel(bar);
    bar->addWidget(pageTotal_);
    bar->add("NextB", QStringLiteral("下页"), [this] { showPage(page_ + 1); });
    bar->add("LastB", QStringLiteral("末页"), [this] { showPage(pageCount() - 1); });
    bar->addSeparator();
    findEdit_ = new QLineEdit(bar);
    findEdit_->setObjectName("FindE");
    findEdit_->setPlaceholderText(QStringLiteral("查找内容"));
    findEdit_->setMaximumWidth(160);
    bar->addWidget(findEdit_);
    bar->add("FindB", QStringLiteral("查找"), [this] {
        if (!findNext(findEdit_->text())) tl::ui::show_message(QStringLiteral("未找到“%1”").arg(findEdit_->text()));
    });
    bar->addSeparator();
    bar->add("OpenB", QStringLiteral("打开"), [this] { openFile(); });
    bar->add("SaveB", QStringLiteral("保存"), [this] { saveFile(); });
    bar->add("PrintB", QStringLiteral("打印"), [this] { print(); });
    bar->add("ExitB", QStringLiteral("关闭"), [this] { close(); });
    // Runs last, when the bar's commands are all in place for the rule to reach. Without a rule
    // the function is empty, and calling it would throw.
    if (preview_gates()) preview_gates()(*bar);
}

void PreviewWindow::showPage(int index) {
    if (report_.pages.isEmpty()) return;
    // The clamp lets the buttons pass page_ - 1 or page_ + 1 unchecked: on the last of 5 pages,
    // next asks for index 5 and stays at 4. The empty case must return first, as the upper bound
    // would be -1.
    page_ = std::clamp(index, 0, pageCount() - 1);
    render();
}

void PreviewWindow::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    render();
}

// The page box may still hold the keys while the window's children go: leaving it then
// would turn the page of a window half gone.
PreviewWindow::~PreviewWindow() { pageSpin_->disconnect(this); }

void PreviewWindow::render() {
    // A report without pages still gets the range 1 to 1, and setZoom can bring it here; the
    // canvas is then a blank sheet.
    pageSpin_->setRange(1, std::max(1, pageCount()));
    pageSpin_->setValue(page_ + 1);
    pageTotal_->setText(QStringLiteral(" / %1 ").arg(pageCount()));
    // At 96 dpi and zoom 1 this is about 3.78 pixels per millimetre, so a 210 mm wide page becomes
    // 794 pixels wide.
    const double scale = screen_px_per_mm(this) * zoom_;
    QImage img(QSize(qRound(report_.page.pageWidth() * scale), qRound(report_.page.pageHeight() * scale)),
               QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    img.fill(Qt::white);
    QPainter p(&img);
    if (page_ < pageCount()) {
        paint_page(p, report_.page, report_.pages[page_].items, QRectF(QPointF(0, 0), QSizeF(img.size())));
        if (hitPage_ == page_) {
            // paint_page has restored the painter, so the rectangle is scaled from millimetres to
            // pixels here. The low alpha keeps the found text readable under the yellow.
            const QRectF r = report_.pages[page_].items[hitItem_].rect;
            p.fillRect(QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale),
                       QColor(255, 255, 0, 90));
        }
    }
    p.end();
    canvas_->setPixmap(QPixmap::fromImage(img));
    // The scroll area does not resize its widget by itself, so the label takes the image's size
    // here, and the scroll range follows from it.
    canvas_->resize(img.size());
}

bool PreviewWindow::findNext(const QString& text) {
    if (text.isEmpty()) return false;
    int page = hitPage_ < 0 ? page_ : hitPage_;
    // After a hit on item 4 of page 1 the search goes on at item 5 there, then at item 0 of page
    // 2. An object counts as one hit however often it holds the text.
    int item = hitPage_ < 0 ? 0 : hitItem_ + 1;
    for (; page < pageCount(); ++page, item = 0) {
        const auto& items = report_.pages[page].items;
        for (; item < items.size(); ++item) {
            if (!items[item].text.contains(text, Qt::CaseInsensitive)) continue;
            // The hit is stored before showPage, since render() reads it to draw the highlight.
            hitPage_ = page;
            hitItem_ = item;
            showPage(page);
            return true;
        }
    }
    // There is no wrap to the first page: a miss clears the hit, and the next search starts at the
    // top of the page being shown.
    hitPage_ = hitItem_ = -1;
    return false;
}

void PreviewWindow::loadPrepared(const QString& path) {
    // If reading throws, the assignment does not happen and the window keeps its report and hit.
    report_ = read_prepared_file(path);
    // The old hit indexes the previous report's items; kept, it could make render() reach past the
    // end of the new page's list.
    hitPage_ = hitItem_ = -1;
    showPage(0);
}

void PreviewWindow::savePrepared(const QString& path) { write_prepared_file(report_, path); }

void PreviewWindow::print() { print_to_current_printer(report_, name_); }

void PreviewWindow::openFile() {
    const QString path = tl::ui::ask_open_file({QStringLiteral("打开"), {}, QStringLiteral("报表文件 (*.frp)")}, this);
    if (!path.isEmpty()) loadPrepared(path);
}

void PreviewWindow::saveFile() {
    // One entry ties the dialog's filter to its suffix and writer, so a new format needs only a
    // new entry below.
    struct Format {
        QString filter;
        QString suffix;
        std::function<bool(const QString& path)> write;
    };
    const Format formats[] = {
        {QStringLiteral("报表文件 (*.frp)"), QStringLiteral("frp"),
         [this](const QString& path) {
             savePrepared(path);
             // savePrepared throws on failure, so this line is reached only after the file was
             // written.
             return true;
         }},
        {QStringLiteral("文本文件 (*.txt)"), QStringLiteral("txt"),
         [this](const QString& path) { return export_text(report_, path); }},
        {QStringLiteral("RTF 文件 (*.rtf)"), QStringLiteral("rtf"),
         [this](const QString& path) { return export_rtf(report_, path); }},
        {QStringLiteral("Excel 文件 (*.xlsx)"), QStringLiteral("xlsx"),
         [this](const QString& path) { return export_xlsx(report_, path); }},
    };
    QStringList filters;
    for (const Format& f : formats) filters << f.filter;
    QString filter;
    const QString chosen = tl::ui::ask_save_file({QStringLiteral("保存"), {}, filters.join(";;")}, this, &filter);
    if (chosen.isEmpty()) return;
    // The first format stands when the returned filter matches none of the entries.
    const Format* format = &formats[0];
    for (const Format& f : formats)
        if (f.filter == filter) format = &f;
    // the file named as its format's files are, whatever the operator typed
    const QString path = with_suffix(chosen, format->suffix);
    if (!format->write(path))
        tl::ui::show_message(QStringLiteral("无法写入文件 %1").arg(path), tl::ui::kTitleTip, tl::ui::Icon::Error);
}

}  // namespace tl::report
