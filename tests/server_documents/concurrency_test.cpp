#include "document_fixture.h"

#include "support/concurrent_clients.h"

#include <QMutex>
#include <QSet>

using tl::db::call;
using tl::db::Connection;

namespace tl::test {

using Concurrency = DocumentTest;

// Every client saves receipts of one goods item (number and lines in one transaction),
// approves them, and issues part of what it received, all at once. The stock, the consumed
// quantities and the numbers come out exact, and no client sees the engine's lock or
// serialization errors.
TEST_P(Concurrency, ClientsReceivingAndIssuingOneItemAtOnceLeaveExactStock) {
    const int clients = GetParam() == Engine::Postgres ? 20 : 4;
    const int rounds = 3;
    QMutex lock;
    QStringList numbers;
    const auto saved = [&](Connection& c, const QString& kind, const QVector<Line>& lines) {
        QString dh;
        tl::db::in_transaction(c, [&] {
            dh = call(c, kind + "_zhu_dh", {supplier, "2024-03-10 09:30:00", 1, 0, ""}).output("dh").toString();
            for (const Line& l : lines) call(c, kind + "_save", save_args(dh, l));
        });
        call(c, kind + "_zhu_en", kind == kIssueKind ? QVariantList{dh, 0, "2024-03-10 10:00:00"}
                                                     : QVariantList{dh, 0, "2024-03-10 10:00:00", 0});
        QMutexLocker hold(&lock);
        numbers << dh;
    };
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int) {
        for (int round = 0; round < rounds; ++round) {
            saved(c, "jxc_cg_rk", {{tea, 2, 10}, {tea, 3, 18}});
            saved(c, kIssueKind, {{tea, 4, 0}});
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const int documents = clients * rounds;
    EXPECT_EQ(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), 2 * documents);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), documents);
    EXPECT_EQ(value("select sum(kc_sl) from vjxc_kucun_zhu where hid = ?", {tea}), documents);
    EXPECT_EQ(value("select sum(h_sl_c) from jxc_kucun"), 4 * documents);
    EXPECT_EQ(value("select sum(sl) from jxc_kucun_xh"), 4 * documents);
    EXPECT_EQ(value("select count(*) from jxc_kucun where h_sl_c > h_sl"), 0);
    EXPECT_EQ(value("select count(distinct orderid) from jxc_cg_rk_mx"), 2 * documents);
}

TL_ENGINES(Concurrency);

}  // namespace tl::test
