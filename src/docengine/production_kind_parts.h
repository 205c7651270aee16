#pragma once
// What the material issue, the material return and the production receipt share: a goods
// document without a partner whose header names the department and the employee who takes
// or brings the goods and the warehouse of new lines; lines without discount, tax or gift,
// each naming the production task it serves; batches, S/N numbers and size-colour cells.
// Each kind's file states its own way.
#include "docengine/document_kind.h"

namespace tl::docengine::parts {

// How a kind differs in what the shared parts build.
struct ProductionWay {
    const char* employeeLabel;  // "领用人："
    bool sourceColumns;         // its lines keep the issue line they came from (old_dh, old_rq, old_sl)
    // The save parameters the kind sends of its own, before the production task.
    QVector<SaveParam> ownParams;
    bool taskLines = true;  // its lines name the production task they serve (scrw_dh)
};

DocumentKind production_kind(const char* key, const char* caption, const char* prefix, const ProductionWay& way);

// The material issue's and the production receipt's lines: Enter in the base price, the
// amount, the batch and the dates recalculates the line and moves to the next shown column,
// as in the prices before them. The other kinds keep the in/out chain, in which the base
// price goes straight to the batch and the amount takes no Enter.
void enter_through_amount(QVector<LineColumn>& columns);

// The reverse approval of a kind that makes batches: closed period, voucher, then a batch
// the document made from which something was issued since, then the question.
QVector<Step> receiving_reverse_steps();

// The approval of a kind that brings goods in: no stock to check, no flag.
QVector<Step> receiving_approve_steps();

}  // namespace tl::docengine::parts
