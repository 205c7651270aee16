/*
 * Builds the SQL texts that limit a window to what the signed-in outlet reaches. Both functions
 * pass the outlet's key or code through digits() before joining it into the text.
 */
#include "shell/admin/outlet_scope.h"

#include "shell/sign_in_context.h"

#include <QRegularExpression>
#include <stdexcept>

namespace tl::shell {

namespace {

// An empty value is refused too; an empty code would otherwise turn the pattern into '%', which
// matches every outlet.
const QString& digits(const QString& value, const char* what) {
    static const QRegularExpression allDigits(QStringLiteral("^[0-9]+$"));
    if (!allDigits.match(value).hasMatch())
        throw std::logic_error(std::string(what) + " of the signed-in outlet is not a number: " + value.toStdString());
    return value;
}

}  // namespace

QString outlet_warehouse_sql() {
    const QString wid = digits(cur_wid, "the key");
    return "select c.autoid, c.name, c.name as zhi from zl_ck c where c.bit_en=1"
           " and (exists (select 1 from zl_wdck wc where wc.wid=" + wid + " and wc.ckid=c.autoid)"
           " or not exists (select 1 from zl_wdck wc where wc.wid=" + wid + "))"
           " order by c.autoid";
}

QString visible_outlets_sql() {
    return "select autoid from csys_wd where code like '" + digits(cur_wcode, "the code") + "%'";
}

}  // namespace tl::shell
