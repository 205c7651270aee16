// Every kind's reverse-approval guards are the server's, asked by the kind's key before the
// question: the server must know each kind by the key its window sends, or every reverse
// approval of that kind would stop at "单据种类…不存在。".
#include "docengine/registered_document_kinds.h"
#include "platform/db/procedures.h"
#include "program_windows/window_walk.h"
#include "shell/dm.h"

#include <gtest/gtest.h>

namespace {

class ReverseGuardKinds : public tl::test::RegisteredWindowsTest {};

TEST_P(ReverseGuardKinds, TheServerKnowsEveryGuardedKindByItsKey) {
    int guards = 0;
    for (const tl::docengine::DocumentKind* kind : tl::docengine::registered_document_kinds()) {
        for (const tl::docengine::Step& step : kind->reverseSteps) {
            if (step.kind != tl::docengine::StepKind::Guard) continue;
            ++guards;
            try {
                tl::db::call(*tl::shell::DM->adoc_main, step.check, {kind->key, "NONE"});
            } catch (const tl::db::DbError& e) {
                ADD_FAILURE() << kind->windowClass.toStdString() << " " << step.check.toStdString() << ": "
                              << e.text().toStdString();
            }
        }
    }
    EXPECT_GE(guards, 20) << "the receipts, returns, deliveries, counts, production and assembly";
}

TL_ENGINES(ReverseGuardKinds);

}  // namespace
