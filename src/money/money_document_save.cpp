/*
 * Runs the numbering, writing and approval calls of a money document with the signed-in operator's
 * ids.
 */
#include "money/money_document_save.h"

#include "platform/db/named_call.h"
#include "platform/db/procedures.h"
#include "shell/sign_in_context.h"

namespace tl::money {

QString save_money_document(tl::db::Connection& c, const MoneyDocumentKind& kind, const QString& dh, const QString& rq,
                            const QList<std::pair<QString, QVariant>>& numberKeys,
                            const std::function<void(const QString& dh)>& write) {
    QString saved = dh;
    tl::db::in_transaction(c, [&] {
        // Set again inside the body, so a repeated run would start from dh and not from a number
        // that was rolled back.
        saved = dh;
        if (saved.isEmpty()) {
            tl::db::NamedArgs args{
                {"rq", rq}, {"wid", tl::shell::cur_wid}, {"uid", tl::shell::cur_uid}, {"my_head", kind.prefix}};
            // Goes to the numbering call only; a document that already has a number skips it.
            args.pairs += numberKeys;
            saved = tl::db::call(c, kind.procedure("_zhu_dh"), args).output("dh").toString();
        }
        write(saved);
    });
    return saved;
}

void approve_money_document(tl::db::Connection& c, const MoneyDocumentKind& kind, const QString& dh,
                            const QString& rq) {
    QVariantList args = {dh, tl::shell::cur_uid, rq};
    // Kinds with this flag have an approval procedure that takes one more argument.
    if (kind.approvalFlag) args << 0;
    tl::db::call(c, kind.procedure("_zhu_en"), args);
}

}  // namespace tl::money
