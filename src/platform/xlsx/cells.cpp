/*
 * Writes numbers and text into worksheet cells through libxlsxwriter, skipping what a cell cannot
 * hold. Text is filtered first and cut to the limit after, so dropped characters use up none of
 * it, and text left empty writes nothing.
 */
#include "platform/xlsx/cells.h"

#include <cmath>

namespace tl::xlsx {

namespace {

bool xml_char(char16_t c) {
    if (c < 0x20) return c == u'\t' || c == u'\n' || c == u'\r';
    return c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

QString xml_text(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (!c.isSurrogate() && xml_char(c.unicode())) {
            out += c;
        }
    }
    return out;
}

void write_number(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, double value) {
    if (std::isfinite(value)) worksheet_write_number(sheet, row, col, value, nullptr);
}

void write_text(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QString& raw) {
    const QString text = xml_text(raw);
    if (text.isEmpty()) return;
    qsizetype length = std::min<qsizetype>(text.size(), kMaxCellText);
    // With 32767 units kept, a high surrogate at index 32766 would lose its partner, so 32766 are
    // kept instead.
    if (length < text.size() && text[length - 1].isHighSurrogate()) --length;  // keep pairs whole
    worksheet_write_string(sheet, row, col, text.left(length).toUtf8().constData(), nullptr);
}

}  // namespace tl::xlsx
