#pragma once
// The sales quotation jxc_xs_bj ("XB", 销售报价): the order's header, lines replaced as a
// whole on every save, no size-colour, S/N or batch pop-up, a fixed template.
#include "docengine/document_kind.h"

namespace tl::sales {

const tl::docengine::DocumentKind& sales_quotation_kind();

}  // namespace tl::sales
