/*
 * Keeps one pointer per key in a function-local static list; a repeated key takes over the earlier
 * slot. The kinds are not copied and must outlive it.
 */
#include "docengine/registered_kinds.h"

namespace tl::docengine {

namespace {

QVector<const DocumentKind*>& kinds() {
    static QVector<const DocumentKind*> registered;
    return registered;
}

}  // namespace

void remember_document_kind(const DocumentKind& kind) {
    for (const DocumentKind*& known : kinds())
        if (known->key == kind.key) {
            known = &kind;
            return;
        }
    kinds() << &kind;
}

QVector<const DocumentKind*> registered_document_kinds() { return kinds(); }

}  // namespace tl::docengine
