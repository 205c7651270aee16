// The routines of class_pub that work on texts only: next codes and splitting.
#include "shell/class_pub.h"

#include <limits>

namespace tl::shell {

namespace {

// Length of the numeric tail: the longest run of trailing digits whose value fits a
// 32-bit integer. Only digits count, so a code such as "GD-01" continues as "GD-02"
// instead of treating "-01" as a negative number.
int numeric_tail_length(const QString& code) {
    int len = 0;
    while (len < code.size() && code.at(code.size() - 1 - len).isDigit()) {
        bool ok = false;
        code.right(len + 1).toInt(&ok);
        if (!ok) break;
        ++len;
    }
    return len;
}

}  // namespace

QString next_code_after(const QString& code) {
    const int width = numeric_tail_length(code);
    const QString tail = width ? code.right(width) : QString("0");
    QString n = QString::number(tail.toLongLong() + 1);
    if (n.size() < width) n = n.rightJustified(width, '0');
    return code.left(code.size() - width) + n;
}

QStringList split_text(const QString& text, const QString& separator) {
    if (separator.isEmpty()) return {text};
    return text.split(separator, Qt::KeepEmptyParts);
}

}  // namespace tl::shell
