#pragma once
// Whole tables moved in bulk, in one text form that both engines read and write fast:
// PostgreSQL's COPY text form, one line per row, the values separated by tabs, "\N" for
// null, and the backslash, tab, line feed and carriage return escaped with a backslash.
// A number is written as its digits, a date as "yyyy-MM-dd hh:mm:ss".
//
// Table and column names go into the statements as given: callers pass checked
// identifiers only.
#include "platform/db/connection.h"

#include <functional>
#include <memory>

namespace tl::db {

// Receives whole rows, some hundred kilobytes at a time, and how many rows they are.
using RowChunkSink = std::function<void(const QByteArray& rows, quint64 count)>;

// Hands every row of `table` (its `columns`, in that order) to `sink`, in the caller's
// transaction; returns how many rows there were.
quint64 copy_rows_out(Connection& c, const QString& table, const QStringList& columns, const RowChunkSink& sink);

// Appends `text` to `out` with the form's escapes.
void append_copy_text(QByteArray& out, const char* text, qsizetype size);

// Appends one row of bound values in the form: null as "\N" (a null text too, as
// statements bind it), a number as the shortest digits that read back as it, a flag as 1
// or 0, a date as "yyyy-MM-dd hh:mm:ss", any other as its text.
void append_copy_row(QByteArray& out, const QVariantList& values);
// The same for one row of `head`'s values followed by `tail`'s.
void append_copy_row(QByteArray& out, const QVariantList& head, const QVariantList& tail);
// One value of a row as append_copy_row writes it, for a caller that holds its values
// typed; a null text is "\N".
void append_copy_value(QByteArray& out, double value);
void append_copy_value(QByteArray& out, qint64 value);
void append_copy_value(QByteArray& out, const QString& value);

// Takes rows in that form into `table`, in the caller's transaction: one statement
// prepared once on SQLite, one COPY on PostgreSQL. DbError when a row does not fit.
class RowLoader {
public:
    RowLoader(Connection& c, const QString& table, const QStringList& columns);
    ~RowLoader();
    RowLoader(const RowLoader&) = delete;
    RowLoader& operator=(const RowLoader&) = delete;

    // Whole rows, each ending in a line feed.
    void add(const char* rows, qsizetype size);
    // Ends the load; the engine's refusal of any row comes here at the latest.
    void finish();

    struct Engine;

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace tl::db
