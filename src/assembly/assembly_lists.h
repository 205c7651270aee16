#pragma once
// "单据查询" of the assembly template and the assembly document, and the template picker
// 选择模板 of the document.
namespace tl::assembly {

void register_assembly_lists();

}  // namespace tl::assembly
