/*
 * Derives the next code of a tree level from the largest one a caller's query finds, counting on
 * the decimal text instead of converting it to a number.
 */
#include "shell/tree/tree_code.h"

#include "shell/dm.h"

#include <stdexcept>

namespace tl::shell {

namespace {

[[noreturn]] void refuse(const QString& text) { throw std::runtime_error(text.toStdString()); }

// The code plus one, digit by digit: the carry stops inside the last `width` digits,
// since they are not all 9.
QString code_after(const QString& code, int width) {
    for (const QChar c : code)
        if (c < u'0' || c > u'9') refuse(QStringLiteral("编码“%1”不是数字，不能推算下一个编码。").arg(code));
    // A code shorter than the width is compared by its own length: "999" with width 4 has three
    // nines out of three and is refused.
    if (code.right(width).count(u'9') == qMin(width, int(code.size())))
        refuse(QStringLiteral("编码“%1”已是本级最后一个，本级不能再增加。").arg(code));
    QString next = code;
    int i = int(next.size()) - 1;
    // "1001099" becomes "1001100". The loop needs no bound because the check above guarantees a
    // digit other than 9.
    for (; next[i] == u'9'; --i) next[i] = u'0';
    next[i] = QChar(next[i].unicode() + 1);
    return next;
}

}  // namespace

QString next_tree_code(const QString& sql, const QString& level, const QVariantList& params) {
    Dataset& q = *DM->adoq_pub;
    q.close();
    q.setSql(sql);
    q.setParams(params);
    q.open();
    const QString largest = q.isEmpty() ? QString() : q.field("maxcode").asString().trimmed();
    // An empty result and a null or blank maxcode both mean that the level has no code yet.
    if (largest.isEmpty()) return level == u"4" ? QStringLiteral("1001") : QStringLiteral("001");
    const int width = level.toInt();
    if (width <= 0) throw std::invalid_argument("the level of a tree code is the number of digits it adds");
    return code_after(largest, width);
}

}  // namespace tl::shell
