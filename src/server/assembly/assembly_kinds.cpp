#include "server/assembly/assembly_kinds.h"

#include "server/documents/kind_parts.h"
#include "server/production/production_kinds.h"

namespace tl::server::assembly {

using namespace documents;

namespace {

// Both sets carry the production line and `own`, what the kind's lines send besides.
AssemblyKind assembly_kind(const char* key, const char* prefix, const char* caption, StockDirection in,
                           StockDirection out, const QVector<SaveField>& own) {
    AssemblyKind k{production::production_kind(key, prefix, caption), {}};
    k.incoming.keepsSerials = false;
    k.incoming.keepsCells = false;
    k.incoming.lineSet = QStringLiteral("zeng");
    k.incoming.stock = in;
    k.incoming.saveFields = production::production_line_fields() << own;
    k.outgoing = k.incoming;  // the same fields: a copied line of either set names its template
    k.outgoing.lineSet = QStringLiteral("jian");
    k.outgoing.stock = out;
    k.outgoing.refusesShortKeys = true;
    k.outgoing.totalsLines = k.incoming.lines();
    return k;
}

}  // namespace

// A template moves no stock, but the period close freezes it with the documents.
AssemblyKind assembly_template() {
    return assembly_kind("jxc_zuchai_mb", "ZM", "组拆模板", StockDirection::None, StockDirection::None, {});
}

// A line of either set copied from a template names it (old_dh) and keeps the template line's
// quantity (old_sl).
AssemblyKind assembly_document() {
    return assembly_kind("jxc_zuchai", "ZC", "组装拆分", StockDirection::Receive, StockDirection::Issue,
                         production::source_line_fields());
}

}  // namespace tl::server::assembly
