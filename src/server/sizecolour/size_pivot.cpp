/*
 * Turns quantities by size into a result table with one column per size. goods_axes reads an
 * item's colours and sizes; the sizes seed a SizePivot, row and add fill it, and addResultTo
 * writes it out. Columns and rows are numbered as first seen, so the seeding fixes the leading
 * order.
 */
#include "server/sizecolour/size_pivot.h"

#include "platform/db/value_text.h"

namespace tl::server::sizecolour {

namespace {

// The statement must take the group as its one marker and select id, then name. A null group gives
// no members without a query.
QVector<Member> members(tl::db::Connection& c, const QString& sql, const QVariant& group) {
    QVector<Member> found;
    if (group.isNull()) return found;
    for (const QVariantList& r : c.select(sql, {group}).rows) found.append({tl::db::valueInt(r[0]), r[1].toString()});
    return found;
}

// The separator keeps ("1", "23") and ("12", "3") apart. Values with equal text name the same row.
QString key_of(const QVariantList& lead) {
    QStringList parts;
    for (const QVariant& v : lead) parts << tl::db::valueText(v);
    return parts.join(QChar(0x1f));
}

}  // namespace

std::optional<GoodsAxes> goods_axes(tl::db::Connection& c, const QString& hCode) {
    const tl::db::ResultSet goods =
        c.select(QStringLiteral("select autoid, zucoid, zucmid from zl_hp where h_code = ?"), {hCode});
    // An unknown code gives nullopt; a known item without groups gives empty axes.
    if (goods.rows.isEmpty()) return std::nullopt;
    const QVariantList& g = goods.rows[0];
    GoodsAxes axes;
    axes.hid = tl::db::valueInt(g[0]);
    axes.colours =
        members(c,
                QStringLiteral("select C.autoid, C.name from zl_colorzu G join zl_color C on C.autoid = G.colorid "
                               "where G.zuid = ? order by C.code"),
                g[1]);
    axes.sizes =
        members(c,
                QStringLiteral("select M.autoid, M.name from zl_chimazu G join zl_chima M on M.autoid = G.chimaid "
                               "where G.zuid = ? order by M.code"),
                g[2]);
    return axes;
}

SizePivot::SizePivot(QStringList leadColumns, const QVector<Member>& sizes) : lead_(std::move(leadColumns)) {
    for (const Member& size : sizes) sizeColumn(size);
}

// Found by id, so two sizes sharing a name keep separate columns.
int SizePivot::sizeColumn(const Member& size) {
    if (const auto it = sizeIndex_.constFind(size.id); it != sizeIndex_.cend()) return *it;
    sizes_.append(size);
    return sizeIndex_[size.id] = int(sizes_.size()) - 1;
}

int SizePivot::row(const QVariantList& lead) {
    const QString key = key_of(lead);
    if (const auto it = rowIndex_.constFind(key); it != rowIndex_.cend()) return *it;
    leads_.append(lead);
    // Grows together with leads_: one row index serves both.
    quantities_.append(QHash<int, double>());
    return rowIndex_[key] = int(leads_.size()) - 1;
}

void SizePivot::add(const QVariantList& lead, const Member& size, double quantity) {
    const int r = row(lead);
    // Quantities add up: 3 and then 2 for one row and size give 5.
    quantities_[r][sizeColumn(size)] += quantity;
}

void SizePivot::addResultTo(tl::db::ProcContext& p) const {
    QStringList columns = lead_;
    for (const Member& size : sizes_) columns << size.name;
    tl::db::ResultSet& result = p.addResult(columns);
    for (int r = 0; r < leads_.size(); ++r) {
        QVariantList row = leads_[r];
        for (int s = 0; s < sizes_.size(); ++s) {
            const auto it = quantities_[r].constFind(s);
            // A stored 0 stays 0; only a place never added to becomes null.
            row << (it == quantities_[r].cend() ? QVariant(QMetaType(QMetaType::Double)) : QVariant(*it));
        }
        result.rows.append(row);
    }
}

}  // namespace tl::server::sizecolour
