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
    QVector<const NameCheck*> checks;
    QVector<QStringList> names;
    for (const NameCheck& check : kind_.lineChecks) {
        if (check.table.isEmpty() || checksGoodsCode(check)) continue;
        checks << &check;
        names << distinct_texts(lines, check.key);
    }
    readNames(checks, names);
}

// The check that the line's goods code is a goods item's: the goods' read answers it.
bool LineLookups::checksGoodsCode(const NameCheck& check) {
    return check.key == kCode && check.table == QLatin1String("zl_hp") && check.nameColumn == kCode &&
           check.condition.isEmpty();
}

bool LineLookups::exists(const NameCheck& check, const QString& name) {
    if (check.table.isEmpty()) return !name.isEmpty();
    if (checksGoodsCode(check)) return goods(name).found;
    const QHash<QString, bool>& known = namesOf(check);
    if (const auto found = known.constFind(name); found != known.cend()) return *found;
    readNames({&check}, {{name}});
    return known.value(name);
}

GoodsFlags LineLookups::goodsFlags(const QString& code) { return goods(code).flags; }

const LineLookups::Goods& LineLookups::goods(const QString& code) {
    if (last_ && code == lastCode_) return *last_;
    auto found = goods_.constFind(code);
    if (found == goods_.cend()) {
        readGoods({code});
        found = goods_.constFind(code);
    }
    lastCode_ = code;
    last_ = &*found;
    return *last_;
}

UnitRule LineLookups::unitRule(const QString& code, const QString& unit) {
    return goods(code).units.value(unit, UnitRule{});
}

bool LineLookups::unitKnown(const QString& code, const QString& unit) {
    const Goods& item = goods(code);
    if (const auto found = item.units.constFind(unit); found != item.units.cend())
        return found->relation != UnitRelation::Other;
    return !unit.isEmpty() && unit == item.baseUnit;
}

// Checks of the same table, name column and condition share what was read; each check
// finds its entry once, not per line.
QHash<QString, bool>& LineLookups::namesOf(const NameCheck& check) {
    QHash<QString, bool>*& known = namesOfCheck_[&check];
    if (!known) known = &names_[check.table + '.' + check.nameColumn + ' ' + check.condition];
    return *known;
}

// The names of each check, all checks in one read; a check without a condition reads the
// ids too. Names that lines look up are unique in their tables: a name has one row.
void LineLookups::readNames(const QVector<const NameCheck*>& checks, const QVector<QStringList>& names) {
    QVector<sql::NamesSelect> selects;
    for (qsizetype at = 0; at < checks.size(); ++at) {
        const NameCheck& check = *checks[at];
        QHash<QString, bool>& known = namesOf(check);
        for (const QString& name : names[at]) known.insert(name, false);
        const bool withIds = check.condition.isEmpty();
        selects.append({"select cast(" + check.nameColumn + " as text), " + (withIds ? "autoid" : "0") + " from " +
                            check.table + " where " + check.nameColumn,
                        names[at], withIds ? QString() : " and " + check.condition});
    }
    for (const QVariantList& row : sql::rows_for_names_of(conn_, selects)) {
        const NameCheck& check = *checks[tl::db::valueInt(row[0])];
        const QString name = tl::db::valueText(row[1]);
        namesOf(check).insert(name, true);
        if (check.condition.isEmpty())
            ids_[found_ids_key(check.table, check.nameColumn)].insert(name, tl::db::valueInt(row[2]));
    }
}

// The flags, id and every unit of the goods items of `codes`, in one statement: a row for
// each unit of an item (the item's own columns repeated), one with no unit for an item
// without. An item has one row of a unit (units and an item's units are unique by name),
// so the rows come unsorted, which spares the server a sort of every line's row.
void LineLookups::readGoods(const QStringList& codes) {
    last_ = nullptr;
    goods_.reserve(goods_.size() + codes.size());
    for (const QString& code : codes) goods_.insert(code, {});
    QHash<QString, qint64>& ids = ids_[found_ids_key(QStringLiteral("zl_hp"), kCode)];
    ids.reserve(ids.size() + codes.size());
    for (const QVariantList& r : sql::rows_for_names(
             conn_,
             "select H.h_code, H.bit_cc, H.bit_ph, J.name, H.autoid, U.name, HJ.bv, HJ.kind, H.bit_xlh from zl_hp H"
             " left join zl_h_jldw J on J.autoid=H.h_Jid"
             " left join (zl_hp_hj HJ join zl_h_jldw U on U.autoid=HJ.hjid) on HJ.hid=H.autoid where H.h_code",
             codes)) {
        const QString code = tl::db::valueText(r[0]);
        Goods& item = goods_[code];
        if (!item.found) {
            item = {true,
                    {tl::db::valueBool(r[1]), tl::db::valueBool(r[2]), tl::db::valueBool(r[8])},
                    tl::db::valueText(r[3]),
                    {}};
            ids.insert(code, tl::db::valueInt(r[4]));
        }
        if (!r[5].isNull())
            item.units.insert(tl::db::valueText(r[5]),
                              {unit_relation_from_text(tl::db::valueText(r[7])),
                               tl::db::DecimalDigits::ofValue(r[6]).value_or(tl::db::DecimalDigits{})});
    }
}

}  // namespace tl::docengine
