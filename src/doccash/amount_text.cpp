/*
 * Reads typed and stored amounts as decimal digits; only parse_amount tells unreadable text from
 * zero.
 */
#include "doccash/amount_text.h"

#include "platform/db/value_text.h"

#include <QRegularExpression>

namespace tl::doccash {

std::optional<tl::db::DecimalDigits> parse_amount(const QString& text) {
    // Takes "12", "12." and ".5"; refuses ".", "1.2.3" and "-1".
    static const QRegularExpression plain(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (t.isEmpty()) return tl::db::DecimalDigits{};
    if (!plain.match(t).hasMatch()) return std::nullopt;
    return tl::db::DecimalDigits::read(t);
}

tl::db::DecimalDigits stored_amount(const QVariant& value) {
    // Unlike a typed amount, a stored one is not checked for a sign.
    return tl::db::DecimalDigits::read(tl::db::valueText(value)).value_or(tl::db::DecimalDigits{});
}

}  // namespace tl::doccash
