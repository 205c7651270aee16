/*
 * Answers whether a document's stock would fall short, for kinds stored beforehand by key. The
 * body finds the kind, describes the document's lines with document_lines as posting does, and
 * leaves the refusal to the stock check.
 */
#include "server/documents/stock_guard.h"

#include "server/documents/stock_posting.h"
#include "server/stock/ledger.h"

#include <QHash>

namespace tl::server::documents {

namespace {

QHash<QString, std::shared_ptr<const DocumentKind>>& checked() {
    static QHash<QString, std::shared_ptr<const DocumentKind>> byKey;
    return byKey;
}

// The kind by its key, never a table the caller names.
void stock_guard(tl::db::ProcContext& p) {
    // Parameters are read by name, so these names must match the ones register_stock_guard_check
    // declares.
    const QString key = p.text("kind");
    const auto kind = checked().value(key);
    if (!kind) p.fail(QStringLiteral("单据种类“%1”不存在。").arg(key));
    stock::refuse_short_keys(p.conn, document_lines(*kind, p.text("dh")));
}

}  // namespace

void register_stock_guard(std::shared_ptr<const DocumentKind> kind) {
    const QString key = kind->key;
    checked().insert(key, std::move(kind));
}

void register_stock_guard_check(tl::db::ProcRegistry& r) {
    r.add({QStringLiteral("jxc_doc_stock_guard"), {{"kind"}, {"dh"}}, stock_guard, tl::db::Access::Read});
}

}  // namespace tl::server::documents
