#include "docengine/source_share.h"

namespace tl::docengine {

namespace {

const QString kOpen = QStringLiteral("(M.h_sl-M.old_sl)");
// Something is left while the rest has the sign of the line (a line of -3 of which -1 was
// taken has -2 left).
const QString kSomethingLeft = kOpen + "*M.h_sl>0";

}  // namespace

QString something_outstanding() { return kSomethingLeft; }

QString outstanding_column(const QString& field) {
    const QString value = field == QLatin1String("h_sl") ? kOpen : "M." + field + "*1.0*" + kOpen + "/M.h_sl";
    return "case when " + kSomethingLeft + " then " + value + " else 0 end " + field;
}

}  // namespace tl::docengine
