#pragma once
// What a source line (alias M) still holds for a document that takes it over: its base
// quantity h_sl less what approved documents already took from it (old_sl, which their
// approval raises and their reverse lowers), never past none. The expressions give the
// same numbers on both engines.
#include <QString>

namespace tl::docengine {

// True while something is outstanding on M, more than taking it in M's unit can leave over.
QString something_outstanding();
// A select item named `field`: M's base quantity (h_sl) outstanding, or M's `field` (a
// quantity in the line's own unit, an amount) in the share of the line outstanding, to
// the four places a line keeps.
QString outstanding_column(const QString& field);

}  // namespace tl::docengine
