/*
 * Keeps one pointer per window class in a function-local static list. The kinds are not copied, so
 * each must live as long as the list is read.
 */
#include "docengine/registered_document_kinds.h"

namespace tl::docengine {

namespace {

QVector<const DocumentKind*>& kinds() {
    static QVector<const DocumentKind*> known;
    return known;
}

}  // namespace

void remember_document_kind(const DocumentKind& kind) {
    for (const DocumentKind*& known : kinds()) {
        if (known->windowClass == kind.windowClass) {
            known = &kind;
            return;
        }
    }
    kinds().append(&kind);
}

QVector<const DocumentKind*> registered_document_kinds() { return kinds(); }

}  // namespace tl::docengine
