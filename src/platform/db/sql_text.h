#pragma once
#include <QString>
#include <QVector>

// Reading SQL text the way the server would, without parsing its grammar: statements
// end at ';' outside quotes, comments, dollar-quoted bodies and trigger bodies; every
// placeholder ('?' or ':name') becomes '?' bound to a slot of the caller's values.
// isnull(a, b) becomes coalesce(a, b): both engines know ISNULL only as "x ISNULL".
namespace tl::db::sqltext {

struct Statement {
    QString text;
    QVector<int> bindings;  // for each '?' of `text`, the index of its value
    QVector<qsizetype> at;  // where each of those '?' stands in `text`
    // PostgreSQL plans it for the values of each run: it binds a list of values (`cast(? as
    // text[])`), whose length a plan made once for any values cannot know.
    bool plannedEachRun = false;
};

struct Script {
    QVector<Statement> statements;
    int slotCount = 0;  // values the whole text expects: '?' each, a ':name' once per name
    // With `ilike`: slots bound inside a LIKE pattern (`like ?`, `like '%' || ? || '%'`)
    // without an ESCAPE clause. PostgreSQL reads a backslash there as an escape; the
    // caller doubles it so that it matches itself, as on SQLite.
    QVector<int> patternSlots;
};

// `ilike` turns the LIKE keyword into ILIKE, so that a search matches any letter case.
Script parse(const QString& sql, bool ilike);

}  // namespace tl::db::sqltext
