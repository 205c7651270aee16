#include "document_fixture.h"

#include "server/documents/refusals.h"
#include "support/concurrent_clients.h"

using tl::db::call;
using tl::db::Connection;

namespace tl::test {

class LineTotals : public DocumentTest {
protected:
    // Clients saving lines of a new document at once, each line in a transaction of its own,
    // over and over: each client its own line, and every other round the first line too, with
    // the round as its quantity; `alsoStore` (the client's connection, the document, the
    // line's key, the round) runs after each save in its transaction. The document's number.
    using Also = std::function<void(Connection&, const QString& dh, qint64 orderid, int round)>;
    QString saveLinesAtOnce(const Also& alsoStore) {
        const int clients = GetParam() == Engine::Postgres ? 8 : 3;
        const int rounds = 10;
        const QString dh = number();
        QVector<qint64> keys;
        for (int k = 0; k < clients; ++k) keys << save(dh, {tea, 1, 1});
        const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int client) {
            for (int round = 1; round <= rounds; ++round) {
                const qint64 line = round % 2 ? keys[client] : keys[0];
                tl::db::in_transaction(c, [&] {
                    save_args(dh, {tea, double(round), round * 1.0001 + client, QString::number(line)})
                        .call(c, "jxc_cg_rk_save");
                    alsoStore(c, dh, line, round);
                });
            }
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        return dh;
    }
};

namespace {

// The documents whose four totals are not their lines' sums, to the four places kept.
const char* const kTotalsOff =
    "select count(*) from jxc_cg_rk_zhu Z where "
    "Z.h_je <> round((select coalesce(sum(h_je), 0) from jxc_cg_rk_mx M where M.dh = Z.dh), 4) or "
    "Z.zk_je <> round((select coalesce(sum(zk_je), 0) from jxc_cg_rk_mx M where M.dh = Z.dh), 4) or "
    "Z.t_je <> round((select coalesce(sum(t_je), 0) from jxc_cg_rk_mx M where M.dh = Z.dh), 4) or "
    "Z.ys_je <> round((select coalesce(sum(HT_je), 0) from jxc_cg_rk_mx M where M.dh = Z.dh), 4)";

}  // namespace

// A line saved alone moves the totals by its own change. Amounts of four places that a
// binary number does not hold exactly, a line saved twice, one whose amount goes to zero,
// a removed line and a save of many lines in the same transaction as single ones: after
// each step every total is the sum of the lines, the same on both engines.
TEST_P(LineTotals, TotalsEqualTheLinesSumAfterEveryKindOfLineChange) {
    const QString dh = number();
    qint64 a = 0, b = 0, c = 0;
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"three new lines", [&] {
             a = save(dh, {tea, 1, 0.1});
             b = save(dh, {tea, 3, 0.2});
             c = save(dh, {tea, 7, 1234.5678});
         }},
        {"a line saved again", [&] { save(dh, {tea, 1, 0.3333, QString::number(a)}); }},
        {"the same line saved twice in one transaction", [&] {
             tl::db::in_transaction(*conn, [&] {
                 save(dh, {tea, 2, 5.0001, QString::number(b)});
                 save(dh, {tea, 2, 7.0007, QString::number(b)});
             });
         }},
        {"an amount gone to zero", [&] { save(dh, {tea, 7, 0, QString::number(c)}); }},
        {"a removed line", [&] { call(*conn, "jxc_cg_rk_mx_del", {dh, QString::number(a)}); }},
        {"single lines and all lines in one transaction", [&] {
             tl::db::in_transaction(*conn, [&] {
                 save(dh, {tea, 1, 9.99, QString::number(b)});
                 lines_args({save_args(dh, {tea, 4, 0.0003}), save_args(dh, {tea, 5, 11.1111, QString::number(c)})})
                     .call(*conn, "jxc_cg_rk_save_lines");
                 save(dh, {tea, 1, 2.5, QString::number(b)});
             });
         }},
        {"a change rolled back", [&] {
             EXPECT_THROW(tl::db::in_transaction(*conn, [&] {
                              save(dh, {tea, 1, 500, QString::number(b)});
                              throw tl::db::DbError("given up");
                          }),
                          tl::db::DbError);
         }},
    };
    for (const auto& [what, step] : steps) {
        step();
        EXPECT_EQ(value(kTotalsOff), 0) << what;
    }
    EXPECT_NEAR(value("select h_je from jxc_cg_rk_zhu where dh = ?", {dh}), 2.5 + 0.0003 + 11.1111, 1e-9);
}

// A stored line saved alone is refused as before, by the header's write that carries its
// guards, and nothing changes: neither the line, the header nor the totals.
TEST_P(LineTotals, ARefusedSaveOfAStoredLineLeavesTheDocumentAndItsTotalsAsTheyWere) {
    const QString dh = number();
    const qint64 line = save(dh, {tea, 2, 10});
    QString before = state();
    EXPECT_EQ(refusal([&] { save(dh, {tea, 3, 99, QString::number(line), {}, {}, 999}); }),
              QStringLiteral("找不到仓库（编号“999”）"));
    EXPECT_EQ(state(), before);
    approve(dh);
    before = state();
    EXPECT_EQ(refusal([&] { save(dh, {tea, 3, 99, QString::number(line)}); }),
              tl::server::documents::kApprovedDocument);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(value("select h_je from jxc_cg_rk_zhu where dh = ?", {dh}), 10);
}

// Clients saving lines of one document alone at once, each line its own transaction as the
// size-colour matrix's 确定 saves them, over and over: the header's lock orders them, and the
// totals end as the lines' sum.
TEST_P(LineTotals, ClientsSavingLinesOfOneDocumentAtOnceLeaveTotalsEqualToTheLines) {
    saveLinesAtOnce([](Connection&, const QString&, qint64, int) {});
    EXPECT_EQ(value(kTotalsOff), 0);
}

// Clients confirming matrices of lines of one document at once, as the size-colour 确定 does:
// the line saved with the matrix total and its two cells stored in one transaction, the
// cells' sum read with their write. Each client is given the sum of what it wrote, and in the
// end the totals are the lines' sum and each line's cells make its quantity.
TEST_P(LineTotals, ClientsConfirmingMatricesOfOneDocumentAtOnceKeepLinesCellsAndTotalsAgreed) {
    conn->exec("insert into zl_color (code, name) values ('C1', '红')");
    conn->exec("insert into zl_chima (code, name) values ('S1', 'M'), ('S2', 'L')");
    const QVariant red = conn->scalar("select autoid from zl_color where code = 'C1'");
    const QVariantList sizes{conn->scalar("select autoid from zl_chima where code = 'S1'"),
                             conn->scalar("select autoid from zl_chima where code = 'S2'")};
    const QString dh = saveLinesAtOnce([&](Connection& c, const QString& number, qint64 orderid, int round) {
        const QVariant mxid =
            c.scalar("select autoid from jxc_cg_rk_mx where dh = ? and orderid = ?", {number, orderid});
        const QString half = QString::number(round / 2.0);
        const double sum =
            call(c, "jxc_cg_rk_cc_save", {number, mxid, QVariantList{red, red}, sizes, QVariantList{half, half}})
                .results.value(0)
                .rows.value(0)
                .value(0)
                .toDouble();
        if (sum != round) throw tl::db::DbError(QStringLiteral("round %1 was given the sum %2").arg(round).arg(sum));
    });
    EXPECT_EQ(value(kTotalsOff), 0);
    EXPECT_EQ(value("select count(*) from jxc_cg_rk_mx M where M.dh = ? and M.h_sl <> (select sum(X.sl) from "
                    "jxc_cg_rk_cc X where X.dh = M.dh and X.mxid = M.autoid)",
                    {dh}),
              0);
}

TL_ENGINES(LineTotals);

}  // namespace tl::test
