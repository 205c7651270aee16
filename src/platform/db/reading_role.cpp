#include "platform/db/reading_role.h"

namespace tl::db {

namespace {

// Another program making the same role, or granting on the same tables, waits.
constexpr qint64 kReadingRoleLock = 7561736;

const QString kSetConfig = QStringLiteral("pg_catalog.set_config(text, text, boolean)");

// The reading roles of other databases that may read this one: a copy of a database (a
// test's, a restore's) starts with the rights its source gave its own role.
const QString kOtherReaders = QStringLiteral(
    "select quote_ident(O.rolname) from pg_roles O where O.rolname like 'tl\\_reader\\_%' and O.rolname <> ? and "
    "has_table_privilege(O.oid, 'sys_schema_script', 'select')");

qint64 database_oid(Connection& c) {
    return c.scalar(QStringLiteral("select oid from pg_database where datname = current_database()")).toLongLong();
}

bool login_is_superuser(Connection& c) {
    return c.scalar(QStringLiteral("select rolsuper from pg_roles where rolname = current_user")).toBool();
}

// The role exists, the login may take it, it may read every table and view, and it may not
// change settings where the login could have taken that from it.
bool whole(Connection& c, const QString& role) {
    return c
        .scalar(QStringLiteral("select case when exists (select 1 from pg_roles R where R.rolname = ? and "
                               "pg_has_role(R.oid, 'MEMBER')) then "
                               "not exists (select 1 from pg_class C join pg_namespace N on N.oid = C.relnamespace "
                               "where N.nspname = 'public' and C.relkind in ('r', 'v', 'm', 'p', 'f') and "
                               "not has_table_privilege(?::name, C.oid, 'select')) and "
                               "(not has_function_privilege(?::name, '%1', 'execute') or "
                               "not (select rolsuper from pg_roles where rolname = current_user)) and "
                               "not exists (%2) "
                               "else false end")
                    .arg(kSetConfig, kOtherReaders),
                {role, role, role, role})
        .toBool();
}

}  // namespace

QString readingRoleName(qint64 oid) { return QStringLiteral("tl_reader_%1").arg(oid); }

ReadingRole ensureReadingRole(Connection& c) {
    if (c.engine() != Engine::Postgres) return ReadingRole::Ready;
    const QString role = readingRoleName(database_oid(c));
    if (whole(c, role)) return ReadingRole::Ready;
    Transaction t(c);
    c.scalar(QStringLiteral("select pg_advisory_xact_lock(?)"), {kReadingRoleLock});
    const bool superuser = login_is_superuser(c);
    const bool mayMakeRoles =
        superuser ||
        c.scalar(QStringLiteral("select rolcreaterole from pg_roles where rolname = current_user")).toBool();
    const bool exists = c.scalar(QStringLiteral("select count(*) from pg_roles where rolname = ?"), {role}).toInt() > 0;
    if (!exists) {
        if (!mayMakeRoles) return ReadingRole::NotMade;
        c.exec("create role " + role + " nologin");
    }
    if (!c.scalar(QStringLiteral("select pg_has_role(?::name, 'MEMBER')"), {role}).toBool()) {
        if (!mayMakeRoles) return ReadingRole::NotMade;
        c.exec("grant " + role + " to current_user");
    }
    c.exec("grant select on all tables in schema public to " + role);
    for (const QVariantList& other : c.select(kOtherReaders, {role}).rows)
        c.exec("revoke all on all tables in schema public from " + other.value(0).toString());
    if (superuser) c.exec("revoke execute on function " + kSetConfig + " from public");
    t.commit();
    return ReadingRole::Ready;
}

bool takeReadingRole(Connection& c) {
    if (c.engine() != Engine::Postgres) return false;
    return !c.select(QStringLiteral("select set_config('role', R.rolname::text, true) from pg_roles R "
                                    "where R.rolname = 'tl_reader_' || (select oid from pg_database where "
                                    "datname = current_database()) and pg_has_role(R.oid, 'MEMBER')"))
                .rows.isEmpty();
}

void dropReadingRole(Connection& c, qint64 oid) {
    const QString role = readingRoleName(oid);
    const bool mayDrop =
        c.scalar(QStringLiteral("select rolsuper or rolcreaterole from pg_roles where rolname = current_user"))
            .toBool();
    if (!mayDrop || c.scalar(QStringLiteral("select count(*) from pg_roles where rolname = ?"), {role}).toInt() == 0)
        return;
    try {
        c.exec("drop role " + role);
    } catch (const DbError& e) {
        // A copy of the database not opened since holds rights of the role: it stays, a role
        // without login or rights elsewhere, and the database is gone all the same.
        if (e.engineCode() != QLatin1String("2BP01")) throw;
    }
}

}  // namespace tl::db
