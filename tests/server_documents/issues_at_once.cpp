/*
 * Runs several clients that save and approve issues at the same time, and adds up the quantity of
 * the approvals that went through, so a caller can compare it with the stock.
 */
#include "server_documents/issues_at_once.h"

#include "platform/db/procedures.h"
#include "support/concurrent_clients.h"

#include <QMutex>
#include <gtest/gtest.h>

namespace tl::test {

int issue_at_once(const tl::db::ConnectionSettings& settings, bool postgres,
                  const std::function<QString(tl::db::Connection&)>& saveDocument, const QString& approval) {
    const int clients = postgres ? 20 : 4;
    // PostgreSQL gives 50 / 40 + 2 = 3 rounds, asking for 120; SQLite gives 50 / 8 + 2 = 8, asking
    // for 64.
    const int rounds = 50 / (2 * clients) + 2;
    QMutex lock;
    int issued = 0;
    const QStringList errors = run_concurrent_clients(settings, clients, [&](tl::db::Connection& c, int) {
        for (int round = 0; round < rounds; ++round) {
            QString dh;
            tl::db::in_transaction(c, [&] { dh = saveDocument(c); });
            try {
                tl::db::call(c, approval, {dh, 0, "2024-03-10 10:00:00", 1});
            } catch (const tl::db::DbError& e) {
                if (e.text() == QStringLiteral("T01红茶库存不够。")) continue;
                throw;
            }
            // Guards the shared total alone; held around the approval, it would keep the clients
            // from competing.
            QMutexLocker hold(&lock);
            issued += 2;
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    return issued;
}

}  // namespace tl::test
