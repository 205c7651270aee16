#pragma once
// The document lists by window class: each kind's list is one DocumentListWindow, at most
// one open per class, opened through the shell's window registry (the document window's
// 查询 opens it with itself as owner, so the list goes with it) and the owner of its
// column-layout dialog.
#include "doclist/document_list_window.h"

namespace tl::doclist {

// Registers `kind.listClass` as a window and a column-layout owner. `kind` lives as long
// as the program.
void register_document_list(const DocumentListKind& kind);
// The open list of that class (its instance variable), or null.
DocumentListWindow* document_list(const QString& listClass);

}  // namespace tl::doclist
