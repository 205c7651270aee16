#pragma once
#include "platform/report/report_template.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QPlainTextEdit;

namespace tl::report {

// Edits one object: its text or expression (a picture's file, a barcode's data), font,
// alignment, frame sides, line width and barcode kind.
class ObjectEditor : public QDialog {
    Q_OBJECT
public:
    explicit ObjectEditor(const ReportObject& o, QWidget* parent = nullptr);
    ReportObject object() const;

private:
    ReportObject o_;
    QPlainTextEdit* text_;
    QFontComboBox* family_;
    QDoubleSpinBox* size_;
    QCheckBox *bold_, *italic_, *underline_;
    QComboBox *hAlign_, *vAlign_, *barcode_;
    QCheckBox* frame_[4];
    QDoubleSpinBox* lineWidth_;
};

// Paper size, orientation and margins.
class PageSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit PageSetupDialog(const PageSetup& p, QWidget* parent = nullptr);
    PageSetup page() const;

private:
    QDoubleSpinBox *width_, *height_, *margins_[4];
    QCheckBox* landscape_;
};

}  // namespace tl::report
