#include "server/assembly/assembly_kinds.h"

#include "server/documents/kind_parts.h"
#include "server/production/production_kinds.h"

namespace tl::server::assembly {

using namespace documents;

namespace {

// Both sets carry the production line; `ownIncoming` is what the incoming lines send besides.
AssemblyKind assembly_kind(const char* key, const char* prefix, const char* caption, StockDirection in,
                           StockDirection out, const QVector<SaveField>& ownIncoming) {
    AssemblyKind k{production::production_kind(key, prefix, caption), {}};
    k.incoming.keepsSerials = false;
    k.incoming.keepsCells = false;
    k.incoming.lineSet = QStringLiteral("zeng");
    k.incoming.stock = in;
    k.incoming.saveFields = production::production_line_fields() << ownIncoming;
    k.outgoing = k.incoming;
    k.outgoing.lineSet = QStringLiteral("jian");
    k.outgoing.stock = out;
    k.outgoing.totalsLines = k.incoming.lines();
    k.outgoing.saveFields = production::production_line_fields();
    return k;
}

}  // namespace

AssemblyKind assembly_template() {
    AssemblyKind k = assembly_kind("jxc_zuchai_mb", "ZM", "组拆模板", StockDirection::None, StockDirection::None, {});
    k.incoming.closable = k.outgoing.closable = false;
    return k;
}

// An incoming line copied from a template names it (old_dh) and brings the template line's
// quantity (old_sl), which nothing reads and the server does not keep.
AssemblyKind assembly_document() {
    return assembly_kind("jxc_zuchai", "ZC", "组装拆分", StockDirection::Receive, StockDirection::Issue,
                         {text_field("old_dh"), SaveField{"old_sl", FieldType::Number, FieldTarget::ServerKept}});
}

}  // namespace tl::server::assembly
