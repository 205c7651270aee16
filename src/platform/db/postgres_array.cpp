/*
 * Writes a list as the text of a PostgreSQL array, so that a statement binds it as one parameter.
 * Both list forms end in the same loop, which takes each element's text from elementText;
 * postgresElement uses that too, so a value bound alone matches its array element.
 */
#include "platform/db/postgres_array.h"

#include "platform/db/engine_statement.h"
#include "platform/db/value_text.h"

#include <QLocale>

namespace tl::db {

namespace {

// Inside quotes a comma, a brace, an empty text or the word NULL stays data; a"b is written
// "a\"b".
void appendQuoted(QString& out, const QString& text) {
    out += u'"';
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') out += u'\\';
        out += c;
    }
    out += u'"';
}

QString elementText(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    default: return bindable(v).toString();
    }
}

}  // namespace

QString postgresArray(const QVariantList& values) {
    QString out(u'{');
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) out += u',';
        // Unquoted, since a quoted "NULL" would be read as a four-letter text.
        if (detail::isNullValue(values[i])) out += QLatin1String("NULL");
        else appendQuoted(out, elementText(values[i]));
    }
    return out + u'}';
}

QVariant postgresElement(const QVariant& value) {
    return detail::isNullValue(value) ? QVariant() : QVariant(elementText(value));
}

QString postgresArray(const QStringList& values) {
    QVariantList list;
    list.reserve(values.size());
    for (const QString& v : values) list << v;
    return postgresArray(list);
}

SqlCondition inKeys(Engine engine, const QVector<qint64>& keys) {
    QVariantList values(keys.cbegin(), keys.cend());
    if (engine == Engine::Postgres)
        return {QStringLiteral("in (select unnest(cast(? as bigint[])))"), {postgresArray(values)}};
    // Keys 4 and 9 give "in (?,?)" with two values; no keys give "in ()", which SQLite accepts and
    // matches nothing.
    return {"in (" + QStringList(keys.size(), QStringLiteral("?")).join(u',') + u')', values};
}

}  // namespace tl::db
