#pragma once
// The goods-document kinds whose windows are registered (register_document_window), so
// that what must hold for every kind can be checked over all of them.
#include "docengine/document_kind.h"

namespace tl::docengine {

// Registering a kind of the same window class again replaces it.
void remember_document_kind(const DocumentKind& kind);
QVector<const DocumentKind*> registered_document_kinds();

}  // namespace tl::docengine
