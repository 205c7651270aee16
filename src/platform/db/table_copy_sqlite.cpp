// The SQLite side of table_copy.h: rows read and written on the driver's sqlite3 handle,
// without a QVariant or a QString per value.
#include "platform/db/table_copy_engines.h"

#include "platform/db/engine_statement.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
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

namespace {

// An insert has work of its own besides its rows (an autoincrement table's sequence is
// looked up among every table's), so one statement takes many rows at a time.
constexpr int kRowsPerInsert = 100;

QByteArray insert_of(const QByteArray& table, const QList<QByteArray>& columns, int rows) {
    QByteArray marks = "(?";
    for (qsizetype i = 1; i < columns.size(); ++i) marks += ", ?";
    marks += ')';
    QByteArray sql = "insert into " + table + " (" + columns.join(", ") + ") values " + marks;
    for (int i = 1; i < rows; ++i) sql += ", " + marks;
    return sql;
}

int rows_per_insert(sqlite3* db, int columns) {
    return std::clamp(sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1) / columns, 1, kRowsPerInsert);
}

// Whether each column turns the texts that look like numbers into numbers (SQLite's
// rules for a declared type: any but a text's, a blob's or none).
std::vector<bool> numeric_columns(sqlite3* db, const QByteArray& table, const QList<QByteArray>& columns) {
    Statement s(db, "select " + columns.join(", ") + " from " + table);
    std::vector<bool> numeric;
    for (int i = 0; i < int(columns.size()); ++i) {
        const QByteArray type = QByteArray(sqlite3_column_decltype(s.st, i)).toUpper();
        numeric.push_back(type.contains("INT") ||
                          !(type.isEmpty() || type.contains("CHAR") || type.contains("CLOB") ||
                            type.contains("TEXT") || type.contains("BLOB")));
    }
    return numeric;
}

// A number written as the form writes one: digits, a sign, a point, an exponent; no
// blanks, no "inf" or "nan", which such a column keeps as texts.
bool plain_number(const char* start, const char* end) {
    if (start == end || !(std::isdigit(static_cast<unsigned char>(*start)) || *start == '-' || *start == '.'))
        return false;
    return std::all_of(start, end, [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' ||
               c == 'E';
    });
}

class SqliteLoader final : public RowLoader::Engine {
public:
    // The columns are checked here; the inserts are prepared with the first rows, as most
    // tables of a set are empty and the insert of a hundred rows takes long to prepare.
    SqliteLoader(sqlite3* db, const QByteArray& table, const QList<QByteArray>& columns)
        : db_(db),
          table_(table),
          columnNames_(columns),
          columns_(int(columns.size())),
          numeric_(numeric_columns(db, table, columns)),
          batchRows_(rows_per_insert(db, columns_)) {}

    // The values are bound where they lie in `rows`, so every row is inserted before the
    // chunk goes: whole batches first, then the rows after the last one by one.
    void add(const char* rows, qsizetype size) override {
        if (!one_) {
            one_.emplace(db_, insert_of(table_, columnNames_, 1));
            batch_.emplace(db_, insert_of(table_, columnNames_, batchRows_));
        }
        const char* p = rows;
        const char* end = rows + size;
        while (p < end) {
            pending_.push_back(p);
            p = bindRow(*batch_, int(pending_.size() - 1) * columns_, p, end);
            if (int(pending_.size()) == batchRows_) {
                step(*batch_);
                pending_.clear();
            }
        }
        for (const char* row : pending_) {
            bindRow(*one_, 0, row, end);
            step(*one_);
        }
        pending_.clear();
    }
    void finish() override {}

private:
    // Binds one row's values (each up to its tab or line feed) from the statement's
    // parameter `first` on; returns where the next row starts.
    const char* bindRow(Statement& s, int first, const char* p, const char* end) {
        for (int i = 0; i < columns_; ++i) {
            const char* start = p;
            bool escaped = false;
            while (p < end && *p != '\t' && *p != '\n') escaped |= (*p++ == '\\');
            const char terminator = i + 1 < columns_ ? '\t' : '\n';
            if (p == end || *p != terminator) throw DbError(QStringLiteral("A row has the wrong number of values."));
            bind(s, first + i + 1, start, p, escaped, numeric_[i]);
            ++p;
        }
        return p;
    }

    static void step(Statement& s) {
        if (sqlite3_step(s.st) != SQLITE_DONE) throw sqlite_error(s.db, s.sql);
        sqlite3_reset(s.st);
    }

    // A value without escapes stays where it is (the chunk outlives the step); SQLite
    // copies the few that had escapes. A number for a column that keeps numbers goes in as
    // the number the column would make of its text, without SQLite reading the text.
    void bind(Statement& s, int parameter, const char* start, const char* end, bool escaped, bool numeric) {
        int rc;
        if (escaped && end - start == 2 && start[1] == 'N') {
            rc = sqlite3_bind_null(s.st, parameter);
        } else if (!escaped) {
            rc = numeric ? bind_number(s, parameter, start, end) : kNotANumber;
            if (rc == kNotANumber) rc = sqlite3_bind_text(s.st, parameter, start, int(end - start), SQLITE_STATIC);
        } else {
            unescaped_.clear();
            for (const char* p = start; p < end; ++p) {
                if (*p == '\\' && p + 1 < end) {
                    ++p;
                    unescaped_.push_back(unescape(*p));
                } else {
                    unescaped_.push_back(*p);
                }
            }
            rc = sqlite3_bind_text(s.st, parameter, unescaped_.data(), int(unescaped_.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) throw sqlite_error(s.db, s.sql);
    }

    // What bind_number answers, binding nothing, for a text that is no such number.
    static constexpr int kNotANumber = -1;

    // Binds the text as an integer when it is one, else as the double it reads as.
    static int bind_number(Statement& s, int parameter, const char* start, const char* end) {
        if (!plain_number(start, end)) return kNotANumber;
        sqlite3_int64 integer;
        if (const auto r = std::from_chars(start, end, integer); r.ec == std::errc() && r.ptr == end)
            return sqlite3_bind_int64(s.st, parameter, integer);
        double real;
        if (const auto r = std::from_chars(start, end, real); r.ec == std::errc() && r.ptr == end)
            return sqlite3_bind_double(s.st, parameter, real);
        return kNotANumber;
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

    sqlite3* db_;
    QByteArray table_;
    QList<QByteArray> columnNames_;
    int columns_;
    std::vector<bool> numeric_;
    int batchRows_;
    std::optional<Statement> one_;
    std::optional<Statement> batch_;
    std::vector<const char*> pending_;  // rows bound in the batch, not yet inserted
    std::string unescaped_;
};

}  // namespace

std::unique_ptr<RowLoader::Engine> sqlite_loader(Connection& c, const QByteArray& table,
                                                 const QList<QByteArray>& columns) {
    return std::make_unique<SqliteLoader>(sqliteHandle(c.database()), table, columns);
}

}  // namespace tl::db::detail
