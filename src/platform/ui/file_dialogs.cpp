/*
 * Asks the operator for a path to save to or to open, or lets an installed script answer instead.
 * choose_save_file and choose_open_file pack their arguments into a FileQuestion and hand it to
 * the active script; with none installed they go on to ask_save_file or ask_open_file, which both
 * end in ask, where the dialog is built and run. Scripts form a chain through previous_, with
 * `current` at its newest end.
 */
#include "platform/ui/file_dialogs.h"

#include "platform/ui/file_list_texts.h"

#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>

namespace tl::ui {

namespace {
FileDialogScript* current = nullptr;

QString ask(QFileDialog::AcceptMode mode, const FileQuestion& q, QWidget* parent, QString* chosen_filter) {
    QFileDialog dialog(parent ? parent : QApplication::activeWindow(), q.title, q.suggested, q.filter);
    // A desktop's own dialog would speak the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, q.existing == ExistingFile::Take);
    dialog.setProxyModel(new FileListTexts(&dialog));
    dialog.setAcceptMode(mode);
    // AnyFile lets the operator name a file that does not exist yet; opening insists on one that
    // does.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without an ending takes the chosen filter's ("*.txt"), before the
        // dialog asks whether to replace the file of that name.
        const auto takeSuffix = [&dialog](const QString& filter) {
            static const QRegularExpression ending(QStringLiteral("\\*\\.(\\w+)"));
            // "Excel 文件 (*.xlsx)" gives "xlsx"; a filter such as "(*.*)" does not match, so the
            // capture is empty and no ending is added.
            dialog.setDefaultSuffix(ending.match(filter).captured(1));
        };
        // filterSelected reports only later choices, so the filter the dialog starts with is
        // applied by hand.
        takeSuffix(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffix);
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    // Reached only on acceptance: after a cancel the caller's variable keeps what it held.
    if (chosen_filter) *chosen_filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

}  // namespace

FileDialogScript::FileDialogScript() : previous_(current) { current = this; }

// Scripts must go in the reverse order of their making, or `current` would be left pointing at one
// already destroyed.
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
    // Recorded before it is answered, so asked() also holds the questions that were cancelled or
    // raised.
    asked_ << q;
    if (answers_.isEmpty() && cancelUnanswered_) return {};
    if (answers_.isEmpty()) throw std::runtime_error(("unexpected file dialog: " + q.title).toStdString());
    return answers_.takeFirst();
}

QString choose_save_file(const QString& title, const QString& suggested, const QString& filter, QWidget* parent,
                         ExistingFile existing) {
    const FileQuestion q{title, suggested, filter, existing};
    if (FileDialogScript* script = FileDialogScript::active()) return script->take(q);
    return ask_save_file(q, parent);
}

QString choose_open_file(const QString& title, const QString& filter, QWidget* parent) {
    const FileQuestion q{title, {}, filter};
    if (FileDialogScript* script = FileDialogScript::active()) return script->take(q);
    return ask_open_file(q, parent);
}

QString ask_save_file(const FileQuestion& q, QWidget* parent, QString* chosen_filter) {
    return ask(QFileDialog::AcceptSave, q, parent, chosen_filter);
}

QString ask_open_file(const FileQuestion& q, QWidget* parent) {
    return ask(QFileDialog::AcceptOpen, q, parent, nullptr);
}

}  // namespace tl::ui
