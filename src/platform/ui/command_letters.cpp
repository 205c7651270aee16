#include "platform/ui/command_letters.h"

#include <QHash>
#include <QRegularExpression>

namespace tl::ui {

namespace {

const QHash<QString, QChar>& letters() {
    // The letters the system gives these commands most often; where two of its usual
    // letters would meet (查询 and 修改 on S, 退出 and 重置 on C), the second takes another.
    static const QHash<QString, QChar> table = {
        {QStringLiteral("增加"), 'A'}, {QStringLiteral("删除"), 'D'}, {QStringLiteral("修改"), 'M'},
        {QStringLiteral("查询"), 'S'}, {QStringLiteral("重录"), 'Q'}, {QStringLiteral("保存"), 'B'},
        {QStringLiteral("导出"), 'E'}, {QStringLiteral("打印"), 'P'}, {QStringLiteral("审核"), 'O'},
        {QStringLiteral("重置"), 'Z'}, {QStringLiteral("刷新"), 'R'}, {QStringLiteral("退出"), 'C'},
    };
    return table;
}

}  // namespace

QChar command_letter(const QString& command) { return letters().value(command); }

QString lettered(const QString& command) {
    const QChar letter = command_letter(command);
    return letter.isNull() ? command : command + "[&" + letter + ']';
}

QString command_of(const QString& caption) {
    static const QRegularExpression letter(QStringLiteral("\\[&.\\].*$"));
    return QString(caption).remove(letter).trimmed();
}

}  // namespace tl::ui
