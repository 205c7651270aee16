#include "server/scripted_schema.h"

#include "platform/db/sql_functions.h"
#include "server/sql_script.h"
#include "server/table_names.h"

namespace tl::server {

using tl::db::Connection;
using tl::db::Engine;

namespace {

const QString kRecordTable = QStringLiteral("sys_schema_script");

QStringList applied_scripts(Connection& c, const ScriptedSchema& schema) {
    if (table_exists(c, kRecordTable)) {
        QStringList out;
        for (const QVariantList& row : c.select("select script from " + kRecordTable).rows) out << row[0].toString();
        return out;
    }
    return table_exists(c, schema.baselineTable) ? schema.baseline : QStringList();
}

QStringList not_in(const QStringList& applied, const ScriptedSchema& schema) {
    QStringList out;
    for (const QString& folder : schema.folders)
        for (const QString& name : script_names(schema.root + '/' + folder))
            if (!applied.contains(folder + '/' + name)) out << folder + '/' + name;
    return out;
}

void record(Connection& c, const QStringList& scripts) {
    for (const QString& script : scripts) c.exec("insert into " + kRecordTable + " (script) values (?)", {script});
}

// Waits for another program that is upgrading the same database; SQLite's write lock,
// taken when the transaction begins, already does.
void lock_out_other_upgrades(Connection& c) {
    if (c.engine() == Engine::Postgres) c.scalar("select pg_advisory_xact_lock(7561734)");
}

// The portable functions live in each PostgreSQL database (SQLite gets them per
// connection); they are replaced with this program's whenever scripts apply.
void install_functions(Connection& c) {
    if (c.engine() != Engine::Postgres) return;
    for (const QString& ddl : tl::db::postgresFunctionDdl()) c.exec(ddl);
}

}  // namespace

QStringList all_scripts(const ScriptedSchema& schema) { return not_in({}, schema); }

QStringList pending_scripts(Connection& c, const ScriptedSchema& schema) {
    return not_in(applied_scripts(c, schema), schema);
}

void apply_pending_scripts(Connection& c, const ScriptedSchema& schema) {
    // A database without a record gets one even when it lacks no script.
    const auto up_to_date = [&] { return table_exists(c, kRecordTable) && pending_scripts(c, schema).isEmpty(); };
    if (up_to_date()) return;
    tl::db::Transaction t(c);
    lock_out_other_upgrades(c);
    if (up_to_date()) return;  // the other program has done it
    const QStringList applied = applied_scripts(c, schema);
    if (!table_exists(c, kRecordTable)) {
        run_sql_script(c, ":/server/script_record.sql");
        record(c, applied);
    }
    const QStringList pending = not_in(applied, schema);
    if (!pending.isEmpty()) install_functions(c);
    for (const QString& script : pending) {
        run_sql_script(c, schema.root + '/' + script);
        record(c, {script});
    }
    t.commit();
}

}  // namespace tl::server
