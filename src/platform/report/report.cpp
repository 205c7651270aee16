/*
 * Gathers a template and the data for it, which prepare() hands to build_report. Dataset and
 * variable names are stored in lower case, the form in which the builder looks them up.
 */
#include "platform/report/report.h"
#include "platform/report/report_builder.h"
#include "platform/report/template_file.h"

#include <QFileInfo>

namespace tl::report {

Report::Report(QObject* parent) : QObject(parent) {}

// template_ and file_ change only after a successful read, so a missing file or a throw leaves
// both as they were.
bool Report::loadFromFile(const QString& path) {
    std::optional<ReportTemplate> t = read_template_file(path);
    if (!t) return false;
    template_ = std::move(*t);
    file_ = path;
    return true;
}

void Report::setMasterData(std::shared_ptr<DataSource> src, const QString& name) {
    // The earlier master's entry is found by its pointer, so it must go before master is replaced;
    // otherwise its fields would stay reachable under the old name.
    data_.datasets.remove(data_.datasets.key(data_.master));
    data_.master = src;
    data_.datasets.insert(name.toLower(), std::move(src));
}

void Report::addDataset(const QString& name, std::shared_ptr<DataSource> src) {
    data_.datasets.insert(name.toLower(), std::move(src));
}

void Report::setVariable(const QString& name, const QVariant& value) { data_.variables.insert(name.toLower(), value); }

void Report::setValueProvider(std::function<std::optional<QVariant>(const QString&)> fn) {
    data_.getValue = std::move(fn);
}

PreparedReport Report::prepare() const { return build_report(template_, data_); }

}  // namespace tl::report
