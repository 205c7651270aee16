#pragma once
// The goods-document fixture with a customer, and the sales delivery's and sales order's
// procedures called as their windows call them: a delivery line is the purchase line with
// the member points (fen, fen_kou) and the customer in place of the supplier.
#include "server_documents/document_fixture.h"

namespace tl::test {

inline const QString kDeliveryKind = QStringLiteral("jxc_xs_ck");
inline const QString kOrderKind = QStringLiteral("jxc_xs_yd");

struct Points {
    double fen = 0;
    double fenKou = 0;
};

class DeliveryProcedures : public DocumentTest {
protected:
    void SetUp() override;

    // <kind>_zhu_dh's arguments for the customer, and a new document of a sales kind.
    QVariantList numberArgs() const;
    QString salesNumber(const QString& kind = kDeliveryKind);
    // jxc_xs_ck_save's arguments for `line` of `dh`, by name.
    NamedValues deliveryArgs(const QString& dh, const Line& line, const Points& points = {}) const;
    // Saves a delivery line; returns the orderid the server stored it under.
    qint64 deliver(const QString& dh, const Line& line, const Points& points = {});
    // A saved and approved delivery of these lines.
    QString delivered(const QVector<Line>& lines);
    // A saved and approved sales order of one line of `quantity` at the price `quantity`;
    // `orderid` receives that line's key.
    QString ordered(qint64 hid, double quantity, qint64* orderid);
    // The customer's receivable and points as the views show them.
    double receivable();
    double points();

    qint64 customer = 0;
};

}  // namespace tl::test
