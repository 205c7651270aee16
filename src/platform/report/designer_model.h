#pragma once
#include "platform/report/report_template.h"

#include <QObject>
#include <functional>
#include <optional>

namespace tl::report {

// The template being designed, with every edit the designer offers; each edit can be
// taken back as the last change, and the template is saved to its file.
class DesignerModel : public QObject {
    Q_OBJECT
public:
    DesignerModel(ReportTemplate t, QString fileName, QObject* parent = nullptr);

    const ReportTemplate& reportTemplate() const { return t_; }
    const QString& fileName() const { return file_; }

    // A band of each kind at most: adding a kind that exists returns that band. Bands
    // stay in print order.
    int addBand(BandKind kind, double heightMm);
    void removeBand(int band);
    void setBandHeight(int band, double heightMm);
    int addObject(int band, const ReportObject& o);
    void removeObject(int band, int object);
    void moveObject(int band, int object, const QPointF& topLeftMm);
    void resizeObject(int band, int object, const QSizeF& sizeMm);
    // Text or expression, font, alignment, frame: the object as a whole.
    void setObject(int band, int object, const ReportObject& o);
    void setPageSetup(const PageSetup& page);

    bool canUndo() const { return undo_.has_value(); }
    void undo();
    void save() const;  // TemplateFileError

signals:
    void changed();

private:
    void change(const std::function<void(ReportTemplate&)>& edit);
    ReportTemplate t_;
    QString file_;
    std::optional<ReportTemplate> undo_;
};

}  // namespace tl::report
