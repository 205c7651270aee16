#include "docengine/source_share.h"

namespace tl::docengine {

namespace {

const QString kOpen = QStringLiteral("(M.h_sl-M.old_sl)");
// Something is left while the rest has the sign of the line (a line of -3 of which -1 was
// taken has -2 left) and is more than taking it in the line's unit, to the four places a
// quantity keeps, can leave over: 7 pieces of a box of 12 are taken as 0.5833 box, 6.9996
// pieces, and the line is done.
const QString kSomethingLeft = kOpen + "*M.h_sl>0 and abs" + kOpen + ">=0.00005*abs(M.jy_h_bv)";

}  // namespace

QString something_outstanding() { return "(" + kSomethingLeft + ")"; }

// A share is rounded to the four places every line quantity and amount keeps: the save
// refuses a quantity finer than that.
QString outstanding_column(const QString& field) {
    const QString value = field == QLatin1String("h_sl") ? kOpen : "round(M." + field + "*1.0*" + kOpen + "/M.h_sl, 4)";
    return "case when " + kSomethingLeft + " then " + value + " else 0 end " + field;
}

}  // namespace tl::docengine
