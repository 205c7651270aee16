/*
 * Checks, stores and deletes opening-stock rows through queries and stored procedures. The refusal
 * check is separate from the writes, which do not call it, so a caller has to ask first.
 */
#include "masterdata/openings/opening_stock_rows.h"

#include "platform/db/procedures.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"

namespace tl::masterdata {

using tl::shell::DM;
using tl::shell::query_value;

QString opening_row_refusal(const QString& dh) {
    // A closed period is tested first, so a row that is both closed and drawn on gets the closed
    // message.
    if (query_value(QStringLiteral("select bit_jz as zhi from jxc_kucun_csh where dh=?"), {dh}) == QLatin1String("1"))
        return kOpeningClosed;
    const QString used = query_value(QStringLiteral("select count(1) as zhi from jxc_kucun where "
                                                    "doc_kind='jxc_kucun_csh' and dh=? and h_sl_c<>0"),
                                     {dh});
    // An empty answer converts to 0 and refuses nothing; a count of 2 gives kOpeningUsed.
    return used.toInt() > 0 ? kOpeningUsed : QString();
}

bool recent_serials_in_order(QWidget* parent) {
    const QString problems =
        tl::shell::check_recent_serials(tl::shell::cur_wid, QStringLiteral("jxc_kucun_csh"),
                                        QStringLiteral("jxc_kucun_csh"), QStringLiteral("jxc_kucun_csh_xlh"));
    if (problems.isEmpty()) return true;
    tl::ui::show_message(problems, tl::ui::kTitleTip, tl::ui::Icon::Error, parent);
    return false;
}

OpeningRowKeys save_opening_row(const QVariantList& args) {
    tl::db::Dataset& result = *DM->adoq_pub;
    result.openProcedure(QStringLiteral("jxc_kucun_csh_save"), args);
    // Both keys are copied out before close(), because adoq_pub is a shared dataset and its row is
    // not kept.
    const OpeningRowKeys keys{result.field("dh").asString(), result.field("orderid").asString()};
    result.close();
    return keys;
}

void delete_opening_row(qint64 autoid) { tl::db::call(*DM->adoc_main, QStringLiteral("jxc_kucun_csh_del"), {autoid}); }

}  // namespace tl::masterdata
