#pragma once
// Amounts as the cash dialog's edits hold them: plain decimal text, worked with on its
// digits, so that what is typed is what is sent and what is worked out from it is exact.
#include "platform/db/decimal_digits.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace tl::doccash {

// The amount an edit's text says: empty is 0; nothing when the text is no number (a
// letter, a second ".", a sign).
std::optional<tl::db::DecimalDigits> parse_amount(const QString& text);
// An amount as the database gave it (a number or its text); 0 for none.
tl::db::DecimalDigits stored_amount(const QVariant& value);

}  // namespace tl::doccash
