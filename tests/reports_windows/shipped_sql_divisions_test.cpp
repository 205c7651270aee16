// Every division in the SQL an account set is given makes its dividend a decimal first
// ("amount * 1.0 / quantity"): SQLite divides two whole numbers as integers where
// PostgreSQL does not, and an average cost was cut to a whole number on one engine only.
// Read from the account set itself: every report-definition table the definition editor
// offers, and, on SQLite, where a view keeps the text it was written in, every view.
#include "reports/definition_tables.h"
#include "server/table_names.h"
#include "support/account_set.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace tl::test {

namespace {

// Around each division of `sql` whose dividend does not end in a decimal factor; quoted
// texts do not count.
QStringList integer_divisions(QString sql) {
    static const QRegularExpression kQuoted(QStringLiteral("'[^']*'"));
    static const QRegularExpression kDecimalFactor(QStringLiteral("\\*\\s*\\d+\\.\\d+\\s*$"));
    sql.replace(kQuoted, QStringLiteral("''"));
    QStringList found;
    for (qsizetype at = sql.indexOf('/'); at >= 0; at = sql.indexOf('/', at + 1))
        if (!kDecimalFactor.match(sql.left(at)).hasMatch()) found << sql.mid(std::max<qsizetype>(0, at - 50), 70);
    return found;
}

bool holds_sql(const QString& column) {
    return column.startsWith(QLatin1String("sqlstr"), Qt::CaseInsensitive) ||
           column.compare(QLatin1String("groupstr"), Qt::CaseInsensitive) == 0;
}

}  // namespace

TEST(ShippedSqlDivisions, TheRuleTellsADecimalDividendFromAnIntegerOne) {
    const struct {
        const char* sql;
        bool flagged;
    } cases[] = {
        {"select sum(je) / sum(sl) from t", true},   {"select (a + b) / (c + d) from t", true},
        {"select (a * 1.0 + b) / c from t", true},   {"select sum(je) * 1.0 / sum(sl) from t", false},
        {"select (je - cb)*100.0/je from t", false}, {"select a from t where b = '1/2' and c like '%/%'", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!integer_divisions(c.sql).isEmpty(), c.flagged) << c.sql;
}

class ShippedSql : public AccountSetTest {};

TEST_P(ShippedSql, EveryDivisionMakesItsDividendADecimal) {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    int definitionTexts = 0;
    for (const QString& table : tl::reports::definition_tables()) {
        if (!tl::server::table_exists(c, table)) continue;
        const tl::db::ResultSet rows = c.select("select * from " + table);
        const int rep = rows.columnIndex(QStringLiteral("rep"));
        for (const QVariantList& row : rows.rows)
            for (int column = 0; column < rows.columns.size(); ++column) {
                if (!holds_sql(rows.columns[column])) continue;
                ++definitionTexts;
                for (const QString& division : integer_divisions(row[column].toString()))
                    ADD_FAILURE() << table.toStdString() << " " << row[rep].toString().toStdString() << " "
                                  << rows.columns[column].toStdString() << ": ..." << division.toStdString() << "...";
            }
    }
    EXPECT_GT(definitionTexts, 0) << "no definition was read";
    if (c.engine() != tl::db::Engine::Sqlite) return;
    for (const QVariantList& view :
         c.select(QStringLiteral("select name, sql from sqlite_master where type='view'")).rows)
        for (const QString& division : integer_divisions(view[1].toString()))
            ADD_FAILURE() << "view " << view[0].toString().toStdString() << ": ..." << division.toStdString() << "...";
}

TL_ENGINES(ShippedSql);

}  // namespace tl::test
