// Every goods-document window calls its procedures by parameter name (number, line save,
// approval, reverse approval, delete): a name the server's procedure does not declare, or a
// declared one the window does not send, would store wrong values or none, so each
// registered kind is matched to its procedures.
#include "docengine/document_store.h"
#include "docengine/registered_document_kinds.h"
#include "platform/db/named_call.h"
#include "purchasing/register_purchasing.h"
#include "sales/register_sales.h"
#include "server/account_sets.h"

#include <gtest/gtest.h>

TEST(DocumentParameters, EveryKindSendsExactlyWhatItsProceduresDeclare) {
    tl::server::register_procedures();
    tl::purchasing::register_purchasing();
    tl::sales::register_sales();
    const auto kinds = tl::docengine::registered_document_kinds();
    ASSERT_GE(kinds.size(), 7);
    for (const tl::docengine::DocumentKind* kind : kinds) {
        const struct {
            const QString& procedure;
            QStringList names;
        } calls[] = {{kind->numberProc, tl::docengine::number_parameter_names(*kind)},
                     {kind->saveProc, tl::docengine::save_parameter_names(*kind)},
                     {kind->lineTarget(1).saveProc, tl::docengine::save_parameter_names(*kind, 1)},
                     {kind->approveProc, tl::docengine::approval_parameter_names(*kind)},
                     {kind->reverseProc, tl::docengine::reverse_parameter_names()},
                     {kind->deleteProc, tl::docengine::delete_parameter_names()}};
        for (const auto& c : calls) {
            if (c.procedure.isEmpty()) continue;  // a kind without reverse approval
            try {
                tl::db::NamedCall(c.procedure, c.names);
            } catch (const tl::db::DbError& e) {
                ADD_FAILURE() << kind->windowClass.toStdString() << ": " << e.text().toStdString();
            }
        }
    }
}
