#pragma once
// The goods-document kinds the program registered a window for, so that what every kind
// needs elsewhere (its list, layout, template, formulas) can be checked over all of them.
#include "docengine/document_kind.h"

#include <QVector>

namespace tl::docengine {

// Called by register_document_window; a kind registered again replaces itself.
void remember_document_kind(const DocumentKind& kind);
// In the order first registered.
QVector<const DocumentKind*> registered_document_kinds();

}  // namespace tl::docengine
