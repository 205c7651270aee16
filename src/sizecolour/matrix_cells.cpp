/*
 * Flattens a matrix dataset into a list of cells, row by row and size by size, with a running
 * total, and compares such a list with stock. Text that is no number does not stop the reading:
 * the first fault is kept as a message, so callers check it before using the total.
 */
#include "sizecolour/matrix_cells.h"

#include "platform/db/dataset.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/value_text.h"

namespace tl::sizecolour {

MatrixCells read_cells(const tl::db::Dataset& matrix) {
    MatrixCells read;
    for (int row = 0; row < matrix.recordCount(); ++row) {
        for (int col = kFirstSize; col < matrix.fieldCount(); ++col) {
            Cell cell{tl::db::valueText(matrix.value(row, kColourName)).trimmed(),
                      tl::db::valueInt(matrix.value(row, kColourId)), matrix.fieldName(col),
                      tl::db::valueText(matrix.value(row, col)).trimmed()};
            if (cell.text.isEmpty()) cell.text = QStringLiteral("0");
            bool isNumber = false;
            cell.quantity = cell.text.toDouble(&isNumber);
            if (!isNumber && read.fault.isEmpty())
                read.fault =
                    QStringLiteral("%1 %2 的数量“%3”不是数字，请重新录入。").arg(cell.colour, cell.size, cell.text);
            // Added on the digits, not the doubles: 0.1 and 0.2 make exactly 0.3. A cell that
            // fails either reading is left out.
            if (const std::optional<tl::db::DecimalDigits> digits = tl::db::DecimalDigits::read(cell.text);
                digits && isNumber)
                read.total = tl::db::DecimalDigits::read(read.total)->plus(*digits).text();
            read.cells.append(cell);
        }
    }
    return read;
}

QString shortage_text(const QVector<Cell>& cells, const AvailableStock& available) {
    QString text;
    for (const Cell& cell : cells) {
        // A colour and size missing from the hash count as stock 0.
        const double stock = available.value({cell.colourId, cell.size});
        // The margin absorbs binary rounding, so asking 3 of 3 passes.
        if (cell.quantity > stock + 1e-9)
            text += "//" + cell.colour + cell.size + QStringLiteral("库存:") + tl::db::numberText(stock);
    }
    return text;
}

}  // namespace tl::sizecolour
