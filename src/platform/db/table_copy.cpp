#include "platform/db/table_copy.h"

#include "platform/db/engine_statement.h"
#include "platform/db/table_copy_engines.h"
#include "platform/db/value_text.h"

#include <charconv>

namespace tl::db {

quint64 copy_rows_out(Connection& c, const QString& table, const QStringList& columns, const RowChunkSink& sink) {
    const QString list = columns.join(u", ");
    if (c.engine() == Engine::Postgres)
        return detail::postgres_copy_out(c, QStringLiteral("copy %1 (%2) to stdout").arg(table, list).toUtf8(), sink);
    return detail::sqlite_copy_out(c, QStringLiteral("select %2 from %1").arg(table, list).toUtf8(), sink);
}

void append_copy_text(QByteArray& out, const char* text, qsizetype size) {
    const char* end = text + size;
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

void append_value(QByteArray& out, const QVariant& value) {
    if (detail::isNullValue(value)) {
        out.append("\\N", 2);
        return;
    }
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        char digits[32];
        const auto r = std::to_chars(digits, digits + sizeof digits, value.toDouble());
        out.append(digits, r.ptr - digits);
        return;
    }
    refuseNulText(value);
    const QByteArray text = valueText(value).toUtf8();
    append_copy_text(out, text.constData(), text.size());
}

}  // namespace

void append_copy_row(QByteArray& out, const QVariantList& values) {
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) out += '\t';
        append_value(out, values[i]);
    }
    out += '\n';
}

RowLoader::RowLoader(Connection& c, const QString& table, const QStringList& columns) {
    const QString list = columns.join(u", ");
    if (c.engine() == tl::db::Engine::Postgres) {
        engine_ = detail::postgres_loader(c, QStringLiteral("copy %1 (%2) from stdin").arg(table, list).toUtf8());
    } else {
        QList<QByteArray> names;
        for (const QString& column : columns) names << column.toUtf8();
        engine_ = detail::sqlite_loader(c, table.toUtf8(), names);
    }
}

RowLoader::~RowLoader() = default;

void RowLoader::add(const char* rows, qsizetype size) { engine_->add(rows, size); }

void RowLoader::finish() { engine_->finish(); }

}  // namespace tl::db
