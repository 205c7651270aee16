#pragma once
#include "platform/report/prepared_report.h"
#include "platform/report/report_data.h"

#include <QObject>

class QWidget;

namespace tl::db {
class Dataset;
}

namespace tl::report {

// The report component a window keeps (`frReport1`): a template loaded from its file,
// the data it is handed, and print, preview and design.
class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QObject* parent = nullptr);

    // Loads a template file. A file that does not exist changes nothing (the report keeps
    // what it held) and returns false; a file that is not a template raises
    // TemplateFileError.
    bool loadFromFile(const QString& path);
    QString fileName() const { return file_; }
    // The file the designer saves to, for a report whose own file does not exist yet.
    void setFileName(const QString& path) { file_ = path; }
    const ReportTemplate& reportTemplate() const { return template_; }
    void setReportTemplate(const ReportTemplate& t) { template_ = t; }

    // The master data (`frDBDataSet1`): one master band per row; its fields are also
    // reachable as "<name>.<field>".
    void setMasterData(std::shared_ptr<DataSource> src, const QString& name = QStringLiteral("frDBDataSet1"));
    void setMasterDataset(tl::db::Dataset* ds, const QString& name = QStringLiteral("frDBDataSet1"));
    // A further dataset whose first row the bands can show (a document header).
    void addDataset(const QString& name, std::shared_ptr<DataSource> src);
    const ReportData& data() const { return data_; }

    // Variables supplied by the window, matched without regard to case.
    void setVariable(const QString& name, const QVariant& value);
    // The window's answer for names that are neither fields nor variables.
    void setValueProvider(std::function<std::optional<QVariant>(const QString&)> fn);

    PreparedReport prepare() const;
    // What a printed file is named after: the name set (a document's caption and number),
    // else the template's file name.
    void setOutputName(const QString& name) { outputName_ = name; }
    QString outputName() const;
    // All pages to the current printer without a dialog (or to a PDF file named after
    // outputName(), see print_to_current_printer); returns that file's path when one was written.
    QString print() const;
    void showPreview(QWidget* parent = nullptr) const;
    // Opens the designer modally on the template; saving there writes fileName() and the
    // report holds the saved template.
    void design(QWidget* parent = nullptr);

private:
    ReportTemplate template_;
    QString file_;
    QString outputName_;
    ReportData data_;
};

}  // namespace tl::report
