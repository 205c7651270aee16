#include "platform/db/made_order.h"

#include "platform/db/value_text.h"

#include <QHash>
#include <QMutex>
#include <QSet>

namespace tl::db {

namespace {

struct MadeOrderToken {
    QString word;  // in lower case; empty for a sign
    QChar sign;    // '(', ',', ';' or another sign outside words
    int depth = 0;
};

bool is_made_order_word_char(QChar ch) { return ch.isLetterOrNumber() || ch == '_' || ch == '$' || ch == '.'; }

// The words and signs of `sql` outside quoted texts, quoted names and comments, each with
// the depth of brackets it stands in; false when the text ends inside any of those.
bool read_made_order_tokens(const QString& sql, QVector<MadeOrderToken>& out) {
    int depth = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar ch = sql[i];
        if (ch.isSpace()) {
            ++i;
        } else if (ch == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n') ++i;
        } else if (ch == '/' && i + 1 < n && sql[i + 1] == '*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0) return false;
            i = end + 2;
        } else if (ch == '\'' || ch == '"' || ch == '`' || ch == '[') {
            const QChar close = ch == '[' ? QChar(']') : ch;
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j >= n) return false;
                if (sql[j] != close) continue;
                if (close != ']' && j + 1 < n && sql[j + 1] == close) {
                    ++j;  // a doubled quote stays inside
                    continue;
                }
                break;
            }
            out.append({ch == '\'' ? QString() : QStringLiteral("\""), ch == '\'' ? QChar('\'') : QChar(), depth});
            i = j + 1;
        } else if (is_made_order_word_char(ch)) {
            qsizetype j = i;
            while (j < n && is_made_order_word_char(sql[j])) ++j;
            out.append({sql.mid(i, j - i).toLower(), QChar(), depth});
            i = j;
        } else {
            if (ch == ')') --depth;
            out.append({QString(), ch, depth});
            if (ch == '(') ++depth;
            ++i;
        }
    }
    return true;
}

// Words whose presence at the top gives the rows an order or a shape that an order by the
// first table's key would break.
const QSet<QString>& ordering_words() {
    static const QSet<QString> words{"order",  "group",  "union",  "intersect", "except", "distinct", "limit",
                                     "offset", "having", "window", "fetch",     "for",    "into"};
    return words;
}

// Functions that fold rows into one; a select list calling one (at any depth) is not
// ordered, nor is one calling a window function.
const QSet<QString>& folding_words() {
    static const QSet<QString> words{"count",      "sum",       "min",      "max",     "avg",   "total", "group_concat",
                                     "string_agg", "array_agg", "bool_and", "bool_or", "every", "over"};
    return words;
}

// Words that may follow a table in FROM and are no alias.
const QSet<QString>& clause_words() {
    static const QSet<QString> words{"where", "inner",   "left", "right", "full",  "cross",
                                     "join",  "natural", "on",   "using", "outer", "indexed"};
    return words;
}

// Whether `table` is a table whose key is `autoid`, asked once per database and table.
bool keyed_by_autoid(Connection& c, const QString& table) {
    static QMutex lock;
    static QHash<QString, bool> known;
    const ConnectionSettings& s = c.settings();
    const QString key = QStringList{s.host, QString::number(s.port), s.sqliteFolder, s.database, table}.join('|');
    {
        const QMutexLocker hold(&lock);
        if (const auto it = known.constFind(key); it != known.cend()) return *it;
    }
    const QString sql =
        c.engine() == Engine::Sqlite
            ? QStringLiteral("select count(*) from pragma_table_info(?) where lower(name) = 'autoid' and pk = 1")
            : QStringLiteral(
                  "select count(*) from pg_index i join pg_attribute a on a.attrelid = i.indrelid"
                  " and a.attnum = any(i.indkey) where i.indrelid = to_regclass(?) and i.indisprimary"
                  " and a.attname = 'autoid'");
    const bool keyed = valueInt(c.scalar(sql, {table})) > 0;
    const QMutexLocker hold(&lock);
    known.insert(key, keyed);
    return keyed;
}

}  // namespace

QString in_made_order(Connection& c, const QString& sql) {
    QVector<MadeOrderToken> tokens;
    if (!read_made_order_tokens(sql, tokens) || tokens.isEmpty() || tokens.first().word != QLatin1String("select"))
        return sql;
    qsizetype from = -1;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const MadeOrderToken& t = tokens[i];
        if (from < 0 && folding_words().contains(t.word) && i + 1 < tokens.size() && tokens[i + 1].sign == '(')
            return sql;
        if (t.depth != 0) continue;
        if (t.sign == ';' || ordering_words().contains(t.word)) return sql;
        if (from < 0 && t.word == QLatin1String("from")) from = i;
    }
    if (from < 0 || from + 1 >= tokens.size()) return sql;
    const MadeOrderToken& table = tokens[from + 1];
    if (table.word.isEmpty() || table.word == QLatin1String("\"")) return sql;
    QString qualifier = table.word;
    if (from + 2 < tokens.size()) {
        const MadeOrderToken& next = tokens[from + 2];
        const bool as = next.word == QLatin1String("as");
        const MadeOrderToken* alias = as ? (from + 3 < tokens.size() ? &tokens[from + 3] : nullptr) : &next;
        if (alias && !alias->word.isEmpty() && alias->word != QLatin1String("\"") &&
            !clause_words().contains(alias->word))
            qualifier = alias->word;
        else if (as) return sql;
    }
    if (!keyed_by_autoid(c, table.word)) return sql;
    return sql + "\norder by " + qualifier + ".autoid";
}

}  // namespace tl::db
