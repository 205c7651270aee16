/*
 * Keeps a text that fits its width in pixels and otherwise returns nothing but '#' signs.
 */
#include "platform/ui/number_fit.h"

#include <QFontMetrics>
#include <algorithm>

namespace tl::ui {

QString fitted_number(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    // At least 1, so that the division below never divides by zero.
    const int hash = std::max(1, metrics.horizontalAdvance(QLatin1Char('#')));
    return QString(std::max(1, width / hash), QLatin1Char('#'));
}

}  // namespace tl::ui
