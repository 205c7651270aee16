#include "sales_delivery/delivery_procedures_fixture.h"
#include "support/concurrent_clients.h"

#include <QMutex>

using tl::db::call;
using tl::db::Connection;

namespace tl::test {

using DeliveryConcurrency = DeliveryProcedures;

// 50 in stock; every client delivers 2 at a time (number and line in one transaction,
// then the approval), all at once, asking for more than there is: each approval takes
// what the stock still holds or is refused for the shortage. The deliveries never take
// more than the stock, and the stock and the batches' issued quantities come out exact.
TEST_P(DeliveryConcurrency, ClientsDeliveringOneItemAtOnceNeverTakeMoreThanTheStock) {
    const int clients = GetParam() == Engine::Postgres ? 20 : 4;
    const int rounds = 50 / (2 * clients) + 2;
    posted({{tea, 20, 100}});
    posted({{tea, 30, 180}});
    QMutex lock;
    int delivered = 0;
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int) {
        for (int round = 0; round < rounds; ++round) {
            QString dh;
            tl::db::in_transaction(c, [&] {
                dh = call(c, kDeliveryKind + "_zhu_dh", numberArgs()).output("dh").toString();
                deliveryArgs(dh, {tea, 2, 20}).call(c, kDeliveryKind + "_save");
            });
            const QString refused = refusal([&] { call(c, kDeliveryKind + "_zhu_en", {dh, 0, "2024-03-10 10:00:00", 0}); });
            if (refused == QStringLiteral("T01红茶库存不够。")) continue;
            if (!refused.isEmpty()) throw tl::db::DbError(refused);
            QMutexLocker hold(&lock);
            delivered += 2;
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(delivered, 50) << "the demand exceeds the stock, so all of it goes";
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 0);
    EXPECT_EQ(value("select coalesce(sum(kc_sl), 0) from vjxc_kucun_zhu where hid = ?", {tea}), 0);
    EXPECT_EQ(value("select sum(h_sl_c) from jxc_kucun"), 50);
    EXPECT_EQ(value("select sum(sl) from jxc_kucun_xh where doc_kind = ?", {kDeliveryKind}), 50);
    EXPECT_EQ(value("select count(*) from jxc_kucun where h_sl_c > h_sl"), 0);
    EXPECT_EQ(value("select count(*) from jxc_xs_ck_zhu where bit_en = 1"), 25);
    EXPECT_EQ(value("select sum(sl * h_dj) from jxc_kucun_xh"), 100 + 180) << "every batch issued at its cost";
}

TL_ENGINES(DeliveryConcurrency);

}  // namespace tl::test
