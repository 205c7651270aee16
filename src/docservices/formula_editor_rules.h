#pragma once
// What the line-formula editor demands of the formula row it saves. Every test of a
// name is a containment test in the whole text (a value passes when it occurs anywhere
// in it, so "h_s" passes as well as "h_sl"); the formulas stored so far were accepted
// that way and the owners read them that way.
#include "docservices/formula_editor_registry.h"

namespace tl::docservices {

// The message of the first rule the row breaks; empty when it keeps them all.
// `number` is `order1` as the grid holds it.
QString formula_row_problem(const FormulaEntry& entry, const QString& field, const QString& number,
                            const QString& gongshi);

}  // namespace tl::docservices
