/*
 * Decides whether a document's approval may be reversed, each rule being one function that either
 * fails with its refusal or returns quietly. check wraps such a function into a procedure body
 * that finds the kind in guarded() by key, so a kind can be asked about only after
 * register_reverse_guards has stored it.
 */
#include "server/documents/reverse_guards.h"

#include "server/documents/refusals.h"
#include "server/documents/source_lines.h"
#include "server/stock/ledger.h"

#include <QHash>

namespace tl::server::documents {

namespace {

QHash<QString, std::shared_ptr<const DocumentKind>>& guarded() {
    static QHash<QString, std::shared_ptr<const DocumentKind>> byKey;
    return byKey;
}

// The table name goes into the statement as text and only dh is bound, so table has to come from a
// descriptor or a literal, not from a caller's parameter.
bool has_rows(tl::db::Connection& c, const QString& table, const QString& dh) {
    return c.scalar("select count(*) from " + table + " where yw_dh = ?", {dh}).toInt() > 0;
}

using Guard = void (*)(const tl::db::ProcContext&, const DocumentKind&, const QString&);

// The guard's procedure body: the kind by its key (never a table named by the caller),
// then the guard on the document.
std::function<void(tl::db::ProcContext&)> check(Guard guard) {
    // Parameters are read by position: 0 is the kind and 1 the document number, in the order
    // register_reverse_guard_checks declares them.
    return [guard](tl::db::ProcContext& p) {
        const QString key = p.text(0);
        const auto kind = guarded().value(key);
        if (!kind) p.fail(QStringLiteral("单据种类“%1”不存在。").arg(key));
        guard(p, *kind, p.text(1));
    };
}

// Gives refuse_while_taken the shape of Guard: a default argument does not carry over to a
// function pointer, so its optional orderid has to be left out here.
void refuse_while_taken_over(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh) {
    refuse_while_taken(p, kind, dh);
}

}  // namespace

void refuse_voucher_made(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh) {
    if (kind.voucherGuard && has_rows(p.conn, QStringLiteral("cpz_zhu"), dh)) p.fail(kVoucherMade);
}

void refuse_settled(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh) {
    if (!kind.settlementLines.isEmpty() && has_rows(p.conn, kind.settlementLines, dh)) p.fail(kind.settlementRefusal);
}

void refuse_batches_drawn(const tl::db::ProcContext& p, const DocumentKind& kind, const QString& dh) {
    // Only kinds that bring goods in (receive, transfer, difference) have batches of their own
    // that a later issue could have drawn on.
    if (kind.stock == StockDirection::None || kind.stock == StockDirection::Issue) return;
    stock::refuse_drawn_batches(p.conn, kind.key, dh, kBatchConsumed);
}

void register_reverse_guards(std::shared_ptr<const DocumentKind> kind) {
    const QString key = kind->key;
    guarded().insert(key, std::move(kind));
}

void register_reverse_guard_checks(tl::db::ProcRegistry& r) {
    const QVector<tl::db::ProcParam> params{{"kind"}, {"dh"}};
    const auto add = [&](const char* name, Guard guard) {
        r.add({QString::fromLatin1(name), params, check(guard), tl::db::Access::Read});
    };
    add("jxc_doc_voucher_guard", refuse_voucher_made);
    add("jxc_doc_settlement_guard", refuse_settled);
    add("jxc_doc_taken_guard", refuse_while_taken_over);
    add("jxc_doc_batches_guard", refuse_batches_drawn);
}

}  // namespace tl::server::documents
