#pragma once
// A goods-document kind as the server knows it: its tables, its number prefix, its
// partner, which way it moves stock, the source whose lines it draws from, the settlement
// that guards its reverse approval, and the parameters of its line save. One generic set
// of procedures (register_document_kind) serves every kind through its descriptor.
#include "platform/db/column_types.h"
#include "server/stock/stock_side.h"

#include <QString>
#include <QVector>

namespace tl::server::documents {

// What approval does to stock: nothing (orders, quotations); a new batch per line; an
// issue of each line's quantity from the batches; a transfer, which issues each line from
// its side and receives every consumed part at the same unit cost into its in side; or a
// signed difference (the count): a line's positive quantity is received as a batch at the
// line's cost, a negative one issued from the batches.
enum class StockDirection { None, Receive, Issue, Transfer, Difference };

using stock::StockSide;

// How a parameter's text is read. Key: the document number (dh) or the line key (orderid),
// which select the line; Id: the autoid of a row of `refTable`.
enum class FieldType { Key, Text, Number, Id, DateTime, Flag };

// What a receiving kind's batches cost: the line's own discounted price before tax
// (h_je / h_sl), or the cost the goods left with (documents/issued_cost.h), for goods that
// come back from a customer.
enum class ReceiptCost { LineAmount, IssuedCost };

// Where a parameter's value is stored: on the line, on the document's header (the line
// save carries the header's values with every line), on both (a kind that keeps its
// department and employee on the header, whose lines and the stock rows they post name
// them too), or nowhere: a line column the server keeps itself, which a save neither
// writes nor lets the client overwrite (old_sl, what approved later documents took from
// the line; a new line starts at none).
enum class FieldTarget { Line, Header, HeaderAndLine, ServerKept };

struct SaveField {
    QString name;  // the parameter's name; also its column unless `column` says otherwise
    FieldType type = FieldType::Number;
    FieldTarget target = FieldTarget::Line;
    QString column;
    QString refTable;      // Id: the table whose autoid it names
    QString label;         // Id: what a refusal calls it ("仓库")
    double whenEmpty = 0;  // Number: the value of an empty parameter
    // Text: an empty value is refused with "<label>不能为空。" (the other receipt's reason).
    bool required = false;
    // Id: 0 names no row (an expense without a customer) rather than a missing one.
    bool zeroIsNone = false;
    // Number: a quantity is kept as typed or refused, never rounded to its column (rounding
    // would move stock nobody counted). Prices and amounts, which the windows work out from
    // others (a unit's ratio, a cost split, a formula), are rounded.
    tl::db::ExtraDecimals decimals = tl::db::ExtraDecimals::Round;

    const QString& columnName() const { return column.isEmpty() ? name : column; }
};

struct DocumentKind {
    QString key;      // "jxc_cg_rk": tables <key>_zhu, _mx, _xlh, _cc; procedures <key>_save, ...
    QString prefix;   // "CR"
    QString caption;  // "采购入库"
    StockDirection stock = StockDirection::None;
    // The side a line's stock leaves or enters by; for a transfer the side it leaves.
    StockSide side;
    // Transfer: the side its lines' goods enter (ckid_m, hkid_m).
    StockSide inSide{QStringLiteral("ckid_m"), QStringLiteral("hkid_m")};
    ReceiptCost receiptCost = ReceiptCost::LineAmount;
    // The kind whose lines a line of this kind may be taken from (old_dh, orderid1); its
    // lines' old_sl count what approved documents of this kind took. Empty: none.
    QString sourceKind;
    // The lines taken from a source undo what the source's approval moved in stock (goods
    // that go back where they came from): the source must stand approved while this
    // document is approved, or the same goods would be counted twice.
    bool sourceMustStandApproved = false;
    // A line takes at most what its source line holds: approval refuses a document whose
    // lines, with those approved before, would take more from a source line than it gave.
    bool sourceCapsQuantity = false;
    // Settlement lines whose yw_dh names a document of this kind, and the refusal of a
    // reverse approval while one exists. Empty: the kind is not settled.
    QString settlementLines;
    QString settlementRefusal;
    // The settlement document a cash settlement (<key>_zhu_xk) writes: its header table,
    // numbered with its prefix, and one line in `settlementLines`. Empty: the kind is not
    // settled in cash.
    QString settlementHeader;  // "jxc_cg_yy_zhu"
    QString settlementPrefix;  // "YY"
    // What the cash dialog calls the amount settled (fk_je), as its refusals name it.
    QString cashPaidCaption = QStringLiteral("付款金额");
    // Period close covers the kind: its header is closable and the server refuses every
    // change to a document in a closed period. The kinds that post to the ledger are;
    // orders and quotations are not, they stay open to change and reverse.
    bool closable = true;
    // Reverse approval refuses a document that a voucher was made from.
    bool voucherGuard = true;
    // The kind keeps S/N rows of its lines (<key>_xlh), prepared by <key>_xlh_save.
    bool keepsSerials = true;
    // The kind keeps a size-colour matrix of its lines (<key>_cc), stored by <key>_cc_save.
    bool keepsCells = true;
    // The header keeps the member card (hy_code) its customer held when the document was
    // last saved, which the printout shows.
    bool keepsMemberCard = false;
    // The header keys the number procedure takes before :rq: the partner for most kinds,
    // none for a kind without one.
    QVector<SaveField> numberKeys;
    // An issuing kind's approval refuses a document whose lines ask more of a goods item,
    // warehouse and attribute than it holds, listing those lines (stock::StockShortage),
    // before it draws on any batch. Else only a line its batches cannot serve is refused.
    bool refusesShortKeys = false;
    // <key>_zhu_en takes a fourth argument after the time (the receipt passes 0).
    bool approvalTakesFlag = false;
    // That argument at 1 prices the issued lines at what their issue consumed: each line's
    // h_je becomes the cost of the batches it took, its prices follow (the other issue's
    // "system cost price"). At 0, or without this, the lines keep the prices typed.
    bool flagPricesAtIssueCost = false;
    // The header column that the time argument of approval and reverse approval is stored
    // in (the order's delivery date, jh_rq); the approval time is then the server's clock.
    // Empty: the time argument is the approval time.
    QString approvalDateColumn;
    // The line column holding the stock the line found at its side when it was written (the
    // count's book quantity, kc_sl). Approval refuses, naming them, the lines whose side holds
    // another quantity by then, rather than post a difference made against a stale book.
    // Empty: the lines carry none.
    QString bookQuantity;
    // The line column holding what was counted (the count's pd_sl): approval refuses a line
    // counted below nothing. Empty: the lines carry none.
    QString countedQuantity;
    // <key>_save's parameters in order; it holds one Key field "dh" and, unless the kind's
    // lines are replaced as a whole on every save (each then gets a new key), one "orderid".
    QVector<SaveField> saveFields;
    // A kind with two sets of lines under one header (an assembly: the goods that enter
    // and the goods that leave) is declared once per set, each naming its set: its lines
    // are <key>_<set>_mx, saved by <key>_<set>_save and removed by <key>_<set>_mx_del.
    // Empty: the kind's one set, <key>_mx.
    QString lineSet;
    // The lines whose amounts the header's totals add up; empty: the kind's own. The second
    // set of a two-set kind names the first, so that both sets' saves keep one total.
    QString totalsLines;

    // Approval takes goods out of a warehouse: the lines' stock, S/N numbers and cells must
    // be there.
    bool issues() const { return stock == StockDirection::Issue || stock == StockDirection::Transfer; }
    // Each line's S/N rows and cells carry their own direction (the count's found and
    // missing S/N numbers, its cells gained and lost) rather than the kind's.
    bool signedLines() const { return stock == StockDirection::Difference; }

    QString header() const { return key + QStringLiteral("_zhu"); }
    QString lines() const { return lineProcedure("_mx"); }
    // <key>_<set><suffix>, or <key><suffix> for a kind with one set of lines.
    QString lineProcedure(const char* suffix) const {
        return (lineSet.isEmpty() ? key : key + u'_' + lineSet) + QLatin1String(suffix);
    }
    QString serials() const { return key + QStringLiteral("_xlh"); }
    QString cells() const { return key + QStringLiteral("_cc"); }
    QString procedure(const char* suffix) const { return key + QLatin1String(suffix); }
};

}  // namespace tl::server::documents
