// The SQLite side of table_copy.h: rows read and written on the driver's sqlite3 handle,
// without a QVariant or a QString per value.
#include "platform/db/table_copy_engines.h"

#include "platform/db/engine_statement.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <future>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace tl::db::detail {

namespace {

// Finalizes the statement however the copy ends.
struct Statement {
    Statement(sqlite3* db, const QByteArray& sql) : db(db), sql(sql) {
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
            throw sqliteError(db, QString::fromUtf8(sql));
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
    if (rc != SQLITE_DONE) throw sqliteError(s.db, QString::fromUtf8(select));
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
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    });
}

// A prepared insert of some rows and which of its parameters hold a null.
struct Insert {
    Insert(sqlite3* db, const QByteArray& sql)
        : statement(db, sql), boundNull(size_t(sqlite3_bind_parameter_count(statement.st)) + 1, 1) {}
    Statement statement;
    std::vector<char> boundNull;  // by parameter number; a fresh statement's are all null
};

// The rows of a chunk read into the values they are bound as, apart from the connection.
class ParsedRows {
public:
    // Reads whole rows of `columns` values each; a column marked in `numeric` takes a text
    // that is a plain number as that number. DbError when a row has another count.
    ParsedRows(QByteArray rows, int columns, const std::vector<bool>& numeric) : rows_(std::move(rows)) {
        const char* p = rows_.constData();
        const char* end = p + rows_.size();
        while (p < end) {
            for (int i = 0; i < columns; ++i) {
                const char* start = p;
                bool escaped = false;
                while (p < end && *p != '\t' && *p != '\n') escaped |= (*p++ == '\\');
                const char terminator = i + 1 < columns ? '\t' : '\n';
                if (p == end || *p != terminator)
                    throw DbError(QStringLiteral("A row has the wrong number of values."));
                values_.push_back(read(start, p, escaped, numeric[i]));
                ++p;
            }
            ++rowCount_;
        }
    }

    int rowCount() const { return rowCount_; }

    // Binds row `row`'s values to the insert's parameters from `first` on. The texts stay
    // where they lie: the rows are inserted before this goes. A null is not bound again
    // where the insert's last row left one: a row holds many.
    void bind(Insert& insert, int first, int row, int columns) const {
        sqlite3_stmt* st = insert.statement.st;
        for (int i = 0; i < columns; ++i) {
            const Value& v = values_[size_t(row) * columns + i];
            const int parameter = first + i + 1;
            char& wasNull = insert.boundNull[size_t(parameter)];
            if (v.kind == Value::Null && wasNull) continue;
            wasNull = v.kind == Value::Null;
            int rc;
            switch (v.kind) {
            case Value::Null: rc = sqlite3_bind_null(st, parameter); break;
            case Value::Integer: rc = sqlite3_bind_int64(st, parameter, v.integer); break;
            case Value::Real: rc = sqlite3_bind_double(st, parameter, v.real); break;
            case Value::Plain:
                rc = sqlite3_bind_text(st, parameter, rows_.constData() + v.at, v.size, SQLITE_STATIC);
                break;
            case Value::Unescaped:
                rc = sqlite3_bind_text(st, parameter, unescaped_.data() + v.at, v.size, SQLITE_STATIC);
                break;
            }
            if (rc != SQLITE_OK) throw sqliteError(sqlite3_db_handle(st), QString::fromUtf8(sqlite3_sql(st)));
        }
    }

private:
    // A text is kept as where it lies, in the chunk or (when it had escapes) in the texts
    // unescaped; a number for a column that keeps numbers as the number the column would
    // make of its text.
    struct Value {
        enum Kind : char { Null, Integer, Real, Plain, Unescaped } kind;
        int size = 0;
        union {
            sqlite3_int64 integer;
            double real;
            qsizetype at;
        };
    };

    Value read(const char* start, const char* end, bool escaped, bool numeric) {
        Value v{};
        if (escaped && end - start == 2 && start[1] == 'N') {
            v.kind = Value::Null;
        } else if (escaped) {
            v.kind = Value::Unescaped;
            v.at = qsizetype(unescaped_.size());
            for (const char* p = start; p < end; ++p) {
                if (*p == '\\' && p + 1 < end) {
                    ++p;
                    unescaped_.push_back(unescape(*p));
                } else {
                    unescaped_.push_back(*p);
                }
            }
            v.size = int(qsizetype(unescaped_.size()) - v.at);
        } else if (!(numeric && read_number(v, start, end))) {
            v.kind = Value::Plain;
            v.at = start - rows_.constData();
            v.size = int(end - start);
        }
        return v;
    }

    // An integer when the text is one, else the double it reads as; false for a text that
    // is no such number.
    static bool read_number(Value& v, const char* start, const char* end) {
        if (!plain_number(start, end)) return false;
        if (const auto r = std::from_chars(start, end, v.integer); r.ec == std::errc() && r.ptr == end) {
            v.kind = Value::Integer;
            return true;
        }
        if (const auto r = std::from_chars(start, end, v.real); r.ec == std::errc() && r.ptr == end) {
            v.kind = Value::Real;
            return true;
        }
        return false;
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

    QByteArray rows_;
    std::vector<Value> values_;  // row after row
    std::string unescaped_;
    int rowCount_ = 0;
};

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

    ~SqliteLoader() override {
        if (ahead_.valid()) ahead_.wait();
    }

    // A load of one chunk (a document's lines) is read and inserted at once. A longer one
    // (a restore) reads each further chunk on a thread of its own while the engine inserts
    // the one before it: reading the rows is a fifth of a load's time.
    void add(const char* rows, qsizetype size) override {
        if (!one_) {
            one_.emplace(db_, insert_of(table_, columnNames_, 1));
            batch_.emplace(db_, insert_of(table_, columnNames_, batchRows_));
            insert(ParsedRows(QByteArray(rows, size), columns_, numeric_));
            return;
        }
        auto next = std::async(std::launch::async, [this, chunk = QByteArray(rows, size)]() mutable {
            return ParsedRows(std::move(chunk), columns_, numeric_);
        });
        insertAhead();
        ahead_ = std::move(next);
    }
    void finish() override { insertAhead(); }

private:
    void insertAhead() {
        if (ahead_.valid()) insert(ahead_.get());
    }

    // Whole batches first, then the rows after the last one by one.
    void insert(const ParsedRows& rows) {
        int row = 0;
        for (; row + batchRows_ <= rows.rowCount(); row += batchRows_) {
            for (int i = 0; i < batchRows_; ++i) rows.bind(*batch_, i * columns_, row + i, columns_);
            step(batch_->statement);
        }
        for (; row < rows.rowCount(); ++row) {
            rows.bind(*one_, 0, row, columns_);
            step(one_->statement);
        }
    }

    static void step(Statement& s) {
        if (sqlite3_step(s.st) != SQLITE_DONE) throw sqliteError(s.db, QString::fromUtf8(s.sql));
        sqlite3_reset(s.st);
    }

    sqlite3* db_;
    QByteArray table_;
    QList<QByteArray> columnNames_;
    int columns_;
    std::vector<bool> numeric_;
    int batchRows_;
    std::optional<Insert> one_;
    std::optional<Insert> batch_;
    std::future<ParsedRows> ahead_;  // the chunk read while the one before it is inserted
};

}  // namespace

std::unique_ptr<RowLoader::Engine> sqlite_loader(Connection& c, const QByteArray& table,
                                                 const QList<QByteArray>& columns) {
    return std::make_unique<SqliteLoader>(sqliteHandle(c.database()), table, columns);
}

}  // namespace tl::db::detail
