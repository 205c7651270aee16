#pragma once
#include "platform/report/data_source.h"

#include <QHash>
#include <QMap>
#include <functional>
#include <memory>
#include <optional>

namespace tl::report {

// What a report is built from: the master data, further datasets by name (their first
// row: a document header), the variables a window supplies (names without regard to
// case) and the window's own answer for other names.
struct ReportData {
    std::shared_ptr<DataSource> master;
    QMap<QString, std::shared_ptr<DataSource>> datasets;  // keys in lower case, in name order
    QHash<QString, QVariant> variables;                     // keys in lower case
    std::function<std::optional<QVariant>(const QString& name)> getValue;
};

}  // namespace tl::report
