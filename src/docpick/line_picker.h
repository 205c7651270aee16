#pragma once
// Windows that hand lines to a document window as the goods browser hands goods (the
// production-task line picker): a document window registers under its caption the call
// that takes the picker's chosen rows; it opens the picker by class name with that
// caption as the picker's caller_label, and the picker, on 确定, delivers to the window
// its label names while that window is open.
#include <QString>
#include <functional>

class QWidget;

namespace tl::docpick {

// The taker's open window, or null once it has closed; and its call-back.
using LineTakerWindow = std::function<QWidget*()>;
using LineTaker = std::function<void(QWidget* opener)>;

void register_line_taker(const QString& label, LineTakerWindow window, LineTaker take);
// Calls the taker of `label` when it is registered and open; the taker's window, or null
// when there was none to call.
QWidget* deliver_lines(const QString& label);
// Closes `picker` after it delivered and brings the window that took its lines to the
// front, where the operator goes on with them.
void close_back_to(QWidget* picker, QWidget* taker);
// Opens (or brings forward) the registered window `pickerClass` and sets its property
// caller_label to `label`.
QWidget* open_line_picker(const QString& pickerClass, const QString& label, QWidget* owner);

}  // namespace tl::docpick
