#pragma once
// The assembly/disassembly template and document as the server knows them: goods documents
// without a partner, numbered by the department and employee of their header, with two
// sets of lines under one header: the goods that enter stock and the goods that leave it.
#include "server/documents/document_kind.h"

namespace tl::server::assembly {

struct AssemblyKind {
    documents::DocumentKind incoming;  // <key>_zeng_mx
    documents::DocumentKind outgoing;  // <key>_jian_mx
};

// The template jxc_zuchai_mb ("ZM", 组拆模板): moves no stock; a document is filled from it.
AssemblyKind assembly_template();

// The document jxc_zuchai ("ZC", 组装拆分): approval issues the outgoing lines from the
// batches and receives the incoming lines as new batches at their own amounts.
AssemblyKind assembly_document();

}  // namespace tl::server::assembly
