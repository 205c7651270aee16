#include "server_serials/serial_fixture.h"
#include "support/concurrent_clients.h"

#include <QMutex>

using tl::db::Connection;

namespace tl::test {

using namespace kinds;
using SerialConcurrency = SerialTest;

// Every client saves a document of the same S/N and approves it at the same moment:
// exactly one approval takes it, every other is refused for the S/N, and the S/N is in
// stock once (received) or out once (delivered).
TEST_P(SerialConcurrency, ClientsMovingOneSerialAtOnceMoveItOnce) {
    const int clients = GetParam() == Engine::Postgres ? 12 : 4;
    approveAs(*conn, kReceipt, withSerials(*conn, kReceipt, {"D1"}));
    const struct {
        QString kind;
        QString serial;
        const char* refusal;
        double stock;
    } cases[] = {
        {kReceipt, "C1", "S/N已在库存中", 1},
        {kDelivery, "D1", "S/N库存数量不足", 0},
    };
    for (const auto& c : cases) {
        QMutex lock;
        int taken = 0;
        const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& client, int) {
            const QString dh = withSerials(client, c.kind, {c.serial});
            const QString refused = refusal([&] { approveAs(client, c.kind, dh); });
            if (!refused.isEmpty() && !refused.startsWith(QString::fromUtf8(c.refusal))) throw tl::db::DbError(refused);
            QMutexLocker hold(&lock);
            if (refused.isEmpty()) ++taken;
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(taken, 1) << c.kind.toStdString();
        EXPECT_EQ(value("select sum(sl) from jxc_kucun_xlh where xlh = ?", {c.serial}), c.stock);
    }
}

TL_ENGINES(SerialConcurrency);

}  // namespace tl::test
