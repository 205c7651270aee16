#include "platform/ui/refusal_captions.h"

#include "platform/ui/data_grid.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/mdi_host.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>

namespace tl::ui {

namespace {

// The property that holds the field a control shows.
constexpr char kShownField[] = "shownField";

// The widget whose window's command runs.
QPointer<QWidget>& commanding() {
    static QPointer<QWidget> widget;
    return widget;
}

// The window `widget` is part of: a child of the host, a dialog, a window of its own.
QWidget* window_of(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<MdiChildWindow*>(w) || w->isWindow()) return w;
    return nullptr;
}

// A label's text without the colon it ends with.
QString without_colon(QString caption) {
    caption = caption.trimmed();
    while (caption.endsWith(u'：') || caption.endsWith(u':')) caption.chop(1);
    return caption;
}

// The caption of `field` in `captions`, without the colon a label ends with.
QString caption_of(const QString& field, const QHash<QString, QString>& captions) {
    return without_colon(captions.value(field.toLower()));
}

}  // namespace

QString named_by_captions(const QString& refusal, const QHash<QString, QString>& captions) {
    static const QRegularExpression quotedName(QStringLiteral("“([A-Za-z_][A-Za-z0-9_]*)”"));
    QString named;
    qsizetype from = 0;
    for (auto m = quotedName.globalMatch(refusal); m.hasNext();) {
        const QRegularExpressionMatch name = m.next();
        const QString caption = caption_of(name.captured(1), captions);
        if (caption.isEmpty()) continue;
        named += refusal.mid(from, name.capturedStart() - from) + "“" + caption + "”";
        from = name.capturedEnd();
    }
    return named + refusal.mid(from);
}

void set_shown_field(QWidget* control, const QString& field) { control->setProperty(kShownField, field); }

QString box_caption(const QWidget* box) {
    for (const QLabel* label : box->window()->findChildren<QLabel*>())
        if (label->buddy() == box) return without_colon(label->text());
    return {};
}

QHash<QString, QString> window_captions(const QWidget* window) {
    QHash<QString, QString> captions;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* control = label->buddy();
        if (!control) continue;
        if (control->objectName().contains(u'_'))
            captions.insert(control->objectName().section(u'_', 1).toLower(), label->text());
        if (const QString field = control->property(kShownField).toString(); !field.isEmpty())
            captions.insert(field.toLower(), label->text());
    }
    // A field is called what the grid on screen titles it: a pop-up list beside the lines
    // (hidden while nothing is looked up) may show the same field untitled or titled
    // otherwise, and a column without a title has no caption to give.
    QList<DataGrid*> grids = window->findChildren<DataGrid*>();
    std::stable_partition(grids.begin(), grids.end(), [](const DataGrid* g) { return g->isVisible(); });
    QHash<QString, QString> titled;
    for (const DataGrid* grid : grids) {
        const auto* model = qobject_cast<const GridModel*>(grid->model());
        for (int i = 0; model && i < grid->columnCount(); ++i) {
            const QString field = grid->column(i).fieldName.toLower();
            const QString caption = model->caption(i);  // the field's name where it has no title
            if (caption.compare(field, Qt::CaseInsensitive) != 0 && !titled.contains(field))
                titled.insert(field, caption);
        }
    }
    captions.insert(titled);
    return captions;
}

QString named_in(const QString& refusal, const QWidget* window) {
    return window ? named_by_captions(refusal, window_captions(window)) : refusal;
}

CommandingWindow::CommandingWindow(QWidget* widget) : previous_(commanding()) { commanding() = widget; }

CommandingWindow::~CommandingWindow() { commanding() = previous_; }

QWidget* window_in_use() {
    if (QWidget* window = window_of(commanding())) return window;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !qobject_cast<QMenu*>(modal)) return modal;
    if (QWidget* window = window_of(QApplication::focusWidget())) return window;
    if (const MdiHost* host = MdiHost::instance(); host && host->activeSubWindow())
        return host->activeSubWindow()->widget();
    return QApplication::activeWindow();
}

QString caption_in_use(const QString& field) {
    const QWidget* window = window_in_use();
    return window ? caption_of(field, window_captions(window)) : QString();
}

}  // namespace tl::ui
