#pragma once
// What the operator reads when an engine refuses where its own words (English) would tell
// an operator nothing: a cause outside the program (a full disk, a file that cannot be
// written, memory or connections run out), a value its column does not take (an empty
// required column, a text too long, a number out of range, a date that is none), a
// server that cannot be reached or was lost. The engine's own words go to the program's
// log beside the refused statement, without the values they quote.
#include <QString>

namespace tl::db::detail {

// The Chinese text naming the cause of SQLite's extended result code `code`; "" when the
// refusal is the program's own (a statement or a constraint), whose text stays the engine's.
QString sqliteCauseText(int code);
// The same for a PostgreSQL SQLSTATE.
QString postgresCauseText(const QString& sqlState);

// A value its column does not take, naming the column in quotes ("“name”不能为空。"), as the
// layer's own refusals name a field, so that a window names it by its caption
// (tl::ui::named_by_captions); without a column, what is wrong with the value alone. The
// column is named in lower case, as PostgreSQL folds it, so that both engines say the same.
// "" for any other refusal. SQLite refuses only an empty required column
// ("NOT NULL constraint failed: zl_bumen.name").
QString sqliteValueText(int code, const QString& engineText);
// `message` and `detail` the server's primary message and detail, `column` the column the
// server or the statement names ("" where neither does).
QString postgresValueText(const QString& sqlState, const QString& message, const QString& detail,
                          const QString& column);
// The server's primary message of such a refusal, as the log may keep it: a value it
// quotes ("invalid input syntax for type date: \"…\"") is left out; names stay.
QString postgresMessageForLog(const QString& sqlState, const QString& message);

// Why a PostgreSQL server at `server` ("host:port") did not let `user` in to `database`,
// read from the driver's text: a failed sign-in reaches the client without its SQLSTATE.
struct OpenFailure {
    QString text;  // in Chinese, with the reason
    // The server answered and refused this login or database, which the configuration
    // names: no waiting makes it right. Else it did not answer, was busy or starting up.
    bool refused = false;
};
OpenFailure postgresOpenFailure(const QString& driverText, const QString& server, const QString& user,
                                const QString& database);
// The embedded engine has no file for `database` at `path`.
QString sqliteMissingText(const QString& database, const QString& path);
// A session the server ended (stopped, restarted, or the session was ended) under a statement.
QString connectionLostText(const QString& server);

}  // namespace tl::db::detail
