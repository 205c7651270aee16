// The SQLite side of table_copy.h: rows read and written on the driver's sqlite3 handle,
// without a QVariant or a QString per value.
#include "platform/db/table_copy_engines.h"

#include "platform/db/engine_statement.h"

#include <charconv>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace tl::db::detail {

namespace {

DbError sqlite_error(sqlite3* db, const QByteArray& statement) {
    return DbError(QString::fromUtf8(sqlite3_errmsg(db)), DbErrorKind::Other, QString::number(sqlite3_errcode(db)),
                   QString::fromUtf8(statement));
}

// Finalizes the statement however the copy ends.
struct Statement {
    Statement(sqlite3* db, const QByteArray& sql) : db(db), sql(sql) {
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
            throw sqlite_error(db, sql);
    }
    ~Statement() { sqlite3_finalize(st); }
    sqlite3* db;
    QByteArray sql;
    sqlite3_stmt* st = nullptr;
};

void append_value(QByteArray& out, sqlite3_stmt* st, int column) {
    char digits[32];
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_NULL: out.append("\\N", 2); return;
    case SQLITE_INTEGER: {
        const auto r = std::to_chars(digits, digits + sizeof digits, sqlite3_column_int64(st, column));
        out.append(digits, r.ptr - digits);
        return;
    }
    case SQLITE_FLOAT: {
        // The shortest text that reads back as the same double.
        const auto r = std::to_chars(digits, digits + sizeof digits, sqlite3_column_double(st, column));
        out.append(digits, r.ptr - digits);
        return;
    }
    default:
        append_copy_text(out, reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                         sqlite3_column_bytes(st, column));
    }
}

}  // namespace

quint64 sqlite_copy_out(Connection& c, const QByteArray& select, const RowChunkSink& sink) {
    Statement s(sqliteHandle(c.database()), select);
    const int columns = sqlite3_column_count(s.st);
    QByteArray chunk;
    chunk.reserve(kChunkBytes + 4096);
    quint64 rows = 0, pending = 0;
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            if (i > 0) chunk.append('\t');
            append_value(chunk, s.st, i);
        }
        chunk.append('\n');
        ++rows;
        if (++pending, chunk.size() >= kChunkBytes) {
            sink(chunk, pending);
            chunk.resize(0);
            pending = 0;
        }
    }
    if (rc != SQLITE_DONE) throw sqlite_error(s.db, select);
    if (pending > 0) sink(chunk, pending);
    return rows;
}

class SqliteLoader final : public RowLoader::Engine {
public:
    SqliteLoader(Connection& c, const QByteArray& insert, int columns)
        : s_(sqliteHandle(c.database()), insert), columns_(columns), unescaped_(size_t(columns)) {}

    void add(const char* rows, qsizetype size) override {
        const char* p = rows;
        const char* end = rows + size;
        while (p < end) p = addRow(p, end);
    }
    void finish() override {}

private:
    // Binds one row's values (each up to its tab or line feed) and inserts it; returns
    // where the next row starts.
    const char* addRow(const char* p, const char* end) {
        for (int i = 0; i < columns_; ++i) {
            const char* start = p;
            bool escaped = false;
            while (p < end && *p != '\t' && *p != '\n') escaped |= (*p++ == '\\');
            const char terminator = i + 1 < columns_ ? '\t' : '\n';
            if (p == end || *p != terminator) throw DbError(QStringLiteral("A row has the wrong number of values."));
            bind(i, start, p, escaped);
            ++p;
        }
        if (sqlite3_step(s_.st) != SQLITE_DONE) throw sqlite_error(s_.db, s_.sql);
        sqlite3_reset(s_.st);
        return p;
    }

    // The value stays where it is (the chunk outlives the step) unless it had escapes.
    void bind(int i, const char* start, const char* end, bool escaped) {
        int rc;
        if (escaped && end - start == 2 && start[1] == 'N') {
            rc = sqlite3_bind_null(s_.st, i + 1);
        } else if (!escaped) {
            rc = sqlite3_bind_text(s_.st, i + 1, start, int(end - start), SQLITE_STATIC);
        } else {
            std::string& text = unescaped_[size_t(i)];
            text.clear();
            for (const char* p = start; p < end; ++p) {
                if (*p == '\\' && p + 1 < end) {
                    ++p;
                    text.push_back(unescape(*p));
                } else {
                    text.push_back(*p);
                }
            }
            rc = sqlite3_bind_text(s_.st, i + 1, text.data(), int(text.size()), SQLITE_STATIC);
        }
        if (rc != SQLITE_OK) throw sqlite_error(s_.db, s_.sql);
    }

    static char unescape(char c) {
        switch (c) {
        case 't': return '\t';
        case 'n': return '\n';
        case 'r': return '\r';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'v': return '\v';
        default: return c;
        }
    }

    Statement s_;
    int columns_;
    std::vector<std::string> unescaped_;
};

std::unique_ptr<RowLoader::Engine> sqlite_loader(Connection& c, const QByteArray& insert, int columns) {
    return std::make_unique<SqliteLoader>(c, insert, columns);
}

}  // namespace tl::db::detail
