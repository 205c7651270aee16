#pragma once
// The one way a value typed by the operator reaches the SQL text of a report: a report's
// statement is stored text with conditions appended, so its values cannot be bound as
// parameters. Every literal is made here: texts quoted with their quotes doubled, numbers
// and dates checked before they are written, nothing else.
#include <QDate>
#include <QString>
#include <optional>

namespace tl::reportengine {

class SqlLiteral {
public:
    // `likeEscapesBackslash`: the engine reads a backslash in a LIKE pattern as an escape
    // (PostgreSQL), so a typed backslash is doubled there to match itself.
    explicit SqlLiteral(bool likeEscapesBackslash = false) : likeEscapesBackslash_(likeEscapesBackslash) {}

    // 'text', its quotes doubled.
    static QString text(const QString& value);
    // '%value%': the typed text anywhere (its % and _ stay wildcards, as typed).
    QString contains(const QString& value) const;
    // 'value%': texts that begin with the value.
    QString startsWith(const QString& value) const;
    // The number as plain digits ("-12.5"), or nothing when the text is not a number.
    static std::optional<QString> number(const QString& value);
    // 'yyyy-MM-dd' of a text in that form, or nothing when it is not a date.
    static std::optional<QString> date(const QString& value);
    // 'yyyy-MM-dd hh:mm:ss' of a day at a time of day.
    static QString timestamp(const QDate& day, const QString& timeOfDay);

private:
    QString pattern(const QString& value) const;
    bool likeEscapesBackslash_;
};

}  // namespace tl::reportengine
