#pragma once
// What the checks and the recalculation of document lines ask the database about the names
// on a line: whether its goods code, unit, attribute and warehouses exist, its goods item's
// flags and the rule of its unit. A save reads them for all its lines at once, one
// statement per column of names rather than one per line (the goods' flags and units in
// one), with the ids of the names found, which the save then sends; a name that reading
// did not cover (a formula changed it) is read when it is asked, so every answer is the
// one a look-up of that line alone gives.
#include "docengine/document_model.h"

#include <QHash>

namespace tl::docengine {

class LineLookups {
public:
    LineLookups(const DocumentKind& kind, tl::db::Connection& conn) : kind_(kind), conn_(conn) {}

    // Reads at once what the lines of `lines` will be asked.
    void readAhead(const tl::db::Dataset& lines);

    // True when the check's table holds `name` in its name column.
    bool exists(const NameCheck& check, const QString& name);
    GoodsFlags goodsFlags(const QString& code);
    // The rule of `unit` for the item: its first stored unit of that name, else fixed at 1.
    UnitRule unitRule(const QString& code, const QString& unit);
    // True when `unit` is the item's base unit or one of its units with a known relation.
    bool unitKnown(const QString& code, const QString& unit);
    // The ids of the names read so far that name a row, goods codes among them; the
    // header's checks add theirs.
    FoundIds& foundIds() { return ids_; }

private:
    static bool checksGoodsCode(const NameCheck& check);
    const QString& namesKey(const NameCheck& check);
    const QHash<QString, UnitRule>& unitsOf(const QString& code);  // read when not yet
    void readNames(const NameCheck& check, const QStringList& names);
    void readGoods(const QStringList& codes);

    const DocumentKind& kind_;
    tl::db::Connection& conn_;
    QHash<const NameCheck*, QString> namesKeys_;      // the key in names_ of each check asked
    QHash<QString, QHash<QString, bool>> names_;      // by table and column, then name: exists
    QHash<QString, GoodsFlags> flags_;                // by code; read codes only
    QHash<QString, QString> baseUnits_;               // by code; read codes only
    FoundIds ids_;                                    // names found only
    QHash<QString, QHash<QString, UnitRule>> units_;  // by code (read codes only), then unit
};

}  // namespace tl::docengine
