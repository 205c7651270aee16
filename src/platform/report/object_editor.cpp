/*
 * Builds the two property dialogs of the designer, one for a single object and one for the page.
 * Each constructor copies the given values into widgets, and object() or page() reads the widgets
 * back into a new value. The dialogs do not touch the original, so cancelling needs no clean-up.
 * Lists and bit positions used for filling the widgets must match those used for reading them.
 */
#include "platform/report/object_editor.h"
#include "platform/report/barcode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>

namespace tl::report {

namespace {

QDoubleSpinBox* spin(double value, double max, const QString& name, QWidget* parent) {
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(name);
    // The range and decimals must be set before the value: a spin box starts with an upper limit
    // of 99.99, which would cut a page height of 297.
    s->setRange(0, max);
    s->setDecimals(1);
    s->setValue(value);
    return s;
}

QCheckBox* check(const QString& text, bool on, const QString& name, QWidget* parent) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setChecked(on);
    return c;
}

QComboBox* combo(const QStringList& texts, const QList<int>& values, int current, const QString& name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    // Texts and values are parallel lists of equal length. The value travels as item data, so
    // reading back does not depend on the wording shown.
    for (int i = 0; i < texts.size(); ++i) c->addItem(texts[i], values[i]);
    // findData() returns -1 for a value not in the list; the first entry is then selected.
    c->setCurrentIndex(std::max(0, c->findData(current)));
    return c;
}

QDialogButtonBox* ok_cancel(QDialog* d) {
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    // The buttons only close the dialog with a result code; nothing is applied here.
    QObject::connect(box, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return box;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    // Created without a parent: the form layout takes ownership when the row is added, and the
    // widgets already belong to the dialog.
    auto* l = new QHBoxLayout;
    for (QWidget* w : widgets) l->addWidget(w);
    return l;
}

}  // namespace

// The copy in o_ carries the properties that have no widget, such as the position, name and
// colour, through to object().
ObjectEditor::ObjectEditor(const ReportObject& o, QWidget* parent) : QDialog(parent), o_(o) {
    setObjectName("frMemoEditorForm");
    setWindowTitle(QStringLiteral("对象属性"));
    auto* form = new QFormLayout(this);
    text_ = new QPlainTextEdit(o.text, this);
    text_->setObjectName("M1");
    form->addRow(QStringLiteral("内容"), text_);
    family_ = new QFontComboBox(this);
    family_->setObjectName("FontCB");
    family_->setCurrentFont(QFont(o.font.family));
    size_ = spin(o.font.pointSize, 200, "SizeE", this);
    form->addRow(QStringLiteral("字体"), row({family_, size_}));
    bold_ = check(QStringLiteral("粗体"), o.font.bold, "BoldCB", this);
    italic_ = check(QStringLiteral("斜体"), o.font.italic, "ItalicCB", this);
    underline_ = check(QStringLiteral("下划线"), o.font.underline, "UnderlineCB", this);
    form->addRow(QString(), row({bold_, italic_, underline_}));
    // The mask isolates the horizontal bits, so AlignRight | AlignVCenter selects the third entry
    // here and the second in the vertical list. An alignment outside the three offered, such as
    // justified, shows as the first.
    hAlign_ = combo({QStringLiteral("左"), QStringLiteral("中"), QStringLiteral("右")},
                    {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}, o.alignment & Qt::AlignHorizontal_Mask, "HAlignCB", this);
    vAlign_ = combo({QStringLiteral("上"), QStringLiteral("中"), QStringLiteral("下")},
                    {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom}, o.alignment & Qt::AlignVertical_Mask, "VAlignCB", this);
    form->addRow(QStringLiteral("对齐"), row({hAlign_, vAlign_}));
    const QStringList sides{QStringLiteral("左"), QStringLiteral("上"), QStringLiteral("右"), QStringLiteral("下")};
    // Bit i stands for sides[i]: left 1, top 2, right 4, bottom 8. A frame of 5 ticks left and
    // right.
    for (int i = 0; i < 4; ++i) frame_[i] = check(sides[i], o.frame & (1 << i), QStringLiteral("FrameCB%1").arg(i + 1), this);
    form->addRow(QStringLiteral("边框"), row({frame_[0], frame_[1], frame_[2], frame_[3]}));
    lineWidth_ = spin(o.lineWidthMm, 10, "LineWidthE", this);
    form->addRow(QStringLiteral("线宽(毫米)"), lineWidth_);
    barcode_ = new QComboBox(this);
    barcode_->setObjectName("BarcodeCB");
    barcode_->addItems(barcode_types());
    barcode_->setCurrentText(o.barcodeType);
    // Other kinds show the type greyed out; object() still reads it.
    barcode_->setEnabled(o.kind == ObjectKind::Barcode);
    form->addRow(QStringLiteral("条码类型"), barcode_);
    form->addRow(ok_cancel(this));
}

ReportObject ObjectEditor::object() const {
    ReportObject o = o_;
    o.text = text_->toPlainText();
    o.font.family = family_->currentFont().family();
    o.font.pointSize = size_->value();
    o.font.bold = bold_->isChecked();
    o.font.italic = italic_->isChecked();
    o.font.underline = underline_->isChecked();
    // The two lists hold separate bits, so OR joins them into one alignment.
    o.alignment = hAlign_->currentData().toInt() | vAlign_->currentData().toInt();
    // Cleared first because the loop only sets bits; otherwise an unticked side would keep its
    // line from o_.
    o.frame = 0;
    for (int i = 0; i < 4; ++i)
        if (frame_[i]->isChecked()) o.frame |= 1 << i;
    o.lineWidthMm = lineWidth_->value();
    o.barcodeType = barcode_->currentText();
    return o;
}

PageSetupDialog::PageSetupDialog(const PageSetup& p, QWidget* parent) : QDialog(parent) {
    setObjectName("frPgoptForm");
    setWindowTitle(QStringLiteral("页面设置"));
    auto* form = new QFormLayout(this);
    width_ = spin(p.widthMm, 2000, "WidthE", this);
    height_ = spin(p.heightMm, 2000, "HeightE", this);
    form->addRow(QStringLiteral("纸张宽×高(毫米)"), row({width_, height_}));
    landscape_ = check(QStringLiteral("横向"), p.landscape, "LandscapeCB", this);
    form->addRow(QString(), landscape_);
    // This order, left, top, right, bottom, fixes what each index of margins_ means; page() relies
    // on it.
    const double m[4] = {p.leftMm, p.topMm, p.rightMm, p.bottomMm};
    for (int i = 0; i < 4; ++i) margins_[i] = spin(m[i], 200, QStringLiteral("MarginE%1").arg(i + 1), this);
    form->addRow(QStringLiteral("边距 左 上 右 下"), row({margins_[0], margins_[1], margins_[2], margins_[3]}));
    form->addRow(ok_cancel(this));
}

PageSetup PageSetupDialog::page() const {
    // Starts from a default PageSetup, not from the one passed to the constructor, so a field
    // added to PageSetup must also be read back here.
    PageSetup p;
    p.widthMm = width_->value();
    p.heightMm = height_->value();
    p.landscape = landscape_->isChecked();
    p.leftMm = margins_[0]->value();
    p.topMm = margins_[1]->value();
    p.rightMm = margins_[2]->value();
    p.bottomMm = margins_[3]->value();
    return p;
}

}  // namespace tl::report
