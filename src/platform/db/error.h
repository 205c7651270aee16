#pragma once
#include <QString>
#include <stdexcept>

namespace tl::db {

// Every refusal of the database layer: the driver's text, a procedure's own message,
// a missing field. The text is what the standard error box shows.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

}  // namespace tl::db
