#pragma once
// Cells written so that the workbook always opens: a number that is not finite (NaN,
// infinity) leaves its cell empty, and a text longer than a cell can hold is cut at the
// limit.
#include <QString>

#include <xlsxwriter.h>

namespace tl::xlsx {

// The most characters a cell holds.
constexpr int kMaxCellText = 32767;

void write_number(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, double value);
void write_text(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QString& text);

}  // namespace tl::xlsx
