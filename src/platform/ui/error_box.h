#pragma once
#include <QString>
#include <exception>

class QWidget;

namespace tl::ui {

// Thrown to end the current action silently, after the action has said what went
// wrong: the standard error box lets it pass without a box.
struct AbortAction {};

// The standard error box: the error's text, titled with the application's name,
// an error icon and an OK button (through the message service).
void show_error_box(const QString& text, QWidget* parent = nullptr);

// The text an exception shows: a database error's or INI error's own text, a
// standard exception's what(), or a general text for anything else. A database error
// that names a field ("“name”不能为空。") names it by its caption in `window`, where given
// (refusal_captions.h).
QString exception_text(std::exception_ptr error, const QWidget* window = nullptr);

// The program's box for a refusal that no window words itself: the reason in a box titled
// "提示信息" with an information icon.
void show_refusal_box(const QString& text, QWidget* parent = nullptr);

// For a catch (...) block that ends an action the way an uncaught exception would: a
// refusal in words for the operator (a rule the server keeps, a value its column refuses)
// in the refusal box, anything else (an engine's words about a statement, a connection
// lost, a fault of the program) in the standard error box; named as in `window`.
void show_current_exception(const QWidget* window = nullptr);

}  // namespace tl::ui
