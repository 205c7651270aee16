#pragma once
// Cells written so that the workbook always opens: a number that is not finite (NaN,
// infinity) leaves its cell empty, a text loses the characters XML cannot carry and is
// cut at the limit of a cell.
#include <QString>

#include <xlsxwriter.h>

namespace tl::xlsx {

// The most characters a cell holds.
constexpr int kMaxCellText = 32767;

// The text without what XML forbids: control characters other than tab, line feed and
// carriage return, U+FFFE, U+FFFF and surrogates that are not part of a pair.
QString xml_text(const QString& text);

void write_number(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, double value);
void write_text(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QString& text);

}  // namespace tl::xlsx
