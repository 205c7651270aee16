#pragma once
// What the other receipt and the other issue share: a goods document without a partner
// that names an in/out kind, a reason that must not be empty, the warehouse of new lines,
// and a department and handling employee below the lines; lines without discount, tax or
// gift; batches, S/N numbers and size-colour cells. Each kind's file states its way.
#include "docengine/document_kind.h"

namespace tl::docengine::parts {

// The way a kind moves goods, in its texts: "入库" for the receipt, "出库" for the issue.
struct InOutWay {
    const char* word;    // "入库"
    bool receiving;      // its in/out kinds are receipt kinds (bit_ru=1)
    bool sourceColumns;  // its lines keep the source columns old_dh, old_rq, old_sl
};

// No discount and no tax: the amount is the base quantity at the base price.
void recalc_without_discount(LineFields& line, const LineGoods& goods);

// The line of a kind without discount or tax: positions 0 to 24 (the goods, unit, formula
// numbers, quantities and prices, attribute, warehouse, batch, dates, memo and keys), the
// source columns after them where the kind keeps them, and last the amount with tax the
// header's total adds up (the amount: there is no tax), then, unseen, the key of the source
// line a line was copied from. The production documents share it.
QVector<LineColumn> in_out_columns(bool sourceColumns);

// What the save of such a kind sends first: the number, the line's ids, prices, quantities,
// memo, batch and dates, the document date, department, employee, summary and kind, and the
// line's transaction unit, price and quantity. The formula parameters and key follow.
QVector<SaveParam> in_out_line_params();

DocumentKind in_out_kind(const char* key, const char* caption, const char* prefix, const InOutWay& way);

}  // namespace tl::docengine::parts
