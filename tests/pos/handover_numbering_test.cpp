// Hand-overs numbered and saved by many clients at once: every one gets a number of its
// own and keeps its lines.
#include "platform/db/named_call.h"
#include "pos/pos_fixture.h"
#include "shell/sign_in_context.h"
#include "support/concurrent_clients.h"

#include <QSet>

namespace tl::test {
namespace {

class HandoverNumbering : public PosTest {};

TEST_P(HandoverNumbering, ConcurrentClientsNumberAndSaveHandoversOfTheirOwn) {
    // Postgres runs twelve clients and the other case three, and the checks at the end are written
    // against this count.
    const int clients = GetParam() == tl::db::Engine::Postgres ? 12 : 3;
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](tl::db::Connection& c, int client) {
        // Taking the number and saving both lines share one transaction, so a hand-over is
        // committed with its lines or not at all.
        tl::db::in_transaction(c, [&] {
            const QString dh = tl::db::call(c, "pos_jk_zhu_dh",
                                            tl::db::NamedArgs{{"jwid", branch},
                                                              {"rq", "2026-03-10 10:00:00"},
                                                              {"wid", 1},
                                                              {"uid", tl::shell::cur_uid},
                                                              {"my_head", "PJ"}})
                                   .output("dh")
                                   .toString();
            // The second amount depends on the client, so totals differ: client 2 saves 300 and
            // 202, 502 in all.
            for (double je : {300.0, 200.0 + client})
                tl::db::call(c, "pos_jk_save",
                             tl::db::NamedArgs{{"dh", dh},
                                               {"zhid", cash},
                                               {"fsid", method},
                                               {"je", je},
                                               {"bmid", department},
                                               {"sellid", employee},
                                               {"memo", ""},
                                               {"jwid", branch},
                                               {"zhaiyao", ""},
                                               {"yw_kind", "POS交款"}});
        });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Two clients given the same number would count once here, leaving fewer distinct numbers than
    // clients.
    EXPECT_EQ(scalar("select count(distinct dh) from pos_jk_zhu where dh like 'PJ%'").toInt(), clients);
    // Two lines for each client: 24 on Postgres, otherwise 6.
    EXPECT_EQ(scalar("select count(*) from pos_jk_mx").toInt(), 2 * clients);
    // Counts the hand-overs whose stored total differs from the sum of their own lines. One
    // without lines compares with null and is not counted, which is why the line count above is
    // needed too.
    EXPECT_EQ(scalar("select count(*) from pos_jk_zhu where je <> (select sum(je) from pos_jk_mx M where M.dh = "
                     "pos_jk_zhu.dh)")
                  .toInt(),
              0);
}

TL_ENGINES(HandoverNumbering);

}  // namespace
}  // namespace tl::test
