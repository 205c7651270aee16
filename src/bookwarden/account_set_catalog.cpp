/*
 * Keeps the list of account sets in the catalog database's work_db_sys table in step with the
 * databases on the server. Each method opens its own short connection from the stored server
 * settings, so no connection or transaction is shared between calls. Creating goes through refusal
 * first, which also makes sure the catalog exists; list, current, remove and markCurrent expect it
 * to be there already.
 */
#include "bookwarden/account_set_catalog.h"

#include "platform/db/database_replace.h"
#include "server/account_sets.h"

#include <QRegularExpression>

namespace tl::bookwarden {

using tl::db::Connection;
namespace admin = tl::db::server_admin;

// One leading character plus up to 19 more gives the limit of 20.
bool valid_database_name(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,19}$"));
    return identifier.match(name).hasMatch();
}

// Works on a copy, so server_ keeps the database it was constructed with.
tl::db::ConnectionSettings AccountSetCatalog::onDatabase(const QString& db) const {
    auto s = server_;
    s.database = db;
    return s;
}

void AccountSetCatalog::ensure() { tl::server::create_catalog(server_); }

namespace {

// `where` is put into the statement as it stands, so callers may pass only fixed text, as the two
// below do. The columns are read by position: a change to the select list must be matched in the
// AccountSetRow below.
QVector<AccountSetRow> catalog_rows(const tl::db::ConnectionSettings& catalog, const QString& where) {
    Connection c;
    c.open(catalog);
    QVector<AccountSetRow> out;
    const auto rows = c.select("select id, zt_name, db_name, db_server, db_createdate, db_current from work_db_sys " +
                               where + " order by id");
    for (const QVariantList& r : rows.rows)
        out.append(AccountSetRow{r[0].toInt(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toDateTime(),
                                 r[5].toInt() == 1});
    return out;
}

}  // namespace

QVector<AccountSetRow> AccountSetCatalog::list() { return catalog_rows(onDatabase(tl::server::catalog_db_name()), {}); }

AccountSetRow AccountSetCatalog::current() {
    // value(0) yields a default row when nothing is marked, with an empty dbName that callers
    // test. Should several be marked, the lowest id wins.
    return catalog_rows(onDatabase(tl::server::catalog_db_name()), "where db_current = 1").value(0);
}

// The checks on the text alone come first, so a mistyped name is refused without contacting the
// server. The empty check must precede front(), which needs at least one character.
QString AccountSetCatalog::refusal(const QString& ztNameTyped, const QString& dbNameTyped) {
    const QString ztName = ztNameTyped.trimmed();
    const QString dbName = dbNameTyped.trimmed();
    if (ztName.isEmpty()) return QStringLiteral("帐套名称不能为空。");
    if (dbName.isEmpty()) return QStringLiteral("数据库名称不能为空。");
    // The pattern below would refuse a leading digit too; testing it first gives the operator the
    // more exact message.
    if (dbName.front().isDigit()) return QStringLiteral("数据库名称不能以数字开头。");
    if (!valid_database_name(dbName))
        return QStringLiteral("数据库名称只能由英文字母、数字和下划线组成，以字母或下划线开头，最多20个字符。");
    if (ztName.size() > 20) return QStringLiteral("帐套名称不能超过20个字符。");
    if (admin::databaseExists(server_, dbName)) return QStringLiteral("该数据库已存在。");
    ensure();
    Connection c;
    c.open(onDatabase(tl::server::catalog_db_name()));
    if (c.scalar("select count(*) from work_db_sys where zt_name = ?", {ztName}).toInt() > 0)
        return QStringLiteral("该帐套名称已存在。");
    // Compared without regard to case, so "Books" is refused beside "books". A row also blocks the
    // name when its database no longer exists on the server.
    if (c.scalar("select count(*) from work_db_sys where lower(db_name) = lower(?)", {dbName}).toInt() > 0)
        return QStringLiteral("该数据库已存在。");
    return {};
}

QString AccountSetCatalog::create(const QString& ztName, const QString& dbName) {
    const QString refused = refusal(ztName, dbName);
    if (!refused.isEmpty()) throw tl::db::DbError(refused);
    // Any result but Ready still means the set was created; the text returned is a notice, not an
    // error.
    if (tl::server::create_account_set(server_, dbName.trimmed(), ztName.trimmed()) == tl::db::ReadingRole::Ready)
        return {};
    return tl::server::reading_role_missing_text(server_.user);
}

void AccountSetCatalog::remove(const QString& dbName) {
    // Checked before anything else because the name goes on to the drop.
    if (!valid_database_name(dbName)) throw tl::db::DbError(QStringLiteral("数据库名称“%1”无效。").arg(dbName));
    // A database that is already gone skips the drop, so its leftover row can still be removed.
    if (admin::databaseExists(server_, dbName) && !admin::dropUnusedDatabase(server_, dbName))
        throw tl::db::DbError(
            QStringLiteral("有用户正在使用数据库“%1”，帐套没有删除。请关闭已经连接的用户后再删除。").arg(dbName));
    Connection c;
    c.open(onDatabase(tl::server::catalog_db_name()));
    c.exec("delete from work_db_sys where db_name = ?", {dbName});
}

void AccountSetCatalog::markCurrent(const QString& ztName) {
    Connection c;
    c.open(onDatabase(tl::server::catalog_db_name()));
    // One statement sets every row, so there is no moment with two current sets. A name that
    // matches no row leaves none current.
    c.exec("update work_db_sys set db_current = case when zt_name = ? then 1 else 0 end", {ztName});
}

}  // namespace tl::bookwarden
