#pragma once
// A grid cell is edited by what its column holds, whatever the cell holds now: a number
// cell takes a number, a date cell a date, a flag cell 0 or 1, a text cell no more
// characters than its column keeps. The editor starts with the value written out in full
// (a number never cut to two places, never in an exponent), and what is typed is read back
// as the value it says, or refused in words that name the column by its caption.
#include "platform/db/column_types.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace tl::ui {

enum class CellKind { Text, Number, Date, Flag };

struct CellType {
    CellKind kind = CellKind::Text;
    db::ColumnType column;  // its limits: characters, digits and places, an integer's range
};

// The cell type of a field declared `column`: a number, a date, a flag (an integer field
// named bit_..., as every flag of the system is) or a text.
CellType cell_type(const db::ColumnType& column, const QString& field);

// The value `value` holds as the editor of a `kind` cell shows it: "120.5", "1.2345",
// "2026-01-05", "" for none.
QString cell_text(const QVariant& value, CellKind kind);

// What a typed text puts in a cell of type `type`, or, in `refusal`, why it cannot.
struct TypedCell {
    QVariant value;
    QString refusal;  // names the column by `caption`; empty when the text is taken
};
TypedCell read_typed_cell(const QString& text, const CellType& type, const QString& caption);

// The number the typed text says: digits with at most one point, a sign and an exponent
// ("1e308"; one beyond any double is infinite), full-width forms read as their plain ones;
// an empty text is 0. Nothing for any other text.
std::optional<double> typed_cell_number(const QString& text);

}  // namespace tl::ui
