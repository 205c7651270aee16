/*
 * Writes rows in COPY's text form and hands whole-table reads and loads to the code of the
 * connection's engine. A row is built value by value into the caller's buffer, each value going to
 * the writer for its type, with tabs between and a line feed at the end. A RowLoader takes such
 * rows through add(), and finish() must follow the last of them.
 */
#include "platform/db/table_copy.h"

#include "platform/db/engine_statement.h"
#include "platform/db/table_copy_engines.h"
#include "platform/db/value_text.h"

#include <charconv>
#include <cmath>

namespace tl::db {

quint64 copy_rows_out(Connection& c, const QString& table, const QStringList& columns, const RowChunkSink& sink) {
    const QString list = columns.join(u", ");
    if (c.engine() == Engine::Postgres)
        return detail::postgres_copy_out(c, QStringLiteral("copy %1 (%2) to stdout").arg(table, list).toUtf8(), sink);
    return detail::sqlite_copy_out(c, QStringLiteral("select %2 from %1").arg(table, list).toUtf8(), sink);
}

void append_copy_text(QByteArray& out, const char* text, qsizetype size) {
    const char* end = text + size;
    // Start of the stretch not yet copied; stretches go in whole between escapes. For a, tab, b
    // the output gets "a", then a backslash and "t", then "b". Bytes of multi-byte UTF-8
    // characters are all 0x80 or above, so none is mistaken for an escape.
    const char* plain = text;
    for (const char* p = text; p < end; ++p) {
        char escaped;
        switch (*p) {
        case '\\': escaped = '\\'; break;
        case '\t': escaped = 't'; break;
        case '\n': escaped = 'n'; break;
        case '\r': escaped = 'r'; break;
        default: continue;
        }
        out.append(plain, p - plain);
        out.append('\\');
        out.append(escaped);
        plain = p + 1;
    }
    out.append(plain, end - plain);
}

namespace {

// A text of ASCII alone without escapes, the most a row holds (codes, numbers and dates
// as text), is copied in as it is; any other is encoded and escaped. A text holding
// U+0000 is refused.
void append_string(QByteArray& out, const QString& text) {
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    // Nothing is written until the whole text has been checked, so the slower path can start over
    // from the first character.
    for (qsizetype i = 0; i < size; ++i)
        if (chars[i] == 0 || chars[i] >= 0x80 || chars[i] == u'\\' || chars[i] == u'\t' || chars[i] == u'\n' ||
            chars[i] == u'\r') {
            refuseNulText(text);
            const QByteArray utf8 = text.toUtf8();
            append_copy_text(out, utf8.constData(), utf8.size());
            return;
        }
    const qsizetype start = out.size();
    out.resize(start + size);
    char* to = out.data() + start;
    for (qsizetype i = 0; i < size; ++i) to[i] = char(chars[i]);
}

template <typename Number>
void append_number(QByteArray& out, Number n) {
    char digits[32];
    const auto r = std::to_chars(digits, digits + sizeof digits, n);
    out.append(digits, r.ptr - digits);
}

// A whole number's digits cost a fraction of the shortest text of a double.
void append_double(QByteArray& out, double d) {
    // 1200.0 is written as "1200". Below 1e15 a whole double fits qint64 exactly. Negative zero is
    // kept out because the integer would lose its sign, and NaN and infinity fail these tests too.
    if (d == std::trunc(d) && std::fabs(d) < 1e15 && !(d == 0 && std::signbit(d)))
        return append_number(out, qint64(d));
    append_number(out, d);
}

void append_value(QByteArray& out, const QVariant& value) {
    if (detail::isNullValue(value)) {
        // Written past the escaping on purpose: a text that really reads \N gets its backslash
        // doubled, so the two stay distinct.
        out.append("\\N", 2);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Double: case QMetaType::Float: return append_double(out, value.toDouble());
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Short: return append_number(out, value.toLongLong());
    // Unsigned values keep a path of their own: above the qint64 range, toLongLong() would turn
    // them negative.
    case QMetaType::UInt: case QMetaType::ULongLong: case QMetaType::UShort:
        return append_number(out, value.toULongLong());
    case QMetaType::QString: return append_string(out, *static_cast<const QString*>(value.constData()));
    default: {
        const QByteArray text = valueText(value).toUtf8();
        append_copy_text(out, text.constData(), text.size());
    }
    }
}

void append_values(QByteArray& out, const QVariantList& values, bool first) {
    for (const QVariant& value : values) {
        if (!first) out += '\t';
        first = false;
        append_value(out, value);
    }
}

}  // namespace

void append_copy_value(QByteArray& out, double value) { append_double(out, value); }

void append_copy_value(QByteArray& out, qint64 value) { append_number(out, value); }

void append_copy_value(QByteArray& out, const QString& value) {
    if (value.isNull()) out.append("\\N", 2);
    else append_string(out, value);
}

void append_copy_row(QByteArray& out, const QVariantList& values) { append_copy_row(out, values, {}); }

void append_copy_row(QByteArray& out, const QVariantList& head, const QVariantList& tail) {
    append_values(out, head, true);
    // The tail starts without a tab only when the head is empty: head (1, 2) and tail (3) give 1,
    // tab, 2, tab, 3.
    append_values(out, tail, head.isEmpty());
    out += '\n';
}

RowLoader::RowLoader(Connection& c, const QString& table, const QStringList& columns) {
    const QString list = columns.join(u", ");
    // Spelled in full because RowLoader::Engine hides the enum of the same name inside this class.
    if (c.engine() == tl::db::Engine::Postgres) {
        engine_ = detail::postgres_loader(c, QStringLiteral("copy %1 (%2) from stdin").arg(table, list).toUtf8());
    } else {
        QList<QByteArray> names;
        for (const QString& column : columns) names << column.toUtf8();
        engine_ = detail::sqlite_loader(c, table.toUtf8(), names);
    }
}

// Defined here because unique_ptr needs the complete Engine type to delete it, and the header only
// declares it.
RowLoader::~RowLoader() = default;

void RowLoader::add(const char* rows, qsizetype size) { engine_->add(rows, size); }

void RowLoader::finish() { engine_->finish(); }

}  // namespace tl::db
