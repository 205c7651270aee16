/*
 * Holds one report template in memory and passes each edit through change(), which snapshots the
 * template, runs the edit and announces it only if something really differs. The snapshot is the
 * single undo step, so a second effective edit overwrites the first one's. Band and object
 * arguments are positions in the current lists and are used unchecked, so they must be looked up
 * again after a band or object is added or removed.
 */
#include "platform/report/designer_model.h"
#include "platform/report/template_file.h"

#include <algorithm>

namespace tl::report {

DesignerModel::DesignerModel(ReportTemplate t, QString fileName, QObject* parent)
    : QObject(parent), t_(std::move(t)), file_(std::move(fileName)) {}

void DesignerModel::change(const std::function<void(ReportTemplate&)>& edit) {
    ReportTemplate before = t_;
    edit(t_);
    // An edit that changes nothing leaves the earlier undo step in place and emits no signal.
    if (t_ == before) return;
    undo_ = std::move(before);
    emit changed();
}

int DesignerModel::addBand(BandKind kind, double heightMm) {
    for (int i = 0; i < t_.bands.size(); ++i)
        if (t_.bands[i].kind == kind) return i;
    change([&](ReportTemplate& t) {
        t.bands.append(Band{kind, heightMm, {}});
        // The enum order of BandKind is the print order. Sorting may move the new band away from
        // the end, hence the second search for its index.
        std::stable_sort(t.bands.begin(), t.bands.end(), [](const Band& a, const Band& b) { return a.kind < b.kind; });
    });
    for (int i = 0; i < t_.bands.size(); ++i)
        if (t_.bands[i].kind == kind) return i;
    return -1;
}

void DesignerModel::removeBand(int band) {
    change([&](ReportTemplate& t) { t.bands.removeAt(band); });
}

void DesignerModel::setBandHeight(int band, double heightMm) {
    // A height below 1 mm is raised to it: 0.2 is stored as 1.0.
    change([&](ReportTemplate& t) { t.bands[band].heightMm = std::max(1.0, heightMm); });
}

int DesignerModel::addObject(int band, const ReportObject& o) {
    change([&](ReportTemplate& t) { t.bands[band].objects.append(o); });
    return int(t_.bands[band].objects.size()) - 1;
}

void DesignerModel::removeObject(int band, int object) {
    change([&](ReportTemplate& t) { t.bands[band].objects.removeAt(object); });
}

void DesignerModel::moveObject(int band, int object, const QPointF& topLeftMm) {
    change([&](ReportTemplate& t) { t.bands[band].objects[object].rect.moveTopLeft(topLeftMm); });
}

void DesignerModel::resizeObject(int band, int object, const QSizeF& sizeMm) {
    change([&](ReportTemplate& t) {
        // Negative sides become 0, so a size of (-3, 5) is stored as (0, 5).
        t.bands[band].objects[object].rect.setSize(sizeMm.expandedTo(QSizeF(0, 0)));
    });
}

void DesignerModel::setObject(int band, int object, const ReportObject& o) {
    change([&](ReportTemplate& t) { t.bands[band].objects[object] = o; });
}

void DesignerModel::setPageSetup(const PageSetup& page) {
    change([&](ReportTemplate& t) { t.page = page; });
}

void DesignerModel::undo() {
    if (!undo_) return;
    t_ = std::move(*undo_);
    // Emptied before the signal, so that listeners asking canUndo() already get false.
    undo_.reset();
    emit changed();
}

void DesignerModel::save() const { write_template_file(t_, file_); }

}  // namespace tl::report
