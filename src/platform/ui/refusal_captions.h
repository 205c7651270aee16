#pragma once
// A refusal of a value by the database or a procedure names it as the field or parameter it
// went to ("“zhaiyao”的内容有201个字符…"); a window shows it naming the caption the operator
// reads over that field ("“摘要”的内容有201个字符…").
#include <QHash>
#include <QString>

class QWidget;

namespace tl::ui {

// `refusal` with each quoted name that `captions` knows (by lower-case name) replaced by
// its caption; a caption's trailing colon ("摘要：") is left out.
QString named_by_captions(const QString& refusal, const QHash<QString, QString>& captions);

// The captions of `window`'s fields by lower-case name: each titled grid column's by the
// field it shows (a grid on screen before a hidden one), each labelled control's by its
// objectName past the first '_' ("Edit_zhaiyao": the field zhaiyao).
QHash<QString, QString> window_captions(const QWidget* window);

// `refusal` named by the captions of `window`'s fields; as it is without a window.
QString named_in(const QString& refusal, const QWidget* window);

}  // namespace tl::ui
