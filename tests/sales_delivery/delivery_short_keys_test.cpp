// The approval's own stock check: every line of a goods item, warehouse and attribute that the
// delivery asks more of than it holds, listed as the window shows them; the check is made under
// the goods' locks, so a second client approving the last pieces finds them gone.
#include "sales_delivery/delivery_procedures_fixture.h"
#include "server/stock/short_keys.h"
#include "support/concurrent_clients.h"

#include <QMutex>

namespace tl::test {

namespace {

// The lines a StockShortage of `work` listed; none when it raised none.
QStringList short_lines(const std::function<void()>& work) {
    try {
        work();
    } catch (const tl::server::stock::StockShortage& e) {
        return e.lines();
    }
    return {};
}

}  // namespace

using DeliveryShortKeys = DeliveryProcedures;

// 3 in 主仓 and none in 二仓: the lines of 2 and 2 in 主仓 are both listed with its stock and
// the line of 1 in 二仓 with its own; goods whose stock is not accounted never are. The text
// names the goods as the draw's refusal does, and nothing moves. Once the stock is there the
// same delivery is approved.
TEST_P(DeliveryShortKeys, EveryLineOfAKeyBeyondItsStockIsListedInLineOrder) {
    posted({{tea, 3, 15}});
    const QString dh = salesNumber();
    deliver(dh, {tea, 2, 20});
    deliver(dh, {service, 5, 50});
    deliver(dh, {tea, 1, 10, {}, {}, {}, otherStore});
    deliver(dh, {tea, 2, 20});
    const QString before = state();
    const QString inStore = QStringLiteral("T01>无>主仓>3库存不够。   ");
    EXPECT_EQ(short_lines([&] { approve(dh, kDeliveryKind); }),
              (QStringList{inStore, QStringLiteral("T01>无>二仓>0库存不够。   "), inStore}));
    EXPECT_EQ(refusal([&] { approve(dh, kDeliveryKind); }), QStringLiteral("T01红茶库存不够。"));
    EXPECT_EQ(state(), before);

    posted({{tea, 1, 5}});
    posted({{tea, 1, 5, {}, {}, {}, otherStore}});
    EXPECT_EQ(short_lines([&] { approve(dh, kDeliveryKind); }), QStringList{});
    EXPECT_EQ(value("select bit_en from jxc_xs_ck_zhu where dh = ?", {dh}), 1);
}

// The last 3 pieces, two deliveries of 2 approved at once: one takes them, the other is
// refused with the 1 piece the first left.
TEST_P(DeliveryShortKeys, OfTwoClientsApprovingTheLastPiecesOneIsRefused) {
    posted({{tea, 3, 15}});
    const QStringList deliveries{salesNumber(), salesNumber()};
    for (const QString& dh : deliveries) deliver(dh, {tea, 2, 20});
    QMutex lock;
    QStringList refused;
    const QStringList errors = run_concurrent_clients(settings(), 2, [&](tl::db::Connection& c, int client) {
        const QStringList lines = short_lines([&] {
            tl::db::call(c, kDeliveryKind + "_zhu_en", {deliveries[client], 0, "2024-03-10 10:00:00", 0});
        });
        QMutexLocker hold(&lock);
        refused << lines;
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(refused, QStringList{QStringLiteral("T01>无>主仓>1库存不够。   ")});
    EXPECT_EQ(value("select count(*) from jxc_xs_ck_zhu where bit_en = 1"), 1);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 1);
}

TL_ENGINES(DeliveryShortKeys);

}  // namespace tl::test
