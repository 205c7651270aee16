#pragma once
// The one search over the goods items for windows where the operator types part of a
// goods text (the document lines' typed code, pickers): it finds the text anywhere in a
// goods item's code, search code (h_pym), name, model or barcode, in any letter case, at
// any length, and answers within a keystroke's time at 100,000 goods on both engines.
// It stands on two indexes: a text of three characters or more on the trigram index
// (schema/63_masterdata_goods_search.sql: SQLite FTS5, PostgreSQL pg_trgm behind the
// function zl_hp_search_anywhere), a shorter one on the table of every one- and
// two-character piece of those columns (schema/90_masterdata_goods_search_grams.sql).
// The enabled goods come first, so disabled ones never push them out of a pop-up.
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

// The statement that finds the goods (autoid, bit_en) whose code is `text`, any letter case.
GoodsSearchStatement goods_code_statement(tl::db::Engine engine, const QString& text);

// The statement that finds at most `limit` ids of the goods with bit_en = `enabled` whose
// code, search code, name, model or barcode holds `text`, any letter case; wildcard
// characters in the text match themselves.
GoodsSearchStatement goods_search_statement(tl::db::Engine engine, const QString& text, int enabled, int limit);

// The ids of those goods for the text without its leading and trailing blanks: the
// enabled goods, the one whose code is the text first, then the disabled goods, the
// same way; in no set order otherwise. None for an empty text.
QVector<qint64> search_goods(tl::db::Connection& c, const QString& text, int limit = kGoodsSearchLimit);

// How many enabled goods the search finds for the text, counted up to `upTo`: whether a
// typed text names one item or several. An empty text finds every enabled item.
int count_enabled_goods(tl::db::Connection& c, const QString& text, int upTo);

// The statement of a goods pop-up: `columns` of the enabled goods that search_goods finds
// for the text, by code, over zl_hp H with its supplier K, base unit J and brand P; for
// a blank text, the first kGoodsSearchLimit enabled goods by code.
GoodsSearchStatement goods_popup_statement(tl::db::Connection& c, const QString& text, const QString& columns);

}  // namespace tl::masterdata
