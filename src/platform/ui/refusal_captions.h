#pragma once
// A refusal of a value by the database or a procedure names it as the field or parameter it
// went to ("“zhaiyao”的内容有201个字符…"); a window shows it naming the caption the operator
// reads over that field ("“摘要”的内容有201个字符…").
#include <QHash>
#include <QPointer>
#include <QString>

class QWidget;

namespace tl::ui {

// `refusal` with each quoted name that `captions` knows (by lower-case name) replaced by
// its caption; a caption's trailing colon ("摘要：") is left out.
QString named_by_captions(const QString& refusal, const QHash<QString, QString>& captions);

// Declares the field `control` shows, where its objectName does not say it ("edit_code"
// showing Y_code).
void set_shown_field(QWidget* control, const QString& field);

// What the label whose buddy `box` is calls it, without a trailing colon; empty for none.
QString box_caption(const QWidget* box);

// The captions of `window`'s fields by lower-case name: each titled grid column's by the
// field it shows (a grid on screen before a hidden one), each labelled control's by the
// field declared for it and by its objectName past the first '_' ("Edit_zhaiyao": the
// field zhaiyao).
QHash<QString, QString> window_captions(const QWidget* window);

// `refusal` named by the captions of `window`'s fields; as it is without a window.
QString named_in(const QString& refusal, const QWidget* window);

// The window the operator works in: the one whose command is running (CommandingWindow),
// else the modal one, else the one holding the focus (a child of the host, not the host's
// main window), else the host's active child; nullptr for none.
QWidget* window_in_use();

// While it lives, the window of `widget` is the one whose command runs: a tool bar's command
// (ActionBar) or a form's button (action_button) says so around its handler. Nested, the
// newest counts.
class CommandingWindow {
public:
    explicit CommandingWindow(QWidget* widget);
    ~CommandingWindow();
    CommandingWindow(const CommandingWindow&) = delete;
    CommandingWindow& operator=(const CommandingWindow&) = delete;

private:
    QPointer<QWidget> previous_;
};

// What the window in use calls `field` (window_captions, without a trailing colon); empty
// when it shows no such field. The Application makes it what every refusal of a value
// calls its field (tl::db::setFieldNamer): a save refused for a value too long, too large
// or no date names the box the operator typed it into, whichever way the value went.
QString caption_in_use(const QString& field);

}  // namespace tl::ui
