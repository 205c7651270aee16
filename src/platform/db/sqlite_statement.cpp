/*
 * Runs a prepared SQLite statement again and again and turns SQLite's codes into DbError.
 * Construction compiles the text; run() binds the values and takes the first step at once, so a
 * write happens there and not in next(). next() and value() then walk the rows, and finish()
 * resets the statement, which SQLite requires before the next run() can bind. Failures go through
 * sqliteError(), which reads the handle's last error and so must directly follow the failing call.
 */
#include "platform/db/engine_error_text.h"
#include "platform/db/engine_statement.h"
#include "platform/db/repeated_cells.h"
#include "platform/db/value_text.h"

#include <QSqlDriver>
#include <sqlite3.h>

// Statements run on the driver's sqlite3 handle with the C API: a statement prepared
// once runs again at the engine's own cost. Values bind and read as the driver would
// bind and read them, so rows look the same whichever path they took.
namespace tl::db::detail {

namespace {

// Specific codes are tested before the mask, since the low byte holds only the general code:
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY, which would pass for a lock
// timeout.
DbErrorKind kindOf(int extendedCode) {
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: return DbErrorKind::DuplicateKey;
    // a transaction that read an older snapshot than the one it must write on
    case SQLITE_BUSY_SNAPSHOT: return DbErrorKind::SerializationFailure;
    }
    switch (extendedCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DbErrorKind::LockTimeout;
    }
    return DbErrorKind::Other;
}

bool isBlank(const char* text) {
    while (*text && QChar::isSpace(uchar(*text))) ++text;
    return *text == 0;
}

class SqliteStatement final : public EngineStatement {
public:
    SqliteStatement(sqlite3* db, const QString& text) : EngineStatement(text), db_(db) {
        const QByteArray utf8 = text.toUtf8();
        const char* tail = nullptr;
        if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()) + 1, SQLITE_PREPARE_PERSISTENT, &stmt_, &tail) !=
            SQLITE_OK)
            throw sqliteError(db, text);
        // Text of blanks or comments alone compiles to no statement. "select 1; " passes, while
        // "select 1; select 2" leaves a tail and is refused. A throwing constructor skips the
        // destructor, hence the finalize here.
        if (!stmt_ || (tail && !isBlank(tail))) {
            sqlite3_finalize(stmt_);
            throw DbError(QStringLiteral("Not one statement: %1").arg(text));
        }
    }
    ~SqliteStatement() override { sqlite3_finalize(stmt_); }

    bool readOnly() const override { return sqlite3_stmt_readonly(stmt_) != 0; }

    void run(const QVector<int>& bindings, const QVariantList& values) override {
        // SQLite numbers parameters from 1. With bindings {0, 1, 0}, the first and third '?' take
        // values[0] and the second takes values[1].
        for (int k = 0; k < bindings.size(); ++k) bind(k + 1, values.at(bindings[k]));
        // Taken before the first step, because that step already carries out an insert, update or
        // delete.
        changesBefore_ = sqlite3_total_changes64(db_);
        texts_.reset(sqlite3_column_count(stmt_));
        pending_ = true;
        row_ = step();
    }

    int changes() const override {
        // sqlite3_changes() still tells the last insert, update or delete after other statements
        return sqlite3_total_changes64(db_) == changesBefore_ ? 0 : int(sqlite3_changes64(db_));
    }

    QStringList columns() const override {
        QStringList names;
        const int n = sqlite3_column_count(stmt_);
        for (int i = 0; i < n; ++i) names << QString::fromUtf8(sqlite3_column_name(stmt_, i));
        return names;
    }

    // A table's column read as it is carries its declaration; an expression has none.
    QVector<ColumnType> columnTypes() const override {
        QVector<ColumnType> types;
        const int n = sqlite3_column_count(stmt_);
        types.reserve(n);
        for (int i = 0; i < n; ++i) {
            const char* declared = sqlite3_column_decltype(stmt_, i);
            types << (declared ? declaredColumnType(QString::fromUtf8(declared)) : ColumnType{});
        }
        return types;
    }

    // For two rows, the first call only clears pending_, the second steps to row two and the third
    // gets false. Later calls stay false without a step, since stepping a finished statement could
    // run it again.
    bool next() override {
        if (pending_) pending_ = false;
        else if (row_) row_ = step();
        return row_;
    }

    QVariant value(int column) const override {
        switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(stmt_, column)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt_, column));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, column)),
                              sqlite3_column_bytes(stmt_, column));
        case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
        default: {
            // The text is fetched before its size: this call may convert the value to UTF-8, and
            // the size must be that of the converted bytes.
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
            const int size = sqlite3_column_bytes(stmt_, column);
            return texts_.value(column, text, size, [&] { return QVariant(QString::fromUtf8(text, size)); });
        }
        }
    }

    void finish() override {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);  // texts are bound without a copy: never keep them
        texts_.clear();
        row_ = pending_ = false;
    }

private:
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // Read before the reset, since later calls on the handle may replace its code and message.
        const DbError e = sqliteError(db_, text());
        sqlite3_reset(stmt_);
        throw e;
    }

    void bind(int at, const QVariant& v) {
        if (bindOne(at, v) != SQLITE_OK) throw sqliteError(db_, text());
    }

    // Texts and byte arrays bind without a copy: the caller's values outlive the run.
    int bindOne(int at, const QVariant& v) {
        if (isNullValue(v)) return sqlite3_bind_null(stmt_, at);
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
            return sqlite3_bind_int64(stmt_, at, v.toLongLong());
        case QMetaType::Double: case QMetaType::Float:
            return sqlite3_bind_double(stmt_, at, v.toDouble());
        case QMetaType::QString: {
            const auto* s = static_cast<const QString*>(v.constData());
            // The size is in bytes, two for each UTF-16 unit: "abc" passes 6.
            return sqlite3_bind_text16(stmt_, at, s->utf16(), int(s->size() * sizeof(char16_t)), SQLITE_STATIC);
        }
        case QMetaType::QByteArray: {
            const auto* b = static_cast<const QByteArray*>(v.constData());
            return sqlite3_bind_blob(stmt_, at, b->constData(), int(b->size()), SQLITE_STATIC);
        }
        default: {
            const QVariant shown = bindable(v);  // dates as text
            if (isNullValue(shown)) return sqlite3_bind_null(stmt_, at);
            const QByteArray text = shown.toString().toUtf8();
            // This text is a local that dies on return, so SQLite must take its own copy.
            return sqlite3_bind_text(stmt_, at, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    sqlite3_int64 changesBefore_ = 0;
    bool pending_ = false;  // run() stepped to the first row; next() has not yet shown it
    bool row_ = false;      // the statement stands on a row
    mutable RepeatedCells texts_;
};

}  // namespace

// The caller owns the statement and must destroy it before the connection closes, since it keeps
// using `db`.
std::unique_ptr<EngineStatement> prepareSqlite(sqlite3* db, const QString& text) {
    return std::make_unique<SqliteStatement>(db, text);
}

sqlite3* sqliteHandle(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    // The variant holds the pointer itself, so constData() is the address of an sqlite3* and is
    // dereferenced once. The driver still owns the handle.
    sqlite3* h = handle.isValid() ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
    if (!h) throw DbError(QStringLiteral("The SQLite connection has no handle."));
    return h;
}

DbError sqliteError(sqlite3* db, const QString& statement) {
    const int code = sqlite3_extended_errcode(db);
    const QString engineText = QString::fromUtf8(sqlite3_errmsg(db));
    // The first explanation found wins: by code alone, then by code and message. With neither, the
    // engine's own message is the main text; otherwise it travels along as the last argument.
    QString told = sqliteCauseText(code);
    if (told.isEmpty()) told = sqliteValueText(code, engineText);
    if (told.isEmpty()) return DbError(engineText, kindOf(code), QString::number(code), statement);
    return DbError(told, kindOf(code), QString::number(code), statement, engineText);
}

}  // namespace tl::db::detail
