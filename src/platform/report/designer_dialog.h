#pragma once
#include "platform/report/designer_model.h"
#include "platform/report/report_data.h"

#include <QDialog>

class QListWidget;

namespace tl::report {

class DesignerCanvas;

// The end-user designer, opened modally on a report's template: insert tools for text,
// line, frame, picture and barcode, bands of every kind, object and page set-up editors,
// the field list of the datasets handed over (a double click puts "[field]" into the
// selected text or a new one), undo of the last change, and save to the template's file.
class DesignerDialog : public QDialog {
    Q_OBJECT
public:
    DesignerDialog(const ReportTemplate& t, const QString& fileName, const ReportData& data, QWidget* parent = nullptr);

    DesignerModel& model() { return model_; }
    DesignerCanvas* canvas() const { return canvas_; }
    bool saved() const { return saved_; }
    // Puts the field into the selected text object, or into a new one on the master band.
    void insertField(const QString& field);
    bool save();  // writes the file; false (with a message) when it cannot be written

private:
    void buildToolBar();
    void buildFieldList(const ReportData& data);
    void editObject(int band, int object);
    void editBand(int band);

    DesignerModel model_;
    DesignerCanvas* canvas_ = nullptr;
    QListWidget* fields_ = nullptr;
    bool saved_ = false;
};

}  // namespace tl::report
