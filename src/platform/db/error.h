#pragma once
#include <QString>
#include <stdexcept>

namespace tl::db {

// What an engine's refusal means to a program that wants to act on it.
enum class DbErrorKind {
    Other,
    DuplicateKey,          // a unique or primary key already holds the value
    SerializationFailure,  // the transaction saw data another one changed: run it again
    Deadlock,              // the engine chose this transaction to break a wait cycle: run it again
    LockTimeout,           // another client held a lock longer than this one waits
    ConnectionLost,        // the server went away or did not answer; the next action connects again
    ConnectionRefused,     // the server answered and refused this login or database (or the
                           // embedded engine has no such database): the configuration is wrong
};

// Every refusal of the database layer: the driver's text, a procedure's own message,
// a missing field. The text is what the standard error box shows. An error of the
// engine also carries its kind, the engine's own code (SQLSTATE on PostgreSQL, the
// extended result code on SQLite) and the statement that failed; where the cause lies
// outside the program (a full disk), the text names it in Chinese and the engine's own
// words are kept for the log.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& text) : DbError(text, DbErrorKind::Other, {}, {}) {}
    DbError(const QString& text, DbErrorKind kind, const QString& engineCode, const QString& statement,
            const QString& engineText = {})
        : std::runtime_error(text.toStdString()), text_(text), kind_(kind), engineCode_(engineCode),
          statement_(statement), engineText_(engineText) {}

    const QString& text() const { return text_; }
    DbErrorKind kind() const { return kind_; }
    const QString& engineCode() const { return engineCode_; }  // "" for the layer's own refusals
    const QString& statement() const { return statement_; }
    // The engine's words where the text says the cause in Chinese, else "".
    const QString& engineText() const { return engineText_; }
    // The text is for the operator: the layer's or a procedure's own words, or an engine's
    // refusal told in Chinese (not the engine's words about a statement).
    bool forOperator() const { return engineCode_.isEmpty() || !engineText_.isEmpty(); }
    // The whole transaction may succeed when it runs again from its start.
    bool retryable() const { return kind_ == DbErrorKind::SerializationFailure || kind_ == DbErrorKind::Deadlock; }

private:
    QString text_;
    DbErrorKind kind_;
    QString engineCode_;
    QString statement_;
    QString engineText_;
};

}  // namespace tl::db
