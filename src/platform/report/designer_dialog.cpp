/*
 * Builds the designer window around one model that the toolbar, the field list and the canvas
 * share. Buttons and double clicks read the canvas's selection and call the model; the model's
 * changed signal in turn refreshes the canvas and the undo button, so no action here repaints
 * anything itself. Editors hand their values back only when accepted. The template's file is
 * written by save alone.
 */
#include "platform/report/designer_dialog.h"

#include "platform/ui/action_bar.h"
#include "platform/report/designer_canvas.h"
#include "platform/report/object_editor.h"
#include "platform/report/template_file.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tl::report {

namespace {

const QList<std::pair<ObjectKind, QString>> kInsertTools{
    {ObjectKind::Text, QStringLiteral("文本")},   {ObjectKind::Line, QStringLiteral("线条")},
    {ObjectKind::Frame, QStringLiteral("矩形框")}, {ObjectKind::Picture, QStringLiteral("图片")},
    {ObjectKind::Barcode, QStringLiteral("条码")}};

}  // namespace

DesignerDialog::DesignerDialog(const ReportTemplate& t, const QString& fileName, const ReportData& data, QWidget* parent)
    : QDialog(parent), model_(t, fileName) {
    setObjectName("frDesignerForm");
    setWindowTitle(QStringLiteral("报表设计 - %1").arg(fileName));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setModal(true);
    resize(1100, 750);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Needs the layout set above, since it adds the bar through layout(). The canvas does not
    // exist yet, so the buttons' actions capture the dialog and read canvas_ only when triggered.
    buildToolBar();
    auto* split = new QSplitter(this);
    fields_ = new QListWidget(split);
    fields_->setObjectName("FieldList");
    buildFieldList(data);
    auto* scroll = new QScrollArea(split);
    canvas_ = new DesignerCanvas(model_);
    // The scroll area takes ownership of the canvas, which was made without a parent. It does not
    // resize the canvas, so the canvas fits itself to the template, here once and later on each
    // model change.
    scroll->setWidget(canvas_);
    canvas_->adjustSize();
    // Extra width goes to the canvas, and the field list keeps its own.
    split->setStretchFactor(1, 1);
    layout->addWidget(split);
    connect(canvas_, &DesignerCanvas::objectEditRequested, this, &DesignerDialog::editObject);
    connect(canvas_, &DesignerCanvas::bandEditRequested, this, &DesignerDialog::editBand);
    connect(fields_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) { insertField(it->text()); });
}

void DesignerDialog::buildToolBar() {
    auto* bar = new tl::ui::ActionBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout()->addWidget(bar);
    auto add = [&](const QString& text, const QString& name, std::function<void()> fn) {
        return bar->add(name, text, std::move(fn));
    };
    add(QStringLiteral("保存"), "FileSaveB", [this] { save(); });
    QAction* undo = add(QStringLiteral("撤销"), "UndoB", [this] { model_.undo(); });
    undo->setEnabled(false);
    // The button starts disabled and is set again after each change, so it follows the model's
    // undo state without being polled.
    connect(&model_, &DesignerModel::changed, undo, [this, undo] { undo->setEnabled(model_.canUndo()); });
    add(QStringLiteral("页面设置"), "PageSetupB", [this] {
        PageSetupDialog d(model_.reportTemplate().page, this);
        if (d.exec() == QDialog::Accepted) model_.setPageSetup(d.page());
    });
    bar->addSeparator();
    // The kind is copied into k because a lambda cannot portably capture a structured binding by
    // name.
    for (const auto& [kind, title] : kInsertTools)
        add(title, "Insert_" + object_kind_name(kind), [this, k = kind] { canvas_->setInsertTool(k); });
    auto* bandMenu = new QMenu(this);
    for (const BandKind kind : band_kinds())
        bandMenu->addAction(band_kind_title(kind), this, [this, kind] { model_.addBand(kind, 10); });
    auto* bandButton = new QToolButton(bar);
    bandButton->setObjectName("BandB");
    bandButton->setText(QStringLiteral("带区"));
    bandButton->setMenu(bandMenu);
    bandButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(bandButton);
    add(QStringLiteral("删除"), "DeleteB", [this] {
        const auto s = canvas_->selection();
        // The object is tested first because a selected object also carries its band's index;
        // testing the band first would remove the whole band. With nothing selected both tests
        // fail.
        if (s.object >= 0) model_.removeObject(s.band, s.object);
        else if (s.band >= 0) model_.removeBand(s.band);
    });
    add(QStringLiteral("属性"), "PropB", [this] {
        const auto s = canvas_->selection();
        if (s.object >= 0) editObject(s.band, s.object);
        else if (s.band >= 0) editBand(s.band);
    });
    bar->addSeparator();
    add(QStringLiteral("关闭"), "ExitB", [this] { close(); });
}

void DesignerDialog::buildFieldList(const ReportData& data) {
    QStringList names;
    // Empty dataset pointers are skipped. A field name found in several datasets is listed once,
    // so the list does not tell which dataset it came from.
    for (const auto& ds : data.datasets)
        if (ds) names << ds->fieldNames();
    names.removeDuplicates();
    fields_->addItems(names);
}

// With a text selected, the field "qty" adds "[qty]" to the end of its text. With another kind of
// object or only a band selected, a new text goes at that band's upper left corner. With no
// selection, a master data band of 6 mm is requested first.
void DesignerDialog::insertField(const QString& field) {
    const QString expr = "[" + field + "]";
    const auto s = canvas_->selection();
    const auto& bands = model_.reportTemplate().bands;
    if (s.object >= 0 && bands[s.band].objects[s.object].kind == ObjectKind::Text) {
        // Edits a copy and passes it to setObject, so that the model learns of the change and
        // signals it.
        ReportObject o = bands[s.band].objects[s.object];
        o.text += expr;
        model_.setObject(s.band, s.object, o);
        return;
    }
    const int band = s.band >= 0 ? s.band : model_.addBand(BandKind::MasterData, 6);
    ReportObject o;
    // The new text is at most 6 mm high and no higher than its band: a band of 4 mm gives 4, one
    // of 10 gives 6. The template is read again here because addBand may just have changed it.
    o.rect = QRectF(0, 0, 30, std::min(6.0, model_.reportTemplate().bands[band].heightMm));
    o.text = expr;
    canvas_->select({band, model_.addObject(band, o)});
}

void DesignerDialog::editObject(int band, int object) {
    ObjectEditor d(model_.reportTemplate().bands[band].objects[object], this);
    if (d.exec() == QDialog::Accepted) model_.setObject(band, object, d.object());
}

void DesignerDialog::editBand(int band) {
    bool ok = false;
    // Accepts 1 to 1000 mm with one decimal; the lower limit matches the one for dragging a band's
    // edge. Cancelling returns a number too, so ok decides whether it is used.
    const double h = QInputDialog::getDouble(this, QStringLiteral("带区高度"), QStringLiteral("高度(毫米)"),
                                             model_.reportTemplate().bands[band].heightMm, 1, 1000, 1, &ok);
    if (ok) model_.setBandHeight(band, h);
}

bool DesignerDialog::save() {
    try {
        model_.save();
    } catch (const TemplateFileError& e) {
        tl::ui::show_message(QString::fromStdString(e.what()), tl::ui::kTitleTip, tl::ui::Icon::Error, this);
        return false;
    }
    // Stays true once a save has succeeded; neither a later edit nor a later failed save clears
    // it.
    saved_ = true;
    return true;
}

}  // namespace tl::report
