#pragma once
// The cells of a size-colour matrix dataset (positions 0, 1 free, 2 the colour name, 3 the
// colour id, 4 onward one column per size, named by the size): read as numbers, added up
// and compared with the stock available.
#include <QHash>
#include <QString>
#include <QVector>

namespace tl::db {
class Dataset;
}

namespace tl::sizecolour {

inline constexpr int kColourName = 2;
inline constexpr int kColourId = 3;
inline constexpr int kFirstSize = 4;

struct Cell {
    QString colour;
    qint64 colourId = 0;
    QString size;
    QString text;  // as typed; "0" for an empty cell
    double quantity = 0;
};

struct MatrixCells {
    QVector<Cell> cells;
    QString total = QStringLiteral("0");  // the cells' sum on their digits, written out
    QString fault;  // the first cell that is not a number, said for the operator
};

MatrixCells read_cells(const tl::db::Dataset& matrix);

// Stock available by colour id and size name.
using AvailableStock = QHash<QPair<qint64, QString>, double>;

// "//" + colour + size + "库存:" + available for every cell asking more than is available
// (a cell at 0 too, where the stock is below nothing); empty when every cell is covered.
QString shortage_text(const QVector<Cell>& cells, const AvailableStock& available);

}  // namespace tl::sizecolour
