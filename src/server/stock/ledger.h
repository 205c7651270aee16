#pragma once
// The stock ledger: batches (jxc_kucun) that receiving lines create and issuing lines
// consume, first in first out, with every consumption recorded (jxc_kucun_xh) so that a
// reverse approval gives back exactly what the approval took. zl_hp.kc_sl moves with
// every posting. Every function works in the caller's transaction; each first changes the
// goods rows' kc_sl, whose row locks make two clients posting one item take turns.
#include "platform/db/connection.h"

namespace tl::server::stock {

// One document's lines as the ledger reads them: `table` has the document line's columns
// (dh, orderid, hid, ckid, hkid, sellid, h_sl, h_je, h_pihao, h_scrq, h_yxrq, picino);
// `kind` is the document kind's key, which the ledger's rows record.
struct DocumentLines {
    QString kind;
    QString table;
    QString dh;
};

// A new batch per line of the document: its quantity h_sl at the unit cost h_je / h_sl
// (the discounted price before tax, gift lines included), with the line's batch number
// and dates. The batch's picino, "<dh>-<orderid>", is written on the line.
void receive(tl::db::Connection& c, const DocumentLines& doc);

// A part of a receiving line's quantity and the unit cost it is booked at.
struct CostPart {
    double quantity = 0;
    double unitCost = 0;
};

// One line of the document received as a batch per part, at the part's unit cost, with
// the line's batch number and dates: for goods that come back at the costs they left
// with. The first batch's picino, "<dh>-<orderid>", is written on the line; the next are
// "<dh>-<orderid>-2", "-3", ... The parts' quantities add up to the line's h_sl.
void receive_line(tl::db::Connection& c, const DocumentLines& doc, qint64 orderid, const QVector<CostPart>& parts);

// Takes back the batches that `receive` or `receive_line` made for the document and clears the lines'
// picino. Raises DbError(`consumedRefusal`) when anything was issued from one of them.
void undo_receive(tl::db::Connection& c, const DocumentLines& doc, const QString& consumedRefusal);

struct IssueRequest {
    QString kind;
    QString dh;
    qint64 orderid = 0;
    qint64 hid = 0;
    qint64 ckid = 0;
    qint64 hkid = 0;
    double quantity = 0;
    QString pihao;  // when given, only the batches of this batch number
};

// Issues the quantity from the item's batches in that warehouse and attribute, oldest
// batch first, records each consumption and returns the cost (the sum of quantity times
// unit cost). A shortage raises "<code><name>库存不够。" unless the item's stock is not
// accounted (zl_hp.bit_sell = 1): what the batches lack then goes out without a batch, at
// the unit cost of the item's newest batch there (0 when it has none).
double issue(tl::db::Connection& c, const IssueRequest& request);

// Gives every batch back what the document's issues consumed and forgets the consumptions.
void undo_issue(tl::db::Connection& c, const QString& kind, const QString& dh);

}  // namespace tl::server::stock
