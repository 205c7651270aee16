#pragma once
// The assembly/disassembly template "组拆模板" and document "组装拆分": production-like
// goods documents whose lines come in two sets on two pages, the goods that enter stock
// (入货信息) and the goods that leave it (出货信息). A document may be filled from a template.
#include "docengine/document_kind.h"

namespace tl::assembly {

const tl::docengine::DocumentKind& assembly_template_kind();
const tl::docengine::DocumentKind& assembly_document_kind();

}  // namespace tl::assembly
