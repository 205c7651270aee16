#pragma once
// An account set's schema on the test's engine with the masters a goods document needs
// (two warehouses, a supplier, an employee, goods) and the purchase kinds' procedures: the
// receipt receives, the return (an issuing kind) proves the issue side of the ledger.
#include "platform/db/named_call.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "server/documents/document_kind.h"
#include "support/engines.h"
#include "support/named_values.h"

namespace tl::test {

// The issuing kind: the purchase return.
inline const QString kReturnKind = QStringLiteral("jxc_cg_th");

// One line as the window sends it to <kind>_save: base quantity and amounts; the rest
// follows (price h_je / h_sl, no discount, tax 13%).
struct Line {
    qint64 hid = 0;
    double quantity = 0;
    double amount = 0;  // h_je, before tax
    QString orderid;
    QString pihao;
    QString oldDh;
    qint64 ckid = 0;     // 0: the fixture's first warehouse
    QString sourceLine;  // orderid1: the key of the line of oldDh it was taken from
};

class DocumentTest : public EngineTest {
protected:
    void SetUp() override;

    // A new document of `kind` from <kind>_zhu_dh, dated `rq`.
    QString number(const QString& kind = "jxc_cg_rk", const QString& rq = "2024-03-10 09:30:00");
    // The receipt's line save for `line` of `dh`, by parameter name.
    NamedValues save_args(const QString& dh, const Line& line) const;
    // The receipt's lines as one call of jxc_cg_rk_save_lines: each parameter the list of
    // the lines' values.
    static NamedValues lines_args(const QVector<NamedValues>& lines);
    // The same with each parameter's values in one list of the type they share, as the
    // window sends them (platform/db/line_values.h).
    static NamedValues typed_lines_args(const QVector<NamedValues>& lines);
    // `line` as a sales kind sends it: for `customer`, with its kind text and member points.
    static NamedValues sales_args(NamedValues line, qint64 customer, const QString& ywKind, double fen = 0,
                                  double fenKou = 0);
    // `line` as an order sends it, of `partner`: the delivery address and date in place of the
    // invoice number, payment date, invoice type and source.
    static NamedValues order_args(NamedValues line, qint64 partner, const QString& ywKind);
    // Saves the line; returns the orderid the server stored it under.
    qint64 save(const QString& dh, const Line& line, const QString& kind = "jxc_cg_rk");
    // Any kind by its descriptor: a new document, its number keys the first row of their
    // tables; and its line save with `given` by parameter name and every other parameter a
    // plain value of its type (the first row of an id's table, `tea` for the goods, a
    // number's empty value, "", the document date, 0); a transfer's goods go to `otherStore`.
    QString numberOf(const tl::server::documents::DocumentKind& kind, const QString& rq = "2024-03-10 09:30:00");
    NamedValues kindLine(const tl::server::documents::DocumentKind& kind, const QString& dh,
                         const QVariantHash& given = {});

    // The registered kind of that key.
    static const tl::server::documents::DocumentKind& kindOf(const QString& key);
    // Any kind's approval of `dh` by its descriptor: the document date, the flag 0 where
    // the kind takes one.
    static tl::db::NamedArgs approvalOf(const tl::server::documents::DocumentKind& kind, const QString& dh);

    // The receipt's and the return's approval (the time, then the flag 0).
    void approve(const QString& dh, const QString& kind = "jxc_cg_rk");
    void reverse(const QString& dh, const QString& kind = "jxc_cg_rk");
    // A saved and approved document with these lines.
    QString posted(const QVector<Line>& lines, const QString& kind = "jxc_cg_rk");

    // The refusal text of `work`, "" when it did not refuse.
    static QString refusal(const std::function<void()>& work);
    // What the ledger and the documents hold, to compare before and after a refusal.
    QString state();
    double value(const QString& sql, const QVariantList& params = {});

    qint64 store = 0;       // 主仓
    qint64 otherStore = 0;  // 二仓
    qint64 supplier = 0;
    qint64 employee = 0;
    qint64 attribute = 0, unit = 0, department = 0, taxType = 0;  // the seed's rows
    qint64 tea = 0;      // goods whose stock is accounted
    qint64 service = 0;  // goods with bit_sell = 1
};

}  // namespace tl::test
