#include "server/masterdata/tax_rates.h"

#include "platform/db/connection.h"
#include "platform/db/value_text.h"

namespace tl::server {

namespace {

const QStringList kStoredColumns{"t_name", "bit_ru", "bit_moren", "bit_en", "kmid", "wid"};

// Documents compute tax as amount × rate, so the rate is a fraction: 13 typed for 13 %
// would tax a hundredfold.
QVariant checked_rate(tl::db::ProcContext& p) {
    const QString typed = p.text("t_lv");
    const std::optional<double> rate = tl::db::textDouble(typed);
    if (!rate || typed.isEmpty()) p.fail(QStringLiteral("税率必须是数字！"));
    if (*rate < 0 || *rate >= 1) p.fail(QStringLiteral("税率请录入0到1之间的小数，如13%录入0.13！"));
    // judged and kept on the digits typed
    const tl::db::ColumnType* kept = p.conn.columnType(QStringLiteral("zl_tv"), QStringLiteral("t_lv"));
    return kept ? tl::db::fitToColumn(typed, *kept, QStringLiteral("t_lv"), tl::db::ExtraDecimals::Refuse)
                : QVariant(*rate);
}

// Stores the rate `autoid` (0: a new one) and gives back its autoid.
void zl_tv_save(tl::db::ProcContext& p) {
    QVariantList values{checked_rate(p)};
    for (const QString& column : kStoredColumns) values << p.arg(column);
    qint64 autoid = p.integer("autoid");
    if (autoid != 0) {
        if (p.conn.execCount("update zl_tv set t_lv=?," + kStoredColumns.join("=?,") + "=? where autoid=?",
                             values + QVariantList{autoid}) == 0)
            p.fail(QStringLiteral("保存失败！"));  // the row went meanwhile
    } else {
        autoid = p.conn
                     .scalar("insert into zl_tv (t_lv," + kStoredColumns.join(',') + ") values (?" +
                                 QStringLiteral(",?").repeated(kStoredColumns.size()) + ") returning autoid",
                             values)
                     .toLongLong();
    }
    p.addResult({QStringLiteral("autoid")}).rows.append(QVariantList{autoid});
}

}  // namespace

void register_tax_rates(tl::db::ProcRegistry& r) {
    tl::db::ProcDef def{"zl_tv_save", {{"autoid"}, {"t_lv"}}, zl_tv_save};
    for (const QString& column : kStoredColumns) def.params.append({column, false, "zl_tv." + column});
    r.add(def);
}

}  // namespace tl::server
