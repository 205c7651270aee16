#include "platform/db/date_parts.h"
#include "platform/db/engine_statement.h"
#include "platform/db/sql_functions.h"
#include "platform/db/stored_date.h"
#include "platform/db/value_text.h"

#include <sqlite3.h>
#include <cstring>

// SQLite keeps dates as text; these functions read "yyyy-MM-dd[ hh:mm:ss]" and answer
// with text of the same form, so results compare and sort as the stored dates do.
namespace tl::db {

namespace {

using dateparts::Part;

QString argText(sqlite3_value* v) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return text ? QString::fromUtf8(text, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context* ctx, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

// The date argument, or nothing when it is null (the function then answers null, SQLite's
// default result) or unreadable (the function then raises). A date in a stored form is
// read as its wall-clock reading, which is what the functions compute with (date_parts.h),
// without the look-up of the local time zone that a local date-time costs on every row.
std::optional<QDateTime> argDate(sqlite3_context* ctx, sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return std::nullopt;
    const QString text = argText(v);
    const auto stored = readStoredDate(text, Qt::UTC);
    const QDateTime d = stored ? *stored : parseDateText(text);
    if (!d.isValid()) {
        resultError(ctx, QStringLiteral("'%1' is not a date").arg(text));
        return std::nullopt;
    }
    return d;
}

std::optional<Part> argPart(sqlite3_context* ctx, sqlite3_value* v) {
    const auto part = dateparts::parse(argText(v));
    if (!part) resultError(ctx, QStringLiteral("Invalid date part '%1'.").arg(argText(v)));
    return part;
}

// Written once a second: a statement asks for it on every row it reads.
void getdate(sqlite3_context* ctx, int, sqlite3_value**) {
    thread_local qint64 second = -1;
    thread_local QByteArray text;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        text = QDateTime::fromSecsSinceEpoch(now).toString(kDateTimeFormat).toUtf8();
        second = now;
    }
    sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// Trailing blanks do not count, as in the original server's LEN.
void len(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    QString s = argText(argv[0]);
    while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    sqlite3_result_int(ctx, int(s.size()));
}

template <Part P>
void partOf(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (const auto d = argDate(ctx, argv[0])) sqlite3_result_int(ctx, dateparts::get(P, *d));
}

void datepart(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (const auto part = argPart(ctx, argv[0]))
        if (const auto d = argDate(ctx, argv[1])) sqlite3_result_int(ctx, dateparts::get(*part, *d));
}

void dateadd(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto part = argPart(ctx, argv[0]);
    if (!part) return;
    const auto d = argDate(ctx, argv[2]);
    if (d && sqlite3_value_type(argv[1]) != SQLITE_NULL)
        resultText(ctx, dateparts::add(*part, sqlite3_value_int64(argv[1]), *d).toString(kDateTimeFormat));
}

void datediff(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto part = argPart(ctx, argv[0]);
    if (!part) return;
    const auto a = argDate(ctx, argv[1]);
    if (!a) return;
    if (const auto b = argDate(ctx, argv[2])) sqlite3_result_int64(ctx, dateparts::diff(*part, *a, *b));
}

// The text a row-wise function answered last, and the text it was given. A report's rows
// come document by document and repeat their dates, and reading a date and writing it again
// cost about 1.5 µs a row: a third of reading a year's purchase list.
class LastAnswer {
public:
    // Answers with the last answer when `arg` is the text that was given then.
    bool repeats(sqlite3_context* ctx, sqlite3_value* arg) {
        if (!held_ || sqlite3_value_type(arg) == SQLITE_NULL) return false;
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arg));
        const int size = sqlite3_value_bytes(arg);
        if (!text || size != given_.size() || std::memcmp(text, given_.constData(), size_t(size)) != 0) return false;
        sqlite3_result_text(ctx, answer_.constData(), int(answer_.size()), SQLITE_TRANSIENT);
        return true;
    }
    // Answers `answer` to `arg` and keeps both.
    void answer(sqlite3_context* ctx, sqlite3_value* arg, const QString& answer) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arg));
        given_ = QByteArray(text, sqlite3_value_bytes(arg));
        answer_ = answer.toUtf8();
        held_ = text != nullptr;
        sqlite3_result_text(ctx, answer_.constData(), int(answer_.size()), SQLITE_TRANSIENT);
    }

private:
    QByteArray given_;
    QByteArray answer_;
    bool held_ = false;
};

template <QDateTime (*Shape)(const QDateTime&), const QString* Format>
void formatted(sqlite3_context* ctx, int, sqlite3_value** argv) {
    thread_local LastAnswer last;
    if (last.repeats(ctx, argv[0])) return;
    if (const auto d = argDate(ctx, argv[0])) last.answer(ctx, argv[0], Shape(*d).toString(*Format));
}

void realDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto d = argDate(ctx, argv[0]);
    if (d && d->date().toString(kDateFormat) != kEmptyDate) sqlite3_result_value(ctx, argv[0]);
}

QDateTime same(const QDateTime& d) { return d; }
QDateTime monthFirst(const QDateTime& d) { return QDate(d.date().year(), d.date().month(), 1).startOfDay(); }
QDateTime monthLast(const QDateTime& d) { return monthFirst(d).addMonths(1).addDays(-1); }

struct Function {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

const Function kFunctions[] = {
    {"len", 1, len},
    {"year", 1, partOf<Part::Year>},
    {"month", 1, partOf<Part::Month>},
    {"day", 1, partOf<Part::Day>},
    {"datepart", 2, datepart},
    {"dateadd", 3, dateadd},
    {"datediff", 3, datediff},
    {"date120", 1, formatted<same, &kDateFormat>},
    {"datetime120", 1, formatted<same, &kDateTimeFormat>},
    {"month_first", 1, formatted<monthFirst, &kDateFormat>},
    {"month_last", 1, formatted<monthLast, &kDateFormat>},
    {"real_date", 1, realDate},
};

}  // namespace

void registerSqliteFunctions(Connection& c) { registerSqliteFunctions(detail::sqliteHandle(c.database())); }

void registerSqliteFunctions(sqlite3* db) {
    auto add = [db](const char* name, int args, int flags, auto fn) {
        if (sqlite3_create_function_v2(db, name, args, SQLITE_UTF8 | flags, nullptr, fn, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            throw DbError(QStringLiteral("Cannot register the SQL function %1: %2").arg(name, sqlite3_errmsg(db)));
    };
    add("getdate", 0, 0, getdate);  // not deterministic: the clock moves
    for (const Function& f : kFunctions) add(f.name, f.args, SQLITE_DETERMINISTIC, f.fn);
}

}  // namespace tl::db
