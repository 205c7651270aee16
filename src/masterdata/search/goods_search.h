#pragma once
// The one search over the goods items for windows where the operator types part of a
// goods text (the document lines' typed code, pickers): it finds the text in a goods
// item's code, search code (h_pym), name, model or barcode, in any letter case, and
// answers within a keystroke's time at 100,000 goods on both engines. It stands on
// schema/63_masterdata_goods_search.sql: a trigram index (SQLite FTS5, PostgreSQL pg_trgm
// behind the function zl_hp_search_anywhere), which holds nothing shorter than three
// characters, so a text of one or two characters matches at the start of a column instead
// (case-blind indexes; zl_hp_search_start on PostgreSQL).
#include "platform/db/connection.h"

#include <QVector>

namespace tl::masterdata {

// How many goods one search hands back when the caller does not say.
inline constexpr int kGoodsSearchLimit = 50;

// One statement of the search, as it runs on one engine.
struct GoodsSearchStatement {
    QString sql;
    QVariantList params;
};

// The statement that finds at most `limit` ids of goods whose code, search code, name,
// model or barcode holds `text` (three characters or more) or starts with it (one or
// two), any letter case; wildcard characters in the text match themselves.
GoodsSearchStatement goods_search_statement(tl::db::Engine engine, const QString& text, int limit);

// The ids of those goods for the text without its leading and trailing blanks: the one
// whose code is the text (any case) first, then the others in no set order. None for
// an empty text.
QVector<qint64> search_goods(tl::db::Connection& c, const QString& text, int limit = kGoodsSearchLimit);

// The statement of a goods pop-up: `columns` of the enabled goods that search_goods finds
// for the text, by code, over zl_hp H with its supplier K, base unit J and brand P.
GoodsSearchStatement goods_popup_statement(tl::db::Connection& c, const QString& text, const QString& columns);

}  // namespace tl::masterdata
