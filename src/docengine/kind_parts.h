#pragma once
// What the goods-document kinds share: the document line, the partner and people fields
// of the header, the line save's parameters, the common checks and steps, on the purchase
// or the sales side. Each kind's file takes these and states only what is its own.
#include "docengine/document_kind.h"

namespace tl::docengine::parts {

inline const QString kTip = QStringLiteral("提示");
inline const QString kTipInfo = QStringLiteral("提示信息");

// The purchase or the sales side of a kind: its partner and what follows from it.
struct Side {
    const char* partnerTable;     // "zl_qy_gys"
    const char* partnerLabel;     // "供应商："
    const char* partnerName;      // "供应商": "供应商不能为空", "供应商为空或不正确,请重新选择"
    const char* unitFlag;         // zl_hp_hj column of a new line's unit, "bit_cg"
    const QString* attribute;     // the default attribute's name, &def_cg_hk_name
    const QString* warehouse;     // the default warehouse's name, &def_cg_ck_name
    const char* referencePrice;   // zl_hp column of h_dj_zl, "h_jia_cg_can"
    bool inputTaxTypes;           // invoice types for purchases (bit_ru=1) or sales
};
extern const Side kPurchaseSide;
extern const Side kSalesSide;

// The titles the line's source columns (old_sl, old_dh, old_rq) first show.
struct SourceTitles {
    const char* quantity;
    const char* number;
    const char* date;
};

// The document line, positions 0 to 36, with what Enter does in each.
QVector<LineColumn> line_columns(const SourceTitles& source);

// The header's partner (its change fills contact and telephone), contact, telephone
// (labelled `telephoneLabel`) and warehouse.
QVector<HeaderField> partner_fields(const Side& side, const char* telephoneLabel);
// A header combo `combox_<key>` over `list`, shown from the header query's `loadColumn`.
HeaderField combo_field(const char* key, const QString& label, const char* loadColumn, ListSource list);
// The header warehouse (combox_ckid over the warehouses), which new lines take.
HeaderField warehouse_field();
// The document date, followed by the number and passed by Enter.
HeaderField date_field();
// Department (its change narrows the employees) and employee, on the panel `placement`.
QVector<HeaderField> department_and_employee(Placement placement);
// The fields below the lines: outlet, `people`, memo, maker, approver and approval time.
QVector<HeaderField> below_lines(const QVector<HeaderField>& people);
// The same with department and employee as `people`.
QVector<HeaderField> people_fields();

// Save parameters, sent by name.
SaveParam header_id(const char* name, const char* table, const char* column);
SaveParam header_text(const char* name);
SaveParam line_number(const char* name);
SaveParam line_text(const char* name, const char* whenEmpty = "");
// The parameter of the shared line column `name` (goodsline/goods_line_columns.h), as that
// column declares it: a line's id found by the name typed in its field, department and
// employee by the header's.
SaveParam line_param(const QString& name);
// The line's own: dh, its ids, prices, quantities, discount, tax, memo, batch, gift flag.
QVector<SaveParam> line_params();
// The header values every kind sends first: rq, kid, lxr, tel.
QVector<SaveParam> partner_params(const Side& side);
// The six formula parameters and the line key, which close every save.
QVector<SaveParam> formula_params_and_key();
// What a line taken over names of its source: the document (old_dh), the quantity later
// documents took from the line (old_sl, which the server keeps) and the source line's key
// (orderid1).
QVector<SaveParam> source_params();
// The parameters of an invoiced kind's save (receipt, returns, delivery).
QVector<SaveParam> invoiced_save_params(const Side& side);

// Member points on the lines (sales delivery and return): fen and fen_kou as line columns
// before the line key and as save parameters, the engine's points rule, and
// the member's card, identity number and credit limit in the header query.
void add_member_points(DocumentKind& k);

Step step(StepKind kind, const QString& text = {}, Shown shown = Shown::InfoBox, const QString& title = kTipInfo,
          const QString& sql = {});
// A guard whose rule and refusal are the server's: its read-only check `procedure`, asked
// before the window's question, refuses in an information box.
Step server_guard(const char* procedure);
// Reverse approval of a settled kind: approved, closed period, voucher and settlement,
// `moreGuards`, then the confirmation.
QVector<Step> settled_reverse_steps(const QVector<Step>& moreGuards = {});
// An approved document holds lines taken over from this one (a return): it cannot be
// reversed while that document stands, or the returned goods would be counted twice.
Step taken_over_guard();
// Deletion; `closedPeriod`: a closed period refuses it before the approved state does.
QVector<Step> delete_steps(bool closedPeriod, const QString& approvedTitle);
// Approval of a kind that moves nothing: the saves, `beforeConfirm`, the confirmation,
// `afterConfirm`, the call.
QVector<Step> unposted_approve_steps(const QVector<Step>& beforeConfirm, const QVector<Step>& afterConfirm);
// The size-colour quantities checked, a refusal in Panel_err.
Step size_colour_check();
// The S/N numbers of the lines checked, and their being in stock.
Step serial_check();
Step serial_stock_check();
// The lines' stock, checked by the approval that follows, under its locks of the goods.
Step stock_check();
// The same check asked of the server before the window's question; the approval checks again.
Step stock_guard();
// A modified document is saved before it goes on.
Step save_first_check();
// Before the cash dialog of a sale opens: its number, its S/N and size-colour checks, the
// save of a modified document, the minimum price and the customer's credit.
QVector<Step> sale_cash_steps();
// The operator's confirmation of an approval, and of a reverse approval.
Step approve_confirm();
Step reverse_confirm();
// A document with a voucher keeps its approval until the voucher is deleted.
Step voucher_guard();
// The batches the document's approval made: once goods left one, the document stands.
Step batches_drawn_guard();
// Reverse approval without a guard of the window's own: the question, the call.
QVector<Step> unguarded_reverse_steps(const QString& question);

// A kind over the tables, procedures, dialogs and files named after `key` without a
// partner: the date, department and employee above the lines, the rest below, the checks
// of department, employee and the document line, no number keys. The kind adds its own
// header fields (its warehouses), line columns and save parameters.
DocumentKind partnerless_kind(const char* key, const char* caption, const char* prefix,
                              const LineDefaultsSpec& lineDefaults);
// The same with the side's partner and warehouse checked and required before a pick and
// the partner numbering the document; the kind gives the header (partner_fields, its own,
// date_field, people_fields).
DocumentKind partner_kind(const Side& side, const char* key, const char* caption, const char* prefix);
// The common ground of the orders and the quotation: the delivery date and address (the
// partner's address fills it) in place of the invoice fields, no S/N, no closed-period
// test in the window, the order's save parameters, the delivery date sent with approval and
// reverse approval, deletion. `deliveredTitle` is the first title of old_sl.
DocumentKind order_kind(const Side& side, const char* key, const char* caption, const char* prefix,
                        const char* deliveredTitle);
// The common ground of the kinds that move stock against an invoice (receipt, returns,
// delivery): invoice type, S/N, batch and zero quantity checks, the invoiced save parameters,
// cash settlement and the flag 0 of approval.
DocumentKind invoiced_kind(const Side& side, const char* key, const char* caption, const char* prefix);
// Whether an issuing kind's approval checks its limits (minimum price, credit) after its
// question or before it.
enum class LimitsChecked { AfterQuestion, BeforeQuestion };
// An invoiced kind that issues goods (purchase return, sales delivery): batches in stock
// only, the closed period tested at approval only; approval checks the S/N numbers and
// their stock, the size-colour quantities, the closed period and the saved state, asks,
// checks `limits` (after the question or before it, as `when` says) and the stock of every
// line; reverse approval and deletion as a settled kind's.
DocumentKind issuing_kind(const Side& side, const char* key, const char* caption, const char* prefix,
                          const QVector<Step>& limits = {}, LimitsChecked when = LimitsChecked::AfterQuestion);
// What the approval of a kind that issues goods checks before its question: the saves, the
// number, the S/N numbers and their stock, the size-colour quantities, the closed period
// and the saved state.
QVector<Step> issue_checks();
// A kind that takes over an invoiced document (a return): the source's invoice number,
// payment date and invoice type come along.
void take_over_invoice(DocumentKind& k);

}  // namespace tl::docengine::parts
