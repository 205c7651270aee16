#pragma once
// S/N and size-colour stock: an approved document's S/N rows and size-colour cells posted
// as signed movements (jxc_kucun_xlh, jxc_kucun_cc), which the views vjxc_xlh_kucun_zhu
// and vjcc_jxc_kucun_mx add up.
#include "platform/db/connection.h"
#include "server/stock/stock_side.h"

namespace tl::server::stock {

// One document's detail tables: its kind's key, its lines table, S/N table and
// size-colour table, and its number; the side its lines' stock is at and the lines posted.
struct DocumentDetails {
    QString kind;
    QString lines;
    QString serials;
    QString cells;
    QString dh;
    StockSide side;
    LinePortion portion = LinePortion::Whole;
};

// Posts every S/N row with a serial number of the document's posted lines at their goods
// item and side. The document's S/N goods items are locked first, so that two clients
// posting one S/N take turns and the second sees what the first booked.
void post_serials(tl::db::Connection& c, const DocumentDetails& doc, int sign);

// Posts every non-zero cell of the document's posted lines at their goods item and side.
void post_cells(tl::db::Connection& c, const DocumentDetails& doc, int sign);

// Posts every S/N row with a serial number and every non-zero cell of the document's
// posted lines at their goods item and side: `sign` 1 where stock comes in, -1 where it
// goes out.
void post_serials_and_cells(tl::db::Connection& c, const DocumentDetails& doc, int sign);

// Refuses an issuing document whose posted S/N rows left a serial number below nothing
// at its goods item, warehouse and attribute (not in stock, or issued twice):
// "S/N库存数量不足或s/n不对:" and "【<dh>-><goods code>】" for each such goods item.
void refuse_serials_not_in_stock(tl::db::Connection& c, const QString& kind, const QString& dh);

// Refuses a document whose S/N rows brought a serial number into stock that was there
// already for its goods item, at any warehouse (received twice):
// "S/N已在库存中，不能重复入库:" and "【<dh>-><goods code>:<S/N>】" for each.
void refuse_serials_in_stock_twice(tl::db::Connection& c, const QString& kind, const QString& dh);

// Removes what post_cells posted for the document.
void undo_cells(tl::db::Connection& c, const QString& kind, const QString& dh);

// Removes what post_serials_and_cells posted for the document.
void undo_serials_and_cells(tl::db::Connection& c, const QString& kind, const QString& dh);

}  // namespace tl::server::stock
