#include "db_test.h"
#include "platform/db/database_names.h"
#include "platform/db/database_replace.h"

#include <libpq-fe.h>

namespace admin = tl::db::server_admin;

namespace tl::test {

namespace {

// A replication sender on the database: one of the server's own processes there, as an
// autovacuum worker is, whose life the test holds in its hand.
class ReplicationSender {
public:
    explicit ReplicationSender(const tl::db::ConnectionSettings& s) {
        const QByteArray host = s.host.toUtf8(), port = QByteArray::number(s.port), user = s.user.toUtf8(),
                         password = s.password.toUtf8(), database = tl::db::postgresDatabaseName(s.database).toUtf8();
        const char* keys[] = {"host", "port", "user", "password", "dbname", "replication", nullptr};
        const char* values[] = {host.constData(),     port.constData(), user.constData(), password.constData(),
                                database.constData(), "database",       nullptr};
        conn_ = PQconnectdbParams(keys, values, 0);
    }
    ~ReplicationSender() { PQfinish(conn_); }
    bool connected() const { return PQstatus(conn_) == CONNECTION_OK; }
    const char* error() const { return PQerrorMessage(conn_); }

private:
    PGconn* conn_ = nullptr;
};

}  // namespace

using DatabaseInUse = DbTest;

// Only a session a person or program opened keeps a database in use; the server's own
// processes on it do not, or a restore or delete would be refused for nobody.
TEST_P(DatabaseInUse, OnlyClientSessionsKeepTheDatabaseInUse) {
    EXPECT_TRUE(admin::anyClientConnected(server(), dbName)) << "the test's own connection";
    conn->close();
    EXPECT_FALSE(admin::anyClientConnected(server(), dbName));
    if (GetParam() == Engine::Sqlite) return;
    const ReplicationSender sender(settings());
    ASSERT_TRUE(sender.connected()) << sender.error();
    EXPECT_FALSE(admin::anyClientConnected(server(), dbName));
}

TL_ENGINES(DatabaseInUse);

}  // namespace tl::test
