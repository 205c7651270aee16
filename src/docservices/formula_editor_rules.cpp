#include "docservices/formula_editor_rules.h"

#include "shell/class_pub.h"

#include <cmath>

namespace tl::docservices {

namespace {

// An empty value occurs nowhere.
bool occurs_in(const QString& text, const QString& value) { return !value.isEmpty() && text.contains(value); }

bool is_number(const QString& token) {
    bool ok = false;
    const double v = token.toDouble(&ok);
    return ok && std::isfinite(v);
}

// `order1` is a whole-number column: a text typed into it that is no whole number is
// no formula number at all, so the containment test admits exactly 1 to 6.
QString whole_number_text(const QString& number) {
    bool ok = false;
    const int n = number.trimmed().toInt(&ok);
    return ok ? QString::number(n) : QString();
}

}  // namespace

QString formula_row_problem(const FormulaEntry& entry, const QString& field, const QString& number,
                            const QString& gongshi) {
    const QString allowed = entry.allowedText();
    if (field.isEmpty()) return QStringLiteral("列名不能为空");
    if (gongshi.isEmpty()) return QStringLiteral("公式不能为空");
    if (!occurs_in(allowed, field)) return QStringLiteral("列名不正确,请重新选择");
    if (!occurs_in(kFormulaNumbers, whole_number_text(number)))
        return QStringLiteral("公式号不正确，为1到6的整数，请参考公式定义规则");
    const QStringList tokens = tl::shell::split_text(gongshi, QStringLiteral(","));
    const bool allKnown = std::all_of(tokens.cbegin(), tokens.cend(), [&](const QString& token) {
        return occurs_in(allowed, token) || is_number(token);
    });
    return allKnown ? QString() : QStringLiteral("公式定义不正确，请参考公式定义规则");
}

}  // namespace tl::docservices
