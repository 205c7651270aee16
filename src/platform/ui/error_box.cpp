#include "platform/ui/error_box.h"

#include "platform/db/error.h"
#include "platform/ui/ini_file.h"
#include "platform/ui/messages.h"
#include "platform/ui/refusal_captions.h"

#include <QCoreApplication>

namespace tl::ui {

void show_error_box(const QString& text, QWidget* parent) {
    show_message(text, QCoreApplication::applicationName(), Icon::Error, parent);
}

QString exception_text(std::exception_ptr error, const QWidget* window) {
    try {
        std::rethrow_exception(error);
    } catch (const tl::db::DbError& e) {
        return named_in(e.text(), window);
    } catch (const IniWriteError& e) {
        return e.text();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("发生未知错误。");
    }
}

void show_refusal_box(const QString& text, QWidget* parent) {
    show_message(text, kTitleTipInfo, Icon::Information, parent);
}

namespace {

// A refusal in words for the operator: a rule the server keeps, a value its column refuses;
// not a connection lost or refused, nor a wait that ran out.
bool is_refusal(const tl::db::DbError& e) {
    return e.forOperator() && (e.kind() == tl::db::DbErrorKind::Other || e.kind() == tl::db::DbErrorKind::DuplicateKey);
}

}  // namespace

void show_current_exception(const QWidget* window) {
    const std::exception_ptr error = std::current_exception();
    try {
        throw;
    } catch (const AbortAction&) {
        return;
    } catch (const tl::db::DbError& e) {
        if (is_refusal(e)) return show_refusal_box(named_in(e.text(), window));
    } catch (...) {}
    show_error_box(exception_text(error, window));
}

}  // namespace tl::ui
