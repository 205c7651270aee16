#pragma once
// A number cell of a grid is edited as the text the operator types: the editor starts
// with the number written out in full (never cut to two places, never in an exponent),
// and what is typed is read back as the number it says, or refused in words.
#include <QString>
#include <QVariant>
#include <optional>

namespace tl::ui {

// The number `value` holds as the editor shows it: "120.5", "1.2345", "" for none.
QString cell_number_text(const QVariant& value);

// The number the typed text says: digits with at most one point and a sign, full-width
// forms read as their plain ones; an empty text is 0. Nothing for any other text.
std::optional<double> typed_cell_number(const QString& text);

// What the operator is told of a typed text that is no number.
QString not_a_number_text(const QString& text);

}  // namespace tl::ui
