#include "server_serials/serial_fixture.h"
#include "platform/db/dataset.h"
#include "serials/serial_rows.h"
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

// Clients saving a line's S/N rows over and over as the S/N dialog saves them while another
// approves the document: each save comes before the approval, which then books what was
// saved, or after it, refused with nothing written; the S/N in stock is always the one the
// row holds.
TEST_P(SerialConcurrency, SavesAndTheApprovalAtOnceAgreeOnTheSerialInStock) {
    const int savers = GetParam() == Engine::Postgres ? 4 : 2;
    const QString approved = QStringLiteral("单据已审核，S/N不能修改。");
    for (int round = 0; round < 3; ++round) {
        const QString dh = withSerials(*conn, kReceipt, {QStringLiteral("R%1").arg(round)});
        const QStringList errors = run_concurrent_clients(settings(), savers + 1, [&](Connection& client, int i) {
            if (i == savers) return approveAs(client, kReceipt, dh);
            tl::db::Dataset rows(&client);
            rows.setBatchOptimistic(true);
            rows.setUpdateTable(kReceipt + "_xlh", {"autoid", "dh", "mxid"});
            rows.setWriteGuard(tl::serials::closing_guard({kReceipt + "_xlh", kReceipt + "_zhu"}, dh));
            for (int save = 0; save < 500; ++save) {
                rows.open("select autoid, dh, mxid, xlh, sl from jxc_cg_rk_xlh where dh = ?", {dh});
                rows.edit();
                rows.setValue("xlh", QStringLiteral("R%1-%2-%3").arg(round).arg(i).arg(save));
                rows.post();
                const QString refused = refusal([&] { rows.applyUpdates(); });
                if (refused == approved) return;
                if (!refused.isEmpty() && !refused.contains(QStringLiteral("已被其他用户修改")))
                    throw tl::db::DbError(refused);
            }
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(value("select bit_en from jxc_cg_rk_zhu where dh = ?", {dh}), 1);
        EXPECT_EQ(conn->scalar("select xlh from jxc_kucun_xlh where doc_kind = ? and dh = ?", {kReceipt, dh})
                      .toString()
                      .toStdString(),
                  conn->scalar("select xlh from jxc_cg_rk_xlh where dh = ?", {dh}).toString().toStdString());
    }
}

TL_ENGINES(SerialConcurrency);

}  // namespace tl::test
