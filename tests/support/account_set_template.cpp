#include "support/account_set_template.h"

#include "platform/db/database_names.h"
#include "platform/db/sql_functions.h"
#include "server/account_sets.h"
#include "server/sql_script.h"
#include "support/engines.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLockFile>

namespace tl::test {

namespace admin = tl::db::server_admin;
using tl::db::Connection;
using tl::db::ConnectionSettings;
using tl::db::DbError;

namespace {

// Taken on a PostgreSQL server's maintenance database by the test that makes a template.
constexpr qint64 kTemplateLock = 7561735;

ConnectionSettings on_database(ConnectionSettings s, const QString& db) {
    s.database = db;
    return s;
}

// Changes with every script of the program's databases and with the portable SQL
// functions, so that a new or changed script gets a template of its own.
QString template_name() {
    tl::server::script_names(":/server");  // registers the scripts' resources
    QStringList files;
    for (QDirIterator it(":/server", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) files << it.next();
    files.sort();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) throw DbError("Cannot read " + path);
        hash.addData(path.toUtf8());
        hash.addData(f.readAll());
    }
    for (const QString& ddl : tl::db::postgresFunctionDdl()) hash.addData(ddl.toUtf8());
    return "tl_tpl_" + hash.result().toHex().left(16);
}

// An account set as create_account_set makes one, not listed in any catalog.
void make_account_set(const ConnectionSettings& server, const QString& name) {
    admin::createDatabase(server, name);
    try {
        Connection c;
        c.open(on_database(server, name));
        tl::server::apply_account_set_schema(c);
    } catch (...) {
        admin::dropDatabase(server, name);
        throw;
    }
}

// Beside the test programs, shared by every test of the build.
ConnectionSettings sqlite_templates() {
    ConnectionSettings s;
    s.engine = Engine::Sqlite;
    s.sqliteFolder = QCoreApplication::applicationDirPath() + "/account-set-templates";
    return s;
}

// A template is made under another name and renamed once whole, so no test ever copies
// a half-made one; the lock keeps tests running in parallel from making it twice.
void make_sqlite_template(const ConnectionSettings& templates, const QString& name) {
    const QString path = tl::db::sqliteDatabasePath(templates.sqliteFolder, name);
    if (QFile::exists(path)) return;
    QDir().mkdir(templates.sqliteFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QLockFile lock(path + ".lock");
    lock.setStaleLockTime(0);  // stale only when the program holding it has ended
    if (!lock.lock()) throw DbError("Cannot lock " + path);
    if (QFile::exists(path)) return;
    const QString building = unique_db_name("tl_tplnew");
    make_account_set(templates, building);
    if (!QFile::rename(tl::db::sqliteDatabasePath(templates.sqliteFolder, building), path))
        throw DbError("Cannot rename the template " + building);
}

void make_postgres_template(const ConnectionSettings& server, const QString& name) {
    if (admin::databaseExists(server, name)) return;
    Connection maintenance;
    maintenance.open(on_database(server, "postgres"));
    maintenance.scalar("select pg_advisory_lock(?)", {kTemplateLock});  // until the connection closes
    if (admin::databaseExists(server, name)) return;
    const QString building = unique_db_name("tl_tplnew");
    make_account_set(server, building);
    maintenance.exec(QString("alter database %1 rename to %2").arg(building, name));
}

}  // namespace

void copy_account_set_template(const ConnectionSettings& server, const QString& db_name) {
    static const QString name = template_name();
    const bool sqlite = server.engine == Engine::Sqlite;
    const ConnectionSettings templates = sqlite ? sqlite_templates() : server;
    sqlite ? make_sqlite_template(templates, name) : make_postgres_template(templates, name);
    admin::copyDatabase(on_database(templates, name), on_database(server, db_name));
}

}  // namespace tl::test
