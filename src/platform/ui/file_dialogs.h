#pragma once
// Every "save as" question of the programs goes through here, so that tests answer it
// as MessageScript answers message boxes.
#include <QList>
#include <QString>
#include <QVector>
#include <stdexcept>

class QWidget;

namespace tl::ui {

// What the save dialog does when the operator picks a file that exists: ask whether to
// replace it, or take it as it is (a file that will be added to, not replaced).
enum class ExistingFile { AskToReplace, Take };

struct FileQuestion {
    QString title;
    QString suggested;  // the path offered
    QString filter;     // "Excel 文件 (*.xlsx)"
    ExistingFile existing = ExistingFile::AskToReplace;
};

// The save dialog: the path the operator chose, empty when cancelled.
QString choose_save_file(const QString& title, const QString& suggested, const QString& filter,
                         QWidget* parent = nullptr, ExistingFile existing = ExistingFile::AskToReplace);

// The open dialog: an existing file the operator chose, empty when cancelled.
QString choose_open_file(const QString& title, const QString& filter, QWidget* parent = nullptr);

// The same dialogs, which no test script answers: the toolkit's own, in which every
// word is Chinese. `chosen_filter`, when given, receives the filter the operator chose.
QString ask_save_file(const FileQuestion& q, QWidget* parent, QString* chosen_filter = nullptr);
QString ask_open_file(const FileQuestion& q, QWidget* parent);

// Test script: while installed no dialog is shown; each question is recorded and takes
// the next scripted answer (an empty text cancels). A question with no answer left
// raises, or is cancelled once `cancelUnanswered()` was called (a walk that presses every
// command, and must write no file). Scripts nest; the newest one takes the questions.
class FileDialogScript {
public:
    FileDialogScript();
    ~FileDialogScript();
    FileDialogScript(const FileDialogScript&) = delete;
    FileDialogScript& operator=(const FileDialogScript&) = delete;

    FileDialogScript& answer(const QString& path);
    FileDialogScript& cancelUnanswered();
    const QVector<FileQuestion>& asked() const { return asked_; }

    static FileDialogScript* active();
    QString take(const FileQuestion& q);

private:
    QVector<FileQuestion> asked_;
    QList<QString> answers_;
    FileDialogScript* previous_;
    bool cancelUnanswered_ = false;
};

}  // namespace tl::ui
