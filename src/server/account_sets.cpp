#include "server/account_sets.h"

#include "platform/db/database_replace.h"
#include "platform/db/procedures.h"
#include "platform/db/reading_role.h"
#include "server/procedures.h"
#include "server/scripted_schema.h"

namespace tl::server {

using tl::db::Connection;
using tl::db::ConnectionSettings;
using tl::db::ReadingRole;
namespace admin = tl::db::server_admin;

namespace {

// Account sets made before their scripts were recorded have the first three.
const ScriptedSchema kAccountSet{":/server",
                                 {"schema", "seed"},
                                 "sys_set",
                                 {"schema/10_shell.sql", "schema/20_masterdata.sql", "schema/30_docservices.sql",
                                  "seed/10_shell.sql", "seed/30_docservices.sql"}};
// The demonstration set gets its sample rows with its schema, in the same transaction, and
// only when it is made: never on top of what an operator entered.
const ScriptedSchema kDemoSet{":/server", {"schema", "seed", "demo"}, "sys_set", {}};
const ScriptedSchema kCatalog{":/server", {"catalog"}, "work_db_sys", {"catalog/10_work_db_sys.sql"}};

ConnectionSettings on_database(ConnectionSettings s, const QString& db) {
    s.database = db;
    return s;
}

ReadingRole apply_schema(const ConnectionSettings& server, const QString& db_name, SampleRows sample = SampleRows::No) {
    Connection c;
    c.open(on_database(server, db_name));
    const bool empty = pending_scripts(c, kAccountSet).contains(QStringLiteral("schema/10_shell.sql"));
    apply_pending_scripts(c, sample == SampleRows::Yes && empty ? kDemoSet : kAccountSet);
    return tl::db::ensureReadingRole(c);
}

void list_in_catalog(Connection& catalog, const ConnectionSettings& server, const QString& db_name,
                     const QString& zt_name) {
    catalog.exec("insert into work_db_sys (zt_name, db_name, db_server, db_current) values (?, ?, ?, ?)",
                 {zt_name, db_name, catalog_server_name(server), 0});
}

// Drops the databases of creations that were cut short: noted, never listed, and no
// longer in the hands of the program that made them.
void drop_cut_short_creations(Connection& catalog, const ConnectionSettings& server) {
    for (const QVariantList& r : catalog.select("select db_name from work_db_creating").rows) {
        const QString db = r[0].toString();
        if (admin::databaseExists(server, db)) {
            if (admin::anyClientConnected(server, db)) continue;
            admin::dropDatabase(server, db);
        }
        catalog.exec("delete from work_db_creating where db_name = ?", {db});
    }
}

}  // namespace

QString catalog_db_name() {
    const QString name = qEnvironmentVariable("TL_CATALOG_DB");
    return name.isEmpty() ? QStringLiteral("tlm_dataset") : name;
}

QString catalog_server_name(const ConnectionSettings& server) {
    return server.engine == tl::db::Engine::Sqlite ? QStringLiteral("本机") : server.host;
}

QStringList account_set_scripts() {
    QStringList scripts = all_scripts(kAccountSet);
    scripts.sort();
    return scripts;
}

void apply_account_set_schema(Connection& c) {
    apply_pending_scripts(c, kAccountSet);
    tl::db::ensureReadingRole(c);
}

void apply_account_set_scripts(Connection& c) { apply_pending_scripts(c, kAccountSet); }

QString reading_role_missing_text(const QString& login) {
    return QStringLiteral(
               "登录用户“%1”不能创建角色（CREATEROLE），帐套没有只读报表角色：自定义报表的语句将带着该登录用户的"
               "全部权限执行。请给该登录用户 CREATEROLE 权限后再打开一次帐套。")
        .arg(login);
}

void apply_catalog_schema(Connection& c) { apply_pending_scripts(c, kCatalog); }

void create_catalog(const ConnectionSettings& server) {
    // A catalog whose creation was cut short is an empty database: its scripts apply now.
    if (!admin::databaseExists(server, catalog_db_name())) admin::createDatabase(server, catalog_db_name());
    Connection c;
    c.open(on_database(server, catalog_db_name()));
    apply_catalog_schema(c);
    drop_cut_short_creations(c, server);
}

void create_unlisted_account_set(const ConnectionSettings& server, const QString& db_name, SampleRows sample) {
    admin::createDatabase(server, db_name);
    try {
        apply_schema(server, db_name, sample);
    } catch (...) {
        admin::dropDatabase(server, db_name);
        throw;
    }
}

// A half-made account set is worse than none. The creation is noted in the catalog before
// the database exists, and the note goes with the listing, in one transaction; a note
// left behind by a creation that was cut short has its database dropped by the next
// program that opens the catalog (drop_cut_short_creations).
ReadingRole create_account_set(const ConnectionSettings& server, const QString& db_name, const QString& zt_name) {
    create_catalog(server);
    Connection catalog;
    catalog.open(on_database(server, catalog_db_name()));
    if (admin::databaseExists(server, db_name)) throw tl::db::DbError(QStringLiteral("该数据库已存在。"));
    catalog.exec("insert into work_db_creating (db_name) values (?)", {db_name});
    try {
        admin::createDatabase(server, db_name);
        // Held open until the set is listed: a creation under way is one whose database
        // has a client.
        Connection set;
        set.open(on_database(server, db_name));
        apply_pending_scripts(set, kAccountSet);
        const ReadingRole reader = tl::db::ensureReadingRole(set);
        tl::db::Transaction listing(catalog);
        list_in_catalog(catalog, server, db_name, zt_name);
        catalog.exec("delete from work_db_creating where db_name = ?", {db_name});
        listing.commit();
        return reader;
    } catch (...) {
        if (admin::databaseExists(server, db_name)) admin::dropDatabase(server, db_name);
        catalog.exec("delete from work_db_creating where db_name = ?", {db_name});
        throw;
    }
}

void list_account_set(const ConnectionSettings& server, const QString& db_name, const QString& zt_name) {
    Connection catalog;
    catalog.open(on_database(server, catalog_db_name()));
    list_in_catalog(catalog, server, db_name, zt_name);
}

ReadingRole ensure_account_set(const ConnectionSettings& server, const QString& db_name, const QString& zt_name,
                               SampleRows sample) {
    create_catalog(server);
    // The catalog lists a set only once its schema is whole: an interrupted run leaves
    // an unlisted, empty or complete database, which this run completes and lists.
    if (!admin::databaseExists(server, db_name)) admin::createDatabase(server, db_name);
    const ReadingRole reader = apply_schema(server, db_name, sample);
    Connection catalog;
    catalog.open(on_database(server, catalog_db_name()));
    const QVariantList listed{db_name, zt_name};
    if (catalog.scalar("select count(*) from work_db_sys where db_name = ? or zt_name = ?", listed).toInt() == 0)
        list_in_catalog(catalog, server, db_name, zt_name);
    // The set a first start makes is the one Bookwarden backs up, unless another is current.
    catalog.exec(
        "update work_db_sys set db_current = 1 where db_name = ? and not exists "
        "(select 1 from work_db_sys where db_current = 1)",
        {db_name});
    return reader;
}

void register_procedures() {
    static const bool done = [] {
        register_all(tl::db::ProcRegistry::instance());
        return true;
    }();
    (void)done;
}

}  // namespace tl::server
