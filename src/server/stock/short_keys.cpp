#include "server/stock/short_keys.h"

#include "platform/db/value_text.h"
#include "server/stock/ledger.h"
#include "server/table_names.h"

#include <cmath>

namespace tl::server::stock {

namespace {

// Quantities are kept to four decimals: a key short at all is short by a ten-thousandth.
constexpr double kShortBy = 5e-5;

QString kept(double quantity) { return tl::db::numberText(std::round(quantity * 1e4) / 1e4 + 0.0); }

}  // namespace

bool KeyDemand::addLine(qint64 hid, qint64 ckid, qint64 hkid, double quantity, double beyond) {
    const auto [key, added] = keys_.try_emplace({hid, ckid, hkid});
    if (added) key->second.held = -beyond;
    key->second.asked += quantity;
    last_ = &key->second;
    return added;
}

void KeyDemand::addBatch(double held) { last_->held += held; }

// The names are read only for a document found short: every line of its accounted goods, of
// which those of the short keys are listed.
void KeyDemand::refuseShortKeys(tl::db::Connection& c, const DocumentLines& doc) const {
    std::map<KeyIds, double> shortKeys;  // what each holds
    for (const auto& [ids, key] : keys_)
        if (key.asked - key.held > kShortBy) shortKeys.emplace(ids, key.held);
    if (shortKeys.empty()) return;
    const QString warehouse = "M." + checked_identifier(doc.side.warehouse);
    const QString attribute = "M." + checked_identifier(doc.side.attribute);
    const tl::db::ResultSet lines =
        c.select("select M.hid, " + warehouse + ", " + attribute + ", H.h_code, H.h_name, HK.name, C.name from " +
                     checked_identifier(doc.table) +
                     " M join zl_hp H on H.autoid = M.hid join zl_hk HK on HK.autoid = " + attribute +
                     " join zl_ck C on C.autoid = " + warehouse + " where M.dh = ?" + portion_condition(doc.portion) +
                     " and H.bit_sell <> 1 order by M.autoid",
                 {doc.dh});
    QStringList listed;
    const QVariantList* first = nullptr;  // a line of the first short key in the order of the draw
    KeyIds firstIds;
    for (const QVariantList& line : lines.rows) {
        const KeyIds ids{tl::db::valueInt(line[0]), tl::db::valueInt(line[1]), tl::db::valueInt(line[2])};
        const auto found = shortKeys.find(ids);
        if (found == shortKeys.end()) continue;
        listed << tl::db::valueText(line[3]) + '>' + tl::db::valueText(line[5]) + '>' + tl::db::valueText(line[6]) +
                      '>' + kept(found->second) + QStringLiteral("库存不够。   ");
        if (!first || ids < firstIds) {
            first = &line;
            firstIds = ids;
        }
    }
    if (first)
        throw StockShortage((*first)[3].toString() + (*first)[4].toString() + QStringLiteral("库存不够。"), listed);
}

}  // namespace tl::server::stock
