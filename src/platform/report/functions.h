#pragma once
#include <QString>
#include <QVariant>
#include <functional>

namespace tl::report {

// User functions that templates may call, registered once by the program (for example
// "SmallTOBig", the amount in capital numerals); names are matched without regard to
// case. Arguments arrive evaluated.
using ReportFunction = std::function<QVariant(const QVariantList& args)>;

void register_function(const QString& name, ReportFunction fn);
void unregister_function(const QString& name);
const ReportFunction* find_function(const QString& name);

}  // namespace tl::report
