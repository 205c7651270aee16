// Amounts in Chinese capital numerals, as printed on documents ("SmallTOBig").
#include "platform/db/column_types.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"

#include <cmath>

namespace tl::shell {

namespace {

const QString kDigits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
const QString kUnits = QStringLiteral("分角圆拾佰仟万拾佰仟亿拾佰仟");

bool is_section_unit(QChar unit) { return unit == u'圆' || unit == u'万' || unit == u'亿'; }

}  // namespace

QString amount_in_capitals(double amount) {
    const double a = std::fabs(amount);
    if (a > 999999999999.99) {
        tl::ui::show_message("数据太大了，不对吧", tl::ui::kTitleTipInfo, tl::ui::Icon::Information);
        return {};
    }
    // An amount kept finer than 分 (0.0012) that rounds to none is none, not a bare "整".
    const double cents = tl::db::roundedToPlaces(a, 2);
    if (cents == 0) return "零";
    QString digits = QString::number(cents, 'f', 2);
    digits.remove('.');
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        const int u = static_cast<int>(digits.size()) - i;  // 1 for the hundredths
        const int q = digits.at(i).digitValue();
        const bool ownRight = u == 1 || u == 3;              // last digit, or the one before the point
        const int r = ownRight ? q : digits.at(i + 1).digitValue();
        const QChar unit = kUnits.at(u - 1);
        QString digitText = (q == 0 && (r == 0 || is_section_unit(unit))) ? QString() : QString(kDigits.at(q));
        QString unitText = (q == 0 && !is_section_unit(unit)) ? QString() : QString(unit);
        if (unit == u'圆' && a < 1) unitText.clear();
        if (unit == u'万' && out.endsWith(u'亿')) unitText.clear();
        out += digitText + unitText;
    }
    if (digits.endsWith('0')) out += "整";
    return amount < 0 ? "负" + out : out;
}

}  // namespace tl::shell
