#include "server/documents/register_document_kind.h"

#include "server/documents/document_procedures.h"
#include "server/documents/line_save.h"
#include "server/documents/source_lines.h"
#include "server/shell/period_close.h"

namespace tl::server::documents {

namespace {

using Body = void (*)(tl::db::ProcContext&, const DocumentKind&);

std::function<void(tl::db::ProcContext&)> bound(Body body, const std::shared_ptr<const DocumentKind>& kind) {
    return [body, kind](tl::db::ProcContext& p) { body(p, *kind); };
}

QVector<tl::db::ProcParam> save_parameters(const DocumentKind& kind) {
    QVector<tl::db::ProcParam> params;
    for (const SaveField& f : kind.saveFields) params.append({f.name});
    return params;
}

}  // namespace

void register_document_kind(tl::db::ProcRegistry& r, DocumentKind descriptor) {
    const auto kind = std::make_shared<const DocumentKind>(std::move(descriptor));
    QVector<tl::db::ProcParam> approval{{"dh"}, {"uid"}, {"time"}};
    const QVector<tl::db::ProcParam> reverse = approval;
    if (kind->approvalTakesFlag) approval.append({"flag"});
    r.add({kind->procedure("_zhu_dh"), number_parameters(*kind), bound(number_document, kind)});
    r.add({kind->procedure("_save"), save_parameters(*kind), LineSave(kind)});
    r.add({kind->procedure("_mx_del"), {{"dh"}, {"orderid"}}, bound(delete_line, kind)});
    r.add({kind->procedure("_zhu_en"), approval, bound(approve_document, kind)});
    r.add({kind->procedure("_zhu_en_f"), reverse, bound(reverse_approval, kind)});
    r.add({kind->procedure("_zhu_del"), {{"dh"}}, bound(delete_document, kind)});
    if (!kind->settlementHeader.isEmpty())
        r.add({kind->procedure("_zhu_xk"), cash_settlement_parameters(), bound(settle_in_cash, kind)});
    register_taker(*kind);
    if (kind->closable) register_closable_table(kind->header(), QStringLiteral("rq"));
}

}  // namespace tl::server::documents
