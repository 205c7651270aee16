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
    // Each S/N row and cell carries its own direction (the count's): a row's sl -1 is an
    // S/N missing, a negative cell a loss; `sign` then only multiplies it.
    bool signedRows = false;
};

// Posts every S/N row with a serial number of the document's posted lines at their goods
// item and side. The document's S/N goods items are locked first, so that two clients
// posting one S/N take turns and the second sees what the first booked. Only lines of
// goods kept by S/N count: rows a line kept from goods it named before are none of its own.
void post_serials(tl::db::Connection& c, const DocumentDetails& doc, int sign);

// Posts every non-zero cell of the document's posted lines at their goods item and side;
// only lines of goods kept by size and colour count, as for the S/N rows.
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

// Refuses a document whose posted cells left a colour and size below nothing at its goods
// item, warehouse and attribute: "颜色尺码库存不够，不能审核：" and, for each such cell,
// "“<code><name>”<colour><size>库存<before>，出库<taken>；". Goods whose stock is not
// accounted (zl_hp.bit_sell = 1) may go below, as their stock does. The caller holds the
// goods items' locks, which the stock posting took: clients taking the last of a cell
// take turns, and the second sees that it is gone.
void refuse_cells_below_stock(tl::db::Connection& c, const QString& kind, const QString& dh);

// Refuses, with `refusal`, to take back what the document brought into stock while an S/N
// number or a cell it brought has left since (another document took it from there, though
// not from the document's own batches): taking it back would leave it below nothing.
void refuse_undo_of_what_left(tl::db::Connection& c, const QString& kind, const QString& dh, const QString& refusal);

// Refuses, with "S/N已重新入库，不能反审核:" and "【<dh>-><goods code>:<S/N>】" for each, to take
// back an issue of an S/N number that has come into stock again since (bought back, or
// returned without naming this document): giving it back would hold it twice.
void refuse_undo_of_serials_back_in_stock(tl::db::Connection& c, const QString& kind, const QString& dh);

// Refuses a change to the S/N rows of the lines `dh` of `lines` (rows stocked as saved, the
// opening stock's) that left an S/N number of their goods item below nothing at a line's
// warehouse and attribute: one another document has taken since was changed away.
void refuse_serials_changed_away(tl::db::Connection& c, const QString& lines, const QString& dh);

// The same for their cells: "颜色尺码已被其他单据出库，不能修改：" and, for each such cell,
// "“<code><name>”<colour><size>库存<left>；".
void refuse_cells_changed_away(tl::db::Connection& c, const QString& lines, const QString& dh);

// Removes what post_cells posted for the document.
void undo_cells(tl::db::Connection& c, const QString& kind, const QString& dh);

// Removes what post_serials_and_cells posted for the document.
void undo_serials_and_cells(tl::db::Connection& c, const QString& kind, const QString& dh);

}  // namespace tl::server::stock
