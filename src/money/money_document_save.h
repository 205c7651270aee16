#pragma once
// The server calls behind a money document window's 保存 and 审核, apart from its widgets.
#include "money/money_document_window.h"

#include <functional>

namespace tl::db {
class Connection;
}

namespace tl::money {

// Numbers a new document (`dh` empty) under `numberKeys` and writes it by `write` in one
// transaction: a refusal leaves what was stored, and no number is taken. Returns its number;
// throws the server's refusal.
QString save_money_document(tl::db::Connection& c, const MoneyDocumentKind& kind, const QString& dh, const QString& rq,
                            const QList<std::pair<QString, QVariant>>& numberKeys,
                            const std::function<void(const QString& dh)>& write);

// Approves the document `dh` at `rq` by the signed-in operator; throws the server's refusal.
void approve_money_document(tl::db::Connection& c, const MoneyDocumentKind& kind, const QString& dh,
                            const QString& rq);

}  // namespace tl::money
