#pragma once
// What the goods-document kinds share: a kind over its partner, and the line-save parameters
// of each shape, declared here once. Every caller sends them by name, in any order.
#include "server/documents/document_kind.h"

#include <QStringList>

namespace tl::server::documents {

SaveField key_field(const char* name);
SaveField id_field(const char* name, const char* table, const char* label, FieldTarget target = FieldTarget::Line);
SaveField number_field(const char* name, const char* column = "", double whenEmpty = 0);
// A quantity or a price as the line holds it: more decimals than its column keeps are
// refused, not rounded (a window rounds the prices it works out itself before it sends them).
SaveField typed_number_field(const char* name);
SaveField text_field(const char* name, FieldTarget target = FieldTarget::Line);
SaveField date_time_field(const char* name, FieldTarget target);

// The partner of the header: kid, the autoid of a supplier (zl_qy_gys) or customer (zl_qy_kehu).
SaveField supplier_field();
SaveField customer_field();

// A kind with its key, number prefix and caption, numbered by the header keys `numberKeys`.
DocumentKind numbered_kind(const char* key, const char* prefix, const char* caption, QVector<SaveField> numberKeys);

// A kind with its key, number prefix and caption, numbered by its partner.
DocumentKind partner_kind(const char* key, const char* prefix, const char* caption, const SaveField& partner);

// A kind settled in the payables (jxc_cg_yy, "YY") or the receivables (jxc_xs_ss, "SS"),
// in cash too; the settlement lines guard the reverse approval of every document they name.
void settled_in_payables(DocumentKind& k);
void settled_in_receivables(DocumentKind& k);

// The parameter of the shared line column `name` (goodsline/goods_line_columns.h), as that
// column declares it.
SaveField line_field(const QString& name);
// The line's own parameters, which open every kind's save: dh, the line's ids, prices,
// quantities, discount, tax, memo, batch and gift flag.
QVector<SaveField> line_fields();
// The same less the parameters named in `dropped`.
QVector<SaveField> line_fields_without(const QStringList& dropped);

// The 46 parameters of an invoiced kind (receipt, return, delivery): the line, the header
// with invoice number, payment date and type, the source line, the unit, then the six
// formula parameters and the line key.
QVector<SaveField> invoiced_save_fields(const SaveField& partner);

// The 42 parameters of an order: the delivery address and date in place of the invoice
// number and payment date; no invoice type and no source.
QVector<SaveField> order_save_fields(const SaveField& partner);

// The parameters of a kind without a partner (the other receipt and issue, the production
// documents): the line with its unit, the header's date, `department` and `employee` (kept
// on the header and named by every line and the stock rows it posts), `summary` and the kind
// text, the formula parameters and the line key, then `tail`. There is no discount and no
// tax: the amount with tax is the amount.
QVector<SaveField> partnerless_save_fields(SaveField department, SaveField employee, const SaveField& summary,
                                           const QVector<SaveField>& tail);

// `fields` with `more` inserted just after the parameter named `after`.
QVector<SaveField> inserted_after(QVector<SaveField> fields, const QString& after, const QVector<SaveField>& more);

}  // namespace tl::server::documents
