#pragma once
// Amounts as the cash dialog's edits hold them: plain decimal text.
#include <QString>
#include <optional>

namespace tl::doccash {

// The amount an edit's text says: empty is 0; nothing when the text is no number (a
// letter, a second ".", a sign).
std::optional<double> parse_amount(const QString& text);
// Up to 15 significant digits, no grouping, no exponent for ordinary amounts: 5, 4.5, 0.
QString amount_text(double value);

}  // namespace tl::doccash
