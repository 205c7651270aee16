#include "platform/ui/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace tl::ui {

namespace {
FileDialogScript* current = nullptr;
}

FileDialogScript::FileDialogScript() : previous_(current) { current = this; }

FileDialogScript::~FileDialogScript() { current = previous_; }

FileDialogScript* FileDialogScript::active() { return current; }

FileDialogScript& FileDialogScript::answer(const QString& path) {
    answers_ << path;
    return *this;
}

FileDialogScript& FileDialogScript::cancelUnanswered() {
    cancelUnanswered_ = true;
    return *this;
}

QString FileDialogScript::take(const FileQuestion& q) {
    asked_ << q;
    if (answers_.isEmpty() && cancelUnanswered_) return {};
    if (answers_.isEmpty()) throw std::runtime_error(("unexpected file dialog: " + q.title).toStdString());
    return answers_.takeFirst();
}

QString choose_save_file(const QString& title, const QString& suggested, const QString& filter, QWidget* parent,
                         ExistingFile existing) {
    if (FileDialogScript* script = FileDialogScript::active())
        return script->take({title, suggested, filter, existing});
    const QFileDialog::Options options =
        existing == ExistingFile::Take ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options{};
    return QFileDialog::getSaveFileName(parent ? parent : QApplication::activeWindow(), title, suggested, filter,
                                        nullptr, options);
}

QString choose_open_file(const QString& title, const QString& filter, QWidget* parent) {
    if (FileDialogScript* script = FileDialogScript::active()) return script->take({title, {}, filter});
    return QFileDialog::getOpenFileName(parent ? parent : QApplication::activeWindow(), title, {}, filter);
}

}  // namespace tl::ui
