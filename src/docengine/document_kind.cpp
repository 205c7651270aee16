/*
 * Answers lookups on a kind's descriptor; the pointers returned lead into its own vectors and hold
 * only while those stay unchanged.
 */
#include "docengine/document_kind.h"

namespace tl::docengine {

LineTarget DocumentKind::lineTarget(int set) const {
    // Set 1 of a kind without second lines falls through to the kind's own.
    if (set == 1 && secondLines) return secondLines->target;
    return {linesTable, saveProc, lineDeleteProc, saveParams, source.linesTable};
}

const LineColumn* DocumentKind::column(const QString& field) const {
    for (const LineColumn& c : columns)
        if (c.field.compare(field, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

const HeaderField* DocumentKind::headerField(const QString& key) const {
    for (const HeaderField& f : header)
        if (f.key == key) return &f;
    return nullptr;
}

// When several fields share a list, the first in header order wins.
const HeaderField* DocumentKind::listField(ListSource list) const {
    for (const HeaderField& f : header)
        if (f.list == list) return &f;
    return nullptr;
}

}  // namespace tl::docengine
