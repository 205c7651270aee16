#pragma once
// The stock count jxc_kc_pd ("PD", 盘点单) as its window knows it.
#include "docengine/document_kind.h"

namespace tl::warehouse {

const tl::docengine::DocumentKind& stock_count_kind();

// The count's line recalculation: the difference h_sl is what was counted (pd_sl) less the
// book (kc_sl), the amount h_je the difference at the line's price. A size-colour line's
// difference is the total of its matrix, whose cells move the stock of each colour and
// size; what was counted then follows from it. An empty quantity or price leaves what
// follows from it empty (saved as 0). No formulas, units, discount or tax.
void recalc_count_line(tl::docengine::LineFields& line, const tl::docengine::LineGoods& goods);

}  // namespace tl::warehouse
