#include "docengine/line_lookups.h"

#include "docengine/document_model_sql.h"
#include "docengine/line_fields.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"

#include <QSet>

namespace tl::docengine {

namespace {

const QString kCode = QStringLiteral("h_code");
const QString kUnit = QStringLiteral("jy_h_jldw");

// The distinct texts of `field` on every row, none when the lines have no such field.
QStringList distinct_texts(const tl::db::Dataset& lines, const QString& field) {
    const int column = lines.fieldIndex(field);
    if (column < 0) return {};
    QSet<QString> texts;
    texts.reserve(lines.recordCount());
    for (int row = 0; row < lines.recordCount(); ++row) texts << line_text(lines.rowValues(row)[column]);
    return {texts.cbegin(), texts.cend()};
}

}  // namespace

void LineLookups::readAhead(const tl::db::Dataset& lines) {
    readGoods(distinct_texts(lines, kCode));
    for (const NameCheck& check : kind_.lineChecks)
        if (!check.table.isEmpty() && !checksGoodsCode(check)) readNames(check, distinct_texts(lines, check.key));
}

// The check that the line's goods code is a goods item's: the goods' read answers it.
bool LineLookups::checksGoodsCode(const NameCheck& check) {
    return check.key == kCode && check.table == QLatin1String("zl_hp") && check.nameColumn == kCode &&
           check.condition.isEmpty();
}

bool LineLookups::exists(const NameCheck& check, const QString& name) {
    if (check.table.isEmpty()) return !name.isEmpty();
    const QHash<QString, bool>& known = names_[namesKey(check)];
    if (const auto found = known.constFind(name); found != known.cend()) return *found;
    if (checksGoodsCode(check)) readGoods({name});
    else readNames(check, {name});
    return names_[namesKey(check)].value(name);
}

GoodsFlags LineLookups::goodsFlags(const QString& code) {
    if (const auto found = flags_.constFind(code); found != flags_.cend()) return *found;
    readGoods({code});
    return flags_.value(code);
}

const QHash<QString, UnitRule>& LineLookups::unitsOf(const QString& code) {
    if (const auto found = units_.constFind(code); found != units_.cend()) return *found;
    readGoods({code});
    return *units_.constFind(code);
}

UnitRule LineLookups::unitRule(const QString& code, const QString& unit) {
    return unitsOf(code).value(unit, UnitRule{UnitRelation::Fixed, 1});
}

bool LineLookups::unitKnown(const QString& code, const QString& unit) {
    const QHash<QString, UnitRule>& units = unitsOf(code);
    if (const auto found = units.constFind(unit); found != units.cend()) return found->relation != UnitRelation::Other;
    return !unit.isEmpty() && unit == baseUnits_.value(code);
}

// Checks of the same table, name column and condition share what was read; the key is
// built once per check, not per line.
const QString& LineLookups::namesKey(const NameCheck& check) {
    auto key = namesKeys_.find(&check);
    if (key == namesKeys_.end())
        key = namesKeys_.insert(&check, check.table + '.' + check.nameColumn + ' ' + check.condition);
    return *key;
}

// A check without a condition reads the ids too, the first row of a name winning as a
// look-up of one name takes it.
void LineLookups::readNames(const NameCheck& check, const QStringList& names) {
    QHash<QString, bool>& known = names_[namesKey(check)];
    for (const QString& name : names) known.insert(name, false);
    if (!check.condition.isEmpty()) {
        const QString select = "select " + check.nameColumn + " from " + check.table + " where " + check.nameColumn;
        for (const QVariantList& row : sql::rows_for_names(conn_, select, names, " and " + check.condition))
            known.insert(tl::db::valueText(row[0]), true);
        return;
    }
    QHash<QString, qint64>& ids = ids_[found_ids_key(check.table, check.nameColumn)];
    const QString select =
        "select " + check.nameColumn + ", autoid from " + check.table + " where " + check.nameColumn;
    for (const QVariantList& row : sql::rows_for_names(conn_, select, names, " order by autoid desc")) {
        const QString name = tl::db::valueText(row[0]);
        known.insert(name, true);
        ids.insert(name, tl::db::valueInt(row[1]));
    }
}

// The flags, id and every unit of the goods items of `codes`, in one statement: a row for
// each unit of an item (the item's own columns repeated), one with no unit for an item
// without; a unit's first row wins, as a look-up of one unit takes it.
void LineLookups::readGoods(const QStringList& codes) {
    for (const QString& code : codes) {
        flags_.insert(code, {});
        units_.insert(code, {});
    }
    QSet<QString> found;
    QHash<QString, qint64>& ids = ids_[found_ids_key(QStringLiteral("zl_hp"), kCode)];
    for (const QVariantList& r : sql::rows_for_names(
             conn_,
             "select H.h_code, H.bit_cc, H.bit_ph, J.name, H.autoid, U.name, HJ.bv, HJ.kind, H.bit_xlh from zl_hp H"
             " left join zl_h_jldw J on J.autoid=H.h_Jid"
             " left join (zl_hp_hj HJ join zl_h_jldw U on U.autoid=HJ.hjid) on HJ.hid=H.autoid where H.h_code",
             codes, " order by HJ.autoid desc")) {
        const QString code = tl::db::valueText(r[0]);
        if (!found.contains(code)) {
            flags_.insert(code, {tl::db::valueBool(r[1]), tl::db::valueBool(r[2]), tl::db::valueBool(r[8])});
            baseUnits_.insert(code, tl::db::valueText(r[3]));
            ids.insert(code, tl::db::valueInt(r[4]));
            found << code;
        }
        if (!r[5].isNull())
            units_[code].insert(tl::db::valueText(r[5]),
                                {unit_relation_from_text(tl::db::valueText(r[7])), tl::db::valueDouble(r[6])});
    }
    for (const NameCheck& check : kind_.lineChecks) {
        if (!checksGoodsCode(check)) continue;
        QHash<QString, bool>& known = names_[namesKey(check)];
        for (const QString& code : codes) known.insert(code, found.contains(code));
    }
}

}  // namespace tl::docengine
