#include "doccash/amount_text.h"

#include "platform/db/value_text.h"

#include <QRegularExpression>
#include <cmath>

namespace tl::doccash {

std::optional<double> parse_amount(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0.0;
    if (!plain.match(t).hasMatch()) return std::nullopt;
    return t.toDouble();
}

QString amount_text(double value) {
    // Differences of amounts carry binary noise (100 - 95.1 = 4.900000000000006): round
    // to the cent's hundredth as the database keeps them.
    const double rounded = std::round(value * 10000) / 10000;
    return tl::db::numberText(rounded == 0 ? 0.0 : rounded);
}

}  // namespace tl::doccash
