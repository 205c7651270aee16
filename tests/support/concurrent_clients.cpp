/*
 * Starts one thread per client, waits for them all and gathers the text of their exceptions.
 */
#include "support/concurrent_clients.h"

#include <QMutex>
#include <thread>
#include <vector>

namespace tl::test {

QStringList run_concurrent_clients(const tl::db::ConnectionSettings& settings, int clients,
                                   const std::function<void(tl::db::Connection&, int client)>& work) {
    QMutex lock;
    QStringList errors;
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        // `i` is copied because the loop changes it while threads run. An exception leaving a
        // thread would end the program, so it is caught inside.
        threads.emplace_back([&, i] {
            try {
                tl::db::Connection c;
                c.open(settings);
                work(c, i);
            } catch (const std::exception& e) {
                QMutexLocker hold(&lock);
                errors << e.what();
            }
        });
    }
    for (std::thread& t : threads) t.join();
    return errors;
}

}  // namespace tl::test
