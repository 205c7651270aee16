#include "server/documents/register_document_kind.h"

#include "server/documents/document_procedures.h"
#include "server/documents/line_save.h"
#include "server/documents/reverse_guards.h"
#include "server/documents/source_lines.h"
#include "server/documents/stock_guard.h"
#include "server/references.h"
#include "server/serials/serial_procedures.h"
#include "server/shell/closed_period_guard.h"
#include "server/shell/period_close.h"
#include "server/sizecolour/cell_procedures.h"

namespace tl::server::documents {

namespace {

using Body = void (*)(tl::db::ProcContext&, const DocumentKind&);

std::function<void(tl::db::ProcContext&)> bound(Body body, const std::shared_ptr<const DocumentKind>& kind) {
    return [body, kind](tl::db::ProcContext& p) { body(p, *kind); };
}

QVector<std::shared_ptr<const DocumentKind>>& registered() {
    static QVector<std::shared_ptr<const DocumentKind>> kinds;
    return kinds;
}

// Registering a kind again replaces it where it stood.
void remember(const std::shared_ptr<const DocumentKind>& kind) {
    for (auto& known : registered()) {
        if (known->key == kind->key) {
            known = kind;
            return;
        }
    }
    registered().append(kind);
}

}  // namespace

// The keys only find the line.
QVector<tl::db::ProcParam> line_save_parameters(const DocumentKind& kind) {
    QVector<tl::db::ProcParam> params;
    for (const SaveField& f : kind.saveFields) {
        const QString& table = f.target == FieldTarget::Header ? kind.header() : kind.lines();
        params.append(
            {f.name, false, f.type == FieldType::Key ? QString() : table + u'.' + f.columnName(), f.decimals});
    }
    return params;
}

namespace {

// The same names, each taking a list of one value per line; the lines' values are fitted to
// their columns as <key>_save's are, line by line.
QVector<tl::db::ProcParam> line_list_parameters(const DocumentKind& kind) {
    QVector<tl::db::ProcParam> params;
    for (const SaveField& f : kind.saveFields) params.append({f.name});
    return params;
}

// Every procedure that changes the document, its lines, cells or settlement is held to the
// closed period by the document's date and by the date it gives the document (its S/N rows
// are prepared, empty, whatever its state, and approval holds them).
void guard_books_of(tl::db::ProcRegistry& r, const DocumentKind& kind) {
    for (const char* suffix : {"_zhu_dh", "_zhu_en", "_zhu_en_f", "_zhu_del"})
        guard_document_books(r, kind.procedure(suffix), kind.header());
    for (const char* suffix : {"_save", "_save_lines", "_mx_del"})
        guard_document_books(r, kind.lineProcedure(suffix), kind.header());
    for (const char* suffix : {"_save", "_confirm"}) guard_document_books(r, kind.cells() + suffix, kind.header());
    guard_document_books(r, kind.procedure("_zhu_xk"), kind.header(), QStringLiteral("yw_dh"), QStringLiteral("dh"));
}

}  // namespace

void register_document_kind(tl::db::ProcRegistry& r, DocumentKind descriptor) {
    const auto kind = std::make_shared<const DocumentKind>(std::move(descriptor));
    QVector<tl::db::ProcParam> approval{{"dh"}, {"uid"}, {"time"}};
    const QVector<tl::db::ProcParam> reverse = approval;
    if (kind->approvalTakesFlag) approval.append({"flag"});
    r.add({kind->procedure("_zhu_dh"), number_parameters(*kind), bound(number_document, kind)});
    const LineSave save(kind);
    r.add({kind->lineProcedure("_save"), line_save_parameters(*kind), save});
    r.add({kind->lineProcedure("_save_lines"), line_list_parameters(*kind),
           [save](tl::db::ProcContext& p) { save.saveLines(p); }});
    r.add({kind->lineProcedure("_mx_del"), {{"dh"}, {"orderid"}}, bound(delete_line, kind)});
    r.add({kind->procedure("_zhu_en"), approval, bound(approve_document, kind)});
    r.add({kind->procedure("_zhu_en_f"), reverse, bound(reverse_approval, kind)});
    r.add({kind->procedure("_zhu_del"), {{"dh"}}, bound(delete_document, kind)});
    if (kind->keepsSerials) serials::register_line_serials(r, kind->key, kind->signedLines());
    if (kind->keepsCells) {
        sizecolour::register_cell_procedures(r, {kind->key, kind->lines(), kind->header(), kind->issues()});
        sizecolour::register_line_confirm(r, kind);
    }
    if (!kind->settlementHeader.isEmpty())
        r.add({kind->procedure("_zhu_xk"), cash_settlement_parameters(*kind), bound(settle_in_cash, kind)});
    register_taker(*kind);
    if (kind->refusesShortKeys) register_stock_guard(kind);
    register_reverse_guards(kind);
    if (kind->closable) {
        register_closable_table(kind->header(), QStringLiteral("rq"));
        guard_books_of(r, *kind);
    }
    register_master_references(*kind);
    remember(kind);
}

// Every master row a document's header or lines name (its partner, warehouse, goods,
// unit, department, employee, account...) stays while the document does.
void register_master_references(const DocumentKind& kind) {
    for (const QVector<SaveField>* fields : {&kind.numberKeys, &kind.saveFields}) {
        for (const SaveField& f : *fields) {
            if (f.type != FieldType::Id) continue;
            if (f.target != FieldTarget::Line) register_reference(f.refTable, kind.header(), f.columnName());
            if (f.target == FieldTarget::Line || f.target == FieldTarget::HeaderAndLine)
                register_reference(f.refTable, kind.lines(), f.columnName());
        }
    }
}

QVector<const DocumentKind*> registered_document_kinds() {
    QVector<const DocumentKind*> kinds;
    for (const auto& kind : registered()) kinds.append(kind.get());
    return kinds;
}

}  // namespace tl::server::documents
