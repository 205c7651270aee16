#pragma once
// A refusal that names a document's lines: its words, then each line's own text, the first
// few of them only, so that it stays readable however many lines it concerns.
#include <QString>
#include <QVariant>
#include <functional>

namespace tl::server::documents {

// Raises DbError(`words` + the texts `line(0)` ... of `count` lines, the first ten of them,
// then "等<count>行；" when there are more). Returns when `count` is 0.
void refuse_naming_lines(const QString& words, int count, const std::function<QString(int)>& line);

// A quantity as a refusal shows it, from its digits at the four places it is kept: 10, -1.5.
QString quantity_text(const QVariant& v);

}  // namespace tl::server::documents
