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
    // What a printed file is named after: the title of the window the report belongs to (the
    // nearest widget holding it that has a title), then what that window prints, its report
    // type or its document's number ("当前库存金额 货品库存汇总", "采购入库 CR202612160001");
    // the title alone where the window prints nothing more or names its own title again
    // (spaces aside). A report held by no window is named after its subject, else its template.
    void setPrintedSubject(const QString& subject) { subject_ = subject; }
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
    QString subject_;
    ReportData data_;
};

}  // namespace tl::report
