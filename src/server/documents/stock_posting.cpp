#include "server/documents/stock_posting.h"

#include "platform/db/value_text.h"
#include "server/documents/issued_cost.h"
#include "server/documents/refusals.h"
#include "server/stock/ledger.h"
#include "server/stock/serial_stock.h"

namespace tl::server::documents {

namespace {

stock::DocumentDetails details(const DocumentKind& kind, const QString& dh) {
    return {kind.key, kind.lines(), kind.serials(), kind.cells(), dh};
}

void issue_lines(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    const tl::db::ResultSet lines = c.select("select orderid, hid, ckid, hkid, h_sl, h_pihao from " + kind.lines() +
                                                 " where dh = ? order by hid, orderid",
                                             {dh});
    for (const QVariantList& line : lines.rows) {
        using tl::db::valueInt;
        stock::issue(c, {kind.key, dh, valueInt(line[0]), valueInt(line[1]), valueInt(line[2]), valueInt(line[3]),
                         tl::db::valueDouble(line[4]), tl::db::valueText(line[5]).trimmed()});
    }
}

// A negative quantity would move stock the other way with no batch or issue behind it;
// the first such line, in the order the lines were entered, is named.
void refuse_negative_quantities(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    const tl::db::ResultSet negative =
        c.select("select (select count(*) from " + kind.lines() + " P where P.dh = M.dh and P.autoid <= M.autoid), " +
                     "H.h_code, H.h_name from " + kind.lines() +
                     " M join zl_hp H on H.autoid = M.hid where M.dh = ? and M.h_sl < 0 order by M.autoid limit 1",
                 {dh});
    if (negative.rows.isEmpty()) return;
    const QVariantList& line = negative.rows[0];
    throw tl::db::DbError(QStringLiteral("第%1行货品“%2%3”的数量为负数，不能审核。")
                              .arg(tl::db::valueInt(line[0]))
                              .arg(tl::db::valueText(line[1]).trimmed(), tl::db::valueText(line[2]).trimmed()));
}

}  // namespace

void post_stock(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    if (kind.stock != StockDirection::None) refuse_negative_quantities(c, kind, dh);
    switch (kind.stock) {
    case StockDirection::None: return;
    case StockDirection::Receive:
        if (kind.receiptCost == ReceiptCost::IssuedCost)
            receive_at_issued_cost(c, kind, dh);
        else
            stock::receive(c, {kind.key, kind.lines(), dh});
        stock::post_serials_and_cells(c, details(kind, dh), 1);
        return;
    case StockDirection::Issue:
        issue_lines(c, kind, dh);
        stock::post_serials_and_cells(c, details(kind, dh), -1);
        stock::refuse_serials_not_in_stock(c, kind.key, dh);
        return;
    }
}

void unpost_stock(tl::db::Connection& c, const DocumentKind& kind, const QString& dh) {
    switch (kind.stock) {
    case StockDirection::None: return;
    case StockDirection::Receive: stock::undo_receive(c, {kind.key, kind.lines(), dh}, kBatchConsumed); break;
    case StockDirection::Issue: stock::undo_issue(c, kind.key, dh); break;
    }
    stock::undo_serials_and_cells(c, kind.key, dh);
}

}  // namespace tl::server::documents
