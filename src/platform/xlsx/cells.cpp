#include "platform/xlsx/cells.h"

#include <cmath>

namespace tl::xlsx {

void write_number(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, double value) {
    if (std::isfinite(value)) worksheet_write_number(sheet, row, col, value, nullptr);
}

void write_text(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QString& text) {
    if (text.isEmpty()) return;
    qsizetype length = std::min<qsizetype>(text.size(), kMaxCellText);
    if (length < text.size() && text[length - 1].isHighSurrogate()) --length;  // keep pairs whole
    worksheet_write_string(sheet, row, col, text.left(length).toUtf8().constData(), nullptr);
}

}  // namespace tl::xlsx
