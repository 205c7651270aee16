// A new account set holds the same values on either engine: the scripts that make it are
// portable, and a difference (an integer division on one engine) changes the figures its
// documents compute. Keys and the moment of creation differ by nature and are left out.
#include "server/account_sets.h"
#include "server/references.h"

#include "platform/db/column_types.h"
#include "platform/db/value_text.h"
#include "schema_helpers.h"
#include "support/engines.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

using namespace tl::server;
namespace admin = tl::db::server_admin;

namespace {

using Engine = tl::db::Engine;

// The columns of each table that hold keys: its own and those naming a master row, whose
// numbers follow the order the rows were made in (a script's insert of a select leaves it
// to the engine).
QSet<QString> key_columns(tl::db::Connection& c) {
    QSet<QString> keys{QStringLiteral("autoid"), QStringLiteral("id")};
    for (const Reference& r : references_in(c)) keys << r.column.toLower();
    return keys;
}

// SQLite's full-text index of the goods search (a virtual table and the tables it keeps
// itself in), which PostgreSQL's trigram indexes stand for.
bool is_engines_own(tl::db::Connection& c, const QString& table) {
    if (c.engine() != Engine::Sqlite) return false;
    for (const QVariantList& row :
         c.select("select name from sqlite_master where type = 'table' and sql like 'create virtual table%'").rows)
        if (table == row[0].toString() || table.startsWith(row[0].toString() + '_')) return true;
    return false;
}

// A report definition's statements (sqlstr, each source's sqlstr_* and the grouping that ends
// them, groupstr), which a script may write in the form each engine's planner reads fastest
// ("-- sqlite only"); the report tests run each form on its engine.
bool is_tuned_statement(const QString& table, const QString& column) {
    return (column.startsWith(QLatin1String("sqlstr")) || column == QLatin1String("groupstr")) &&
           table.endsWith(QLatin1String("_set"));
}

// A value as text that reads the same from either engine: numbers by their value, a null
// as none.
QString comparable(const QVariant& v, const tl::db::ColumnType* type) {
    if (v.isNull()) return QStringLiteral("<null>");
    using Kind = tl::db::ColumnType::Kind;
    if (type && (type->kind == Kind::Integer || type->kind == Kind::Decimal || type->kind == Kind::Float))
        return QString::number(tl::db::valueDouble(v), 'g', 15);
    return tl::db::valueText(v);
}

// Every table's rows, each as the text of its values but keys and timestamps, sorted.
QMap<QString, QStringList> table_rows(tl::db::Connection& c) {
    const QSet<QString> keys = key_columns(c);
    const QStringList objects = tl::test::database_objects(c);
    QMap<QString, QStringList> columns;
    for (const QString& column : tl::test::table_columns(c)) {
        const QString table = column.section('.', 0, 0).toLower();
        if (objects.contains("view " + table) || is_engines_own(c, table)) continue;
        const QString name = column.section('.', 1).toLower();
        const tl::db::ColumnType* type = c.columnType(table, name);
        if (!keys.contains(name) && !(type && type->kind == tl::db::ColumnType::Kind::DateTime) &&
            !is_tuned_statement(table, name))
            columns[table] << name;
        else columns[table];
    }
    QMap<QString, QStringList> out;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        QStringList kept = it.value();
        kept.sort();
        QStringList& rows = out[it.key()];
        if (kept.isEmpty()) {
            rows << QString::number(c.scalar("select count(*) from " + it.key()).toInt()) + " rows";
            continue;
        }
        for (const QVariantList& row : c.select("select " + kept.join(',') + " from " + it.key()).rows) {
            QStringList values;
            for (int i = 0; i < kept.size(); ++i)
                values << kept[i] + '=' + comparable(row[i], c.columnType(it.key(), kept[i]));
            rows << values.join(" | ");
        }
        rows.sort();
    }
    return out;
}

// Each view's columns in their order, lower case: on SQLite as a query of it gives them
// now (it reads a * at each query), on PostgreSQL as the view was made.
QMap<QString, QStringList> view_columns(tl::db::Connection& c) {
    const QString sql = c.engine() == Engine::Postgres
                            ? "select table_name, column_name from information_schema.columns"
                              " where table_schema = current_schema() and table_name in"
                              " (select viewname from pg_views where schemaname = current_schema())"
                              " order by table_name, ordinal_position"
                            : "select m.name, p.name from sqlite_master m, pragma_table_info(m.name) p"
                              " where m.type = 'view' order by m.name, p.cid";
    QMap<QString, QStringList> out;
    for (const QVariantList& row : c.select(sql).rows) out[row[0].toString().toLower()] << row[1].toString().toLower();
    return out;
}

class EnginesHoldTheSame : public ::testing::Test {
protected:
    void SetUp() override {
        for (const Engine e : {Engine::Sqlite, Engine::Postgres}) servers[e] = tl::test::engine_settings(e, dir.path());
        if (servers[Engine::Postgres].host.isEmpty()) GTEST_SKIP() << "no PostgreSQL server";
        qputenv("TL_CATALOG_DB", tl::test::unique_db_name("cat").toUtf8());
    }
    void TearDown() override {
        if (servers[Engine::Postgres].host.isEmpty()) return;
        for (const tl::db::ConnectionSettings& server : servers)
            for (const QString& db : {dbName, catalog_db_name()})
                if (admin::databaseExists(server, db)) admin::dropDatabase(server, db);
        qunsetenv("TL_CATALOG_DB");
    }
    // A new account set on the engine, opened on `c`.
    void open_set(Engine e, SampleRows sample, tl::db::Connection& c) {
        ensure_account_set(servers[e], dbName, QStringLiteral("演示帐套"), sample);
        tl::db::ConnectionSettings s = servers[e];
        s.database = dbName;
        c.open(s);
    }
    QMap<QString, QStringList> demo_set_rows(Engine e) {
        tl::db::Connection c;
        open_set(e, SampleRows::Yes, c);
        return table_rows(c);
    }
    QTemporaryDir dir;
    QMap<Engine, tl::db::ConnectionSettings> servers;
    const QString dbName = tl::test::unique_db_name("zt");
};

TEST_F(EnginesHoldTheSame, ANewDemoSetHoldsTheSameValuesOnEitherEngine) {
    const QMap<QString, QStringList> sqlite = demo_set_rows(Engine::Sqlite);
    const QMap<QString, QStringList> postgres = demo_set_rows(Engine::Postgres);
    EXPECT_EQ(sqlite.keys().join(' ').toStdString(), postgres.keys().join(' ').toStdString());
    for (auto it = sqlite.cbegin(); it != sqlite.cend(); ++it) {
        const QStringList other = postgres.value(it.key());
        if (it.value() == other) continue;
        QStringList onlySqlite;
        QStringList onlyPostgres;
        for (const QString& row : it.value())
            if (!other.contains(row)) onlySqlite << row;
        for (const QString& row : other)
            if (!it.value().contains(row)) onlyPostgres << row;
        ADD_FAILURE() << it.key().toStdString() << "\n  SQLite only:     " << onlySqlite.join("\n    ").toStdString()
                      << "\n  PostgreSQL only: " << onlyPostgres.join("\n    ").toStdString();
    }
}

// A view names its columns: PostgreSQL fixes a view's * when the view is made, so a column
// its table gains later would be missing there, while SQLite reads it at each query. Every
// view has the same columns, in the same order, on both engines, and none selects *.
TEST_F(EnginesHoldTheSame, EveryViewHasItsTablesColumnsOnEitherEngine) {
    tl::db::Connection sqlite;
    open_set(Engine::Sqlite, SampleRows::No, sqlite);
    tl::db::Connection postgres;
    open_set(Engine::Postgres, SampleRows::No, postgres);
    const QMap<QString, QStringList> onSqlite = view_columns(sqlite);
    const QMap<QString, QStringList> onPostgres = view_columns(postgres);
    // a view one engine alone has is written for it ("-- sqlite only": the empty views whose
    // triggers stand for PostgreSQL's statement triggers)
    for (auto it = onPostgres.cbegin(); it != onPostgres.cend(); ++it)
        EXPECT_TRUE(onSqlite.contains(it.key())) << it.key().toStdString() << " on PostgreSQL alone";
    for (auto it = onSqlite.cbegin(); it != onSqlite.cend(); ++it)
        if (onPostgres.contains(it.key()))
            EXPECT_EQ(it.value().join(',').toStdString(), onPostgres.value(it.key()).join(',').toStdString())
                << it.key().toStdString();
    const QRegularExpression star(QStringLiteral(R"((\bselect|,|\.)\s*\*)"), QRegularExpression::CaseInsensitiveOption);
    for (const QVariantList& row : sqlite.select("select name, sql from sqlite_master where type = 'view'").rows)
        EXPECT_FALSE(star.match(row[1].toString()).hasMatch()) << row[0].toString().toStdString() << " selects *";
}

}  // namespace
