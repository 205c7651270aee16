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

#include <map>

namespace tl::docengine {

class LineLookups {
public:
    LineLookups(const DocumentKind& kind, tl::db::Connection& conn) : kind_(kind), conn_(conn) {}

    // Reads at once what the lines of `lines` will be asked.
    void readAhead(const tl::db::Dataset& lines);

    // True when the check's table holds `name` in its name column.
    bool exists(const NameCheck& check, const QString& name);
    GoodsFlags goodsFlags(const QString& code);
    // The rule of `unit` for the item: its unit of that name, else fixed at 1.
    UnitRule unitRule(const QString& code, const QString& unit);
    // True when `unit` is the item's base unit or one of its units with a known relation.
    bool unitKnown(const QString& code, const QString& unit);
    // The ids of the names read so far that name a row, goods codes among them; the
    // header's checks add theirs.
    FoundIds& foundIds() { return ids_; }

private:
    // What was read of one goods code: nothing found leaves it as made.
    struct Goods {
        bool found = false;
        GoodsFlags flags;
        QString baseUnit;
        QHash<QString, UnitRule> units;  // by name
    };

    static bool checksGoodsCode(const NameCheck& check);
    QHash<QString, bool>& namesOf(const NameCheck& check);
    const Goods& goods(const QString& code);  // read when not yet
    void readNames(const QVector<const NameCheck*>& checks, const QVector<QStringList>& names);
    void readGoods(const QStringList& codes);

    const DocumentKind& kind_;
    tl::db::Connection& conn_;
    std::map<QString, QHash<QString, bool>> names_;                // by table and column, then name: exists
    QHash<const NameCheck*, QHash<QString, bool>*> namesOfCheck_;  // each check asked: its entry in names_
    QHash<QString, Goods> goods_;                                  // by code; read codes only
    FoundIds ids_;                                                 // names found only
    // The code asked last and its entry: a line's recalculation and checks ask of its code
    // one after the other. Reading goods moves the entries: it forgets them.
    QString lastCode_;
    const Goods* last_ = nullptr;
};

}  // namespace tl::docengine
