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

// A kind of database a test starts from: what its name ends with and how its scripts apply.
struct Template {
    const char* suffix;
    void (*apply)(Connection&);
};
const Template kAccountSet{"_zt", tl::server::apply_account_set_scripts};
const Template kCatalog{"_cat", tl::server::apply_catalog_schema};

ConnectionSettings on_database(ConnectionSettings s, const QString& db) {
    s.database = db;
    return s;
}

// Changes with every script of the program's databases and with the portable SQL
// functions, so that a new or changed script gets templates of its own.
QString scripts_hash() {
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
    return hash.result().toHex().left(16);
}

QString template_name(const Template& t) {
    static const QString hash = scripts_hash();
    return "tl_tpl_" + hash + t.suffix;
}

// A database of the kind under the name `name`, dropped again when its scripts fail.
void make_database(const ConnectionSettings& server, const Template& t, const QString& name) {
    admin::createDatabase(server, name);
    try {
        Connection c;
        c.open(on_database(server, name));
        t.apply(c);
    } catch (...) {
        admin::dropDatabase(server, name);
        throw;
    }
}

// Beside the test programs, shared by every test of the build.
ConnectionSettings sqlite_templates() {
    ConnectionSettings s;
    s.engine = Engine::Sqlite;
    s.sqliteFolder = QCoreApplication::applicationDirPath() + "/database-templates";
    return s;
}

// Templates made from earlier scripts are of no more use.
void remove_older_sqlite_templates(const ConnectionSettings& templates, const Template& t) {
    QDir folder(templates.sqliteFolder);
    const QString current = QFileInfo(tl::db::sqliteDatabasePath(templates.sqliteFolder, template_name(t))).fileName();
    for (const QString& file : folder.entryList({"tl_tpl_*" + QString(t.suffix) + ".db"}, QDir::Files))
        if (file != current) folder.remove(file);
}

// A template is made under another name and renamed once whole, so that no test ever
// copies a half-made one; the lock keeps tests running in parallel from making it twice.
void make_sqlite_template(const ConnectionSettings& templates, const Template& t) {
    const QString path = tl::db::sqliteDatabasePath(templates.sqliteFolder, template_name(t));
    QDir().mkdir(templates.sqliteFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QLockFile lock(path + ".lock");
    lock.setStaleLockTime(0);  // stale only when the program holding it has ended
    if (!lock.lock()) throw DbError("Cannot lock " + path);
    if (QFile::exists(path)) return;
    const QString building = unique_db_name("tl_tplnew");
    make_database(templates, t, building);
    if (!QFile::rename(tl::db::sqliteDatabasePath(templates.sqliteFolder, building), path))
        throw DbError("Cannot rename the template " + building);
    remove_older_sqlite_templates(templates, t);
}

void make_postgres_template(const ConnectionSettings& server, const Template& t) {
    Connection maintenance;
    maintenance.open(on_database(server, "postgres"));
    maintenance.scalar("select pg_advisory_lock(?)", {kTemplateLock});  // until the connection closes
    if (admin::databaseExists(server, template_name(t))) return;
    const QString building = unique_db_name("tl_tplnew");
    make_database(server, t, building);
    maintenance.exec(QString("alter database %1 rename to %2").arg(building, template_name(t)));
}

// Copies the template, making it first when the build has none. The copy is tried
// before anything is checked, as a check would cost a PostgreSQL test one more
// connection; a copy that failed for another reason fails again.
void copy_template(const ConnectionSettings& server, const Template& t, const QString& db_name) {
    const bool sqlite = server.engine == Engine::Sqlite;
    const ConnectionSettings templates = sqlite ? sqlite_templates() : server;
    const auto copy = [&] {
        admin::copyDatabase(on_database(templates, template_name(t)), on_database(server, db_name));
    };
    try {
        return copy();
    } catch (const DbError&) {}
    sqlite ? make_sqlite_template(templates, t) : make_postgres_template(templates, t);
    copy();
}

}  // namespace

void copy_account_set_template(const ConnectionSettings& server, const QString& db_name) {
    copy_template(server, kAccountSet, db_name);
}

void copy_catalog_template(const ConnectionSettings& server, const QString& db_name) {
    copy_template(server, kCatalog, db_name);
}

}  // namespace tl::test
