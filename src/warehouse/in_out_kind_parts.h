#pragma once
// What the other receipt and the other issue share: a goods document without a partner
// that names an in/out kind, a reason that must not be empty, the warehouse of new lines,
// and a department and handling employee below the lines; lines without discount, tax or
// gift; batches, S/N numbers and size-colour cells. Each kind's file states its way.
#include "docengine/document_kind.h"

namespace tl::warehouse::parts {

// The way a kind moves goods, in its texts: "入库" for the receipt, "出库" for the issue.
struct InOutWay {
    const char* word;    // "入库"
    bool receiving;      // its in/out kinds are receipt kinds (bit_ru=1)
    bool sourceColumns;  // its lines keep the source columns old_dh, old_rq, old_sl
};

tl::docengine::DocumentKind in_out_kind(const char* key, const char* caption, const char* prefix, const InOutWay& way);

}  // namespace tl::warehouse::parts
