#pragma once
// The stock ledger: batches (jxc_kucun) that receiving lines create and issuing lines
// consume, first in first out, with every consumption recorded (jxc_kucun_xh) so that a
// reverse approval gives back exactly what the approval took. zl_hp.kc_sl moves with
// every posting, and the row's stock value with it (goods_stock_value.h). Every function
// works in the caller's transaction; each first changes the goods rows' kc_sl, whose row
// locks make two clients posting one item take turns.
//
// Every row of the ledger records what the stock reports show of the document that booked
// it (its date, business kind, summary, outlet and maker; the line's department, employee
// and memo), so that the stock history reads the ledger alone, whatever kind booked it; a
// batch also what the batch cost change lists of its line (its table and autoid, price,
// amount and tax, the document's invoice number, partner and period-close flag).
#include "platform/db/connection.h"
#include "server/stock/stock_side.h"

namespace tl::server::stock {

// One document's lines as the ledger reads them. The lines table (M) has the document
// line's columns (dh, orderid, hid, bmid, sellid, h_sl, h_je, h_pihao, h_scrq, h_yxrq,
// h_memo, picino) and the side's warehouse and attribute; the header table (ZH) has the
// document's (dh, rq, yw_kind, zhaiyao, wid, uid).
struct DocumentLines {
    QString kind;   // the document kind's key, which the ledger's rows record
    QString table;  // the lines
    QString dh;
    // Empty: each line is a document of its own (the opening stock), whose rq, wid and uid
    // are its own columns, and whose rows record `caption` as their business kind.
    QString header;
    QString caption;
    StockSide side;
    LinePortion portion = LinePortion::Whole;
    // The side of the partner its header's kid names ("G" supplier, "K" customer), which
    // the batches record; empty for a kind without partner.
    QString partnerSide;
    // An issue or transfer refuses, before it draws, lines asking more of a key than it
    // holds (short_keys.h); else only a line its batches cannot serve.
    bool refusesShortKeys = false;
};

// A new batch per line of the document: its quantity at the unit cost h_je / h_sl (the
// discounted price before tax, gift lines included), with the line's batch number and
// dates. The batch's picino, "<dh>-<orderid>", is written on the line.
void receive(tl::db::Connection& c, const DocumentLines& doc);

// A part of a receiving line's quantity and the unit cost it is booked at. A part that
// moves goods out of a batch elsewhere (a transfer) names it in `batch`; the new batch
// keeps its batch number and dates.
struct CostPart {
    double quantity = 0;
    double unitCost = 0;
    QVariant batch;
};

// One line of the document received as a batch per part, at the part's unit cost, with
// the line's batch number and dates (the named batch's, when the part names one). The
// first batch's picino, "<dh>-<orderid>", is written on the line; the next are
// "<dh>-<orderid>-2", "-3", ... The parts' quantities add up to the line's quantity.
void receive_line(tl::db::Connection& c, const DocumentLines& doc, qint64 orderid, const QVector<CostPart>& parts);

// Takes back the batches that `receive` or `receive_line` made for the document and clears the lines'
// picino. Raises DbError(`consumedRefusal`) when anything was issued from one of them.
void undo_receive(tl::db::Connection& c, const DocumentLines& doc, const QString& consumedRefusal);

// Raises DbError(`consumedRefusal`) when anything was issued from a batch that the document
// `dh` of kind `docKind` made: the test undo_receive makes before it takes them back.
void refuse_drawn_batches(tl::db::Connection& c, const QString& docKind, const QString& dh,
                          const QString& consumedRefusal);

// What one line's issue took from one batch (none: stock issued beyond the batches).
struct Consumption {
    qint64 orderid = 0;
    QVariant picino;
    double quantity = 0;
    double unitCost = 0;
};

// Issues each line's quantity from the batches of its goods item at its side, oldest batch
// first (only those of its batch number when the line names one, h_pihao), the lines in
// the order of their goods, records each consumption and returns them in that order. A
// document is issued once (its batches are raised by all its consumptions at the end).
// With doc.refusesShortKeys, a key asked beyond its stock raises StockShortage first. A
// shortage raises "<code><name>库存不够。" unless the item's stock is not accounted
// (zl_hp.bit_sell = 1): what the batches lack then goes out without a batch, at the unit
// cost of the item's newest batch there (0 when it has none).
QVector<Consumption> issue(tl::db::Connection& c, const DocumentLines& doc);

// Raises StockShortage as `issue` with doc.refusesShortKeys would, from the same read,
// locking and drawing nothing.
void refuse_short_keys(tl::db::Connection& c, const DocumentLines& doc);

// Books a count's differences, each line's h_sl (a loss negative; doc.portion is not read):
// the goods' stock moved by them all in one statement, then the losses issued from the
// batches as `issue` does, then the gains received as batches as `receive` does.
// undo_receive, then undo_issue, take it back.
void book_difference(tl::db::Connection& c, const DocumentLines& doc);

// Moves each line's goods from its side (doc.side) to the side `into`: issued as `issue`
// does, and every part it consumed received at that part's unit cost as a batch of its own
// (receive_line), which keeps the consumed batch's number and dates. undo_receive, then
// undo_issue, take it back.
void transfer(tl::db::Connection& c, const DocumentLines& doc, const StockSide& into);

// Gives every batch back what the document's issues consumed and forgets the consumptions.
void undo_issue(tl::db::Connection& c, const QString& kind, const QString& dh);

}  // namespace tl::server::stock
