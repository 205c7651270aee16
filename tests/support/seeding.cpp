/*
 * Writes test rows through DM's main connection, which must be open before either function is
 * called. Scripts are split into statements for that connection's engine, and each function
 * commits only after its last statement has run.
 */
#include "support/seeding.h"

#include "server/sql_script.h"
#include "shell/dm.h"
#include "shell/password_hash.h"

#include <QFile>

namespace tl::test {

using tl::db::Connection;

namespace {

// Only the ending decides: text ending in ".sql" is taken as a path, and anything else is returned
// as the statements themselves. An unreadable file throws before a transaction is begun.
QString script_text(const QString& sql_file_or_statements) {
    if (!sql_file_or_statements.endsWith(".sql")) return sql_file_or_statements;
    QFile f(sql_file_or_statements);
    if (!f.open(QIODevice::ReadOnly)) throw tl::db::DbError("Cannot read " + sql_file_or_statements);
    return QString::fromUtf8(f.readAll());
}

}  // namespace

void seed(const QString& sql_file_or_statements) {
    Connection& c = *tl::shell::DM->adoc_main;
    const QStringList statements = tl::server::script_statements(script_text(sql_file_or_statements), c.engine());
    tl::db::Transaction t(c);
    for (const QString& statement : statements) c.exec(statement);
    t.commit();
}

// The rights go into the SQL as column names, so each must be a column of csys_role. Two rights,
// bit_add and bit_edit, give the columns ", bit_add, bit_edit" and the values ", 1, 1"; menus a
// and b are stored as ";a;b".
void add_operator(const QString& code, const QStringList& role_menus, const QStringList& rights) {
    Connection& c = *tl::shell::DM->adoc_main;
    const QString role_jxc = role_menus.isEmpty() ? QString() : ";" + role_menus.join(';');
    const QString granted = rights.isEmpty() ? QString() : ", " + rights.join(", ");
    const QString ones = QString(", 1").repeated(rights.size());
    tl::db::Transaction t(c);
    c.exec("insert into csys_role (name, role_jxc" + granted + ") values (?, ?" + ones + ")", {code, role_jxc});
    // The role must be inserted first, because the user takes the highest autoid in csys_role as
    // its own role.
    c.exec("insert into csys_user (usercode, username, password, wid, roleid, bit_en) values (?, ?, ?,"
           " (select min(autoid) from csys_wd), (select max(autoid) from csys_role), 1)",
           {code, code, tl::shell::hash_password("")});
    t.commit();
}

}  // namespace tl::test
