#pragma once
// What the purchase kinds (order, receipt, return) share: the document line, the supplier
// and people fields of the header, the line save's parameters, the common checks and
// steps. Each kind's file takes these and states only what is its own.
#include "docengine/document_kind.h"

namespace tl::purchasing::parts {

using namespace tl::docengine;

inline const QString kTip = QStringLiteral("提示");
inline const QString kTipInfo = QStringLiteral("提示信息");

// The titles the line's source columns (old_sl, old_dh, old_rq) first show.
struct SourceTitles {
    const char* quantity;
    const char* number;
    const char* date;
};

// The document line, positions 0 to 36, with what Enter does in each.
QVector<LineColumn> line_columns(const SourceTitles& source);

// The header's supplier, contact, telephone (labelled `telephoneLabel`) and warehouse.
QVector<HeaderField> supplier_fields(const char* telephoneLabel);
// The document date; the fields below the lines: department, employee, memo, outlet,
// maker, approver and approval time.
HeaderField date_field();
QVector<HeaderField> people_fields();

// Save parameters.
SaveParam header_id(const char* name, const char* table, const char* column);
SaveParam header_text(const char* name);
SaveParam line_number(const char* name);
SaveParam line_text(const char* name, const char* whenEmpty = "");
// The line's own: dh, its ids, prices, quantities, discount, tax, memo, batch, gift flag.
QVector<SaveParam> line_params();
// The header values every kind sends first: rq, kid, lxr, tel.
QVector<SaveParam> partner_params();
// The six formula parameters and the line key, which close every save.
QVector<SaveParam> formula_params_and_key();
// jxc_cg_rk_save's and jxc_cg_th_save's 45 parameters.
QVector<SaveParam> invoiced_save_params();

Step step(StepKind kind, const QString& text = {}, Shown shown = Shown::InfoBox, const QString& title = kTipInfo,
          const QString& sql = {});
// Reverse approval of a settled kind: approved, closed period, voucher and payable
// settlement, then the confirmation.
QVector<Step> settled_reverse_steps(const QVector<Step>& moreGuards = {});
// Deletion; `closedPeriod`: a closed period refuses it before the approved state does.
QVector<Step> delete_steps(bool closedPeriod, const QString& approvedTitle);

// A purchase kind over the tables, procedures, dialogs and files named after `key`,
// with the supplier, the document line and the checks all of them make.
DocumentKind purchase_kind(const char* key, const char* caption, const char* prefix);
// The receipt's and the return's common ground: invoice type, S/N, batch and zero
// quantity checks, the 45-parameter save, cash settlement and the flag 0 of approval.
DocumentKind invoiced_kind(const char* key, const char* caption, const char* prefix);

}  // namespace tl::purchasing::parts
