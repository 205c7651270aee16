#pragma once
#include "platform/db/engine.h"

#include <QString>
#include <QVector>

// Reading SQL text the way the engine would, without parsing its grammar: statements end
// at ';' outside the engine's quoted texts and names, comments, dollar-quoted bodies and
// trigger bodies; every placeholder ('?' or ':name') becomes '?' bound to a slot of the
// caller's values. isnull(a, b) becomes coalesce(a, b): both engines know ISNULL only as
// "x ISNULL".
//
// The forms each engine knows: on both, '…' texts and "…" names (a doubled quote stays
// inside), -- and /* */ comments. PostgreSQL's /* */ comments nest, its E'…' texts take a
// backslash before any character (a quote too), a dollar-quoted body runs from $$ or $tag$
// to the same again, and a name may hold '$' (a$$ is one name); U&'…', U&"…", B'…', X'…'
// and N'…' read as the plain forms they are quoted like. SQLite's comments do not nest, and
// it also quotes names in […] (no escape) and `…` (a doubled backquote stays inside).
namespace tl::db::sqltext {

struct Statement {
    QString text;
    QVector<int> bindings;  // for each '?' of `text`, the index of its value
    QVector<qsizetype> at;  // where each of those '?' stands in `text`
    // PostgreSQL plans it for the values of each run: it binds a list of values (`cast(? as
    // text[])`), whose length a plan made once for any values cannot know.
    bool plannedEachRun = false;
    // Its first word past comments and opening brackets, in lower case ("select"); empty
    // when it starts with anything else.
    QString firstWord;
};

struct Script {
    QVector<Statement> statements;
    int slotCount = 0;  // values the whole text expects: '?' each, a ':name' once per name
    // With `ilike`: slots bound inside a LIKE pattern (`like ?`, `like '%' || ? || '%'`)
    // without an ESCAPE clause. PostgreSQL reads a backslash there as an escape; the
    // caller doubles it so that it matches itself, as on SQLite.
    QVector<int> patternSlots;
    // False when the text ends inside a quoted text or name, a comment or a dollar-quoted
    // body: what the engine makes of it is not what is read here.
    bool complete = true;
};

// Reads `sql` by the rules of `engine`. `ilike` turns the LIKE keyword into ILIKE, so that
// a search matches any letter case.
Script parse(const QString& sql, Engine engine, bool ilike = false);

}  // namespace tl::db::sqltext
