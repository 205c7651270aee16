#pragma once
#include "docengine/line_fields.h"

#include <QStringList>
#include <QVector>
#include <functional>

namespace tl::docengine {

// How an item's transaction unit relates to its base unit (`zl_hp_hj.kind`).
enum class UnitRelation {
    Fixed,     // "固定比例": the ratio comes from the unit table
    Floating,  // "浮动比例": the ratio is typed on the line
    NoRatio,   // "无比例关系": base quantity and price are typed separately
    Other,     // any other text: no conversion
};
// A unit that is not in the item's unit table (the base unit among them) is a fixed ratio.
UnitRelation unit_relation_from_text(const QString& kind);

struct UnitRule {
    UnitRelation relation = UnitRelation::Fixed;
    tl::db::DecimalDigits storedRatio =
        tl::db::DecimalDigits::of(1);  // `zl_hp_hj.bv` of the line's unit; 0 counts as 1
};

// What a line's recalculation knows of its goods item beyond the line.
struct LineGoods {
    UnitRule unit;            // of the line's unit
    bool sizeColour = false;  // kept by size and colour: its quantity is its matrix's total
};

// Unit conversion, then discount, tax and amounts, on the line's fields (names of the
// document line: jy_h_sl, jy_h_dj, jy_h_bv, h_sl, h_dj, zk_bl, T_lv, ...): each figure the
// exact decimal result of the values its inputs keep, held to its own column's places
// (LineFields::setFigure), so that the line shows and stores what it was worked out as.
void recalc_units_and_amounts(LineFields& line, const UnitRule& unit);
// The same for a line of `goods`: the recalculation of every kind but the count.
void recalc_goods_line(LineFields& line, const LineGoods& goods);

// Up to six user formulas, run in slot order; a later slot reads what an earlier one wrote.
struct LineFormula {
    QString target;      // the field that receives the result; empty: the slot is unused
    QStringList tokens;  // operands, operators and numbers
};
using Evaluator = std::function<double(const QString&)>;

// The fields a formula may read, as one text: a token found anywhere in it names a field.
extern const QString kFormulaOperands;

// Builds and evaluates each formula, slot 1 first (`formulas[0]`), and stores its result
// as its target's column keeps it. The evaluator works in doubles: an operand whose kept
// value a double would change, or a result whose digits at its column's places a double
// cannot be trusted with (more than 15 of them), is refused (a DbError) naming the field.
// False when a formula fails (an operand or target the line does not have, an expression
// that gives no number): the results of earlier slots stay, and the caller reports the
// failure and recalculates no further. Slot 1 alone is let off when its expression gives
// no number or its target does not exist: that failure is logged as a warning, the target
// keeps its value and the later slots run.
bool apply_formulas(LineFields& line, const QVector<LineFormula>& formulas, const Evaluator& evaluate);

// The expression text of one formula on this line: operands replaced by the values the line
// keeps, as text ("1" when empty). Empty when an operand token names no field of the line.
QString formula_expression(const LineFields& line, const QStringList& tokens,
                           const QString& operands = kFormulaOperands);

}  // namespace tl::docengine
