#pragma once
// A table with one column per size: rows named by their leading values (a colour, or a
// warehouse, attribute and colour), quantities spread over the size columns, which are
// named by the size's name. The sizes of a goods item's size group come first, in the
// order of their codes; a size found only in the quantities follows them.
#include "platform/db/procedures.h"

#include <QHash>
#include <optional>

namespace tl::server::sizecolour {

struct Member {
    qint64 id = 0;
    QString name;
};

// A goods item by its code, with the colours and sizes of its groups.
struct GoodsAxes {
    qint64 hid = 0;
    QVector<Member> colours;
    QVector<Member> sizes;
};
std::optional<GoodsAxes> goods_axes(tl::db::Connection& c, const QString& hCode);

class SizePivot {
public:
    SizePivot(QStringList leadColumns, const QVector<Member>& sizes);

    // The row with these leading values, added (empty) when there is none yet.
    int row(const QVariantList& lead);
    void add(const QVariantList& lead, const Member& size, double quantity);
    // The table as the procedure's result: a cell without a quantity is null.
    void addResultTo(tl::db::ProcContext& p) const;

private:
    int sizeColumn(const Member& size);

    QStringList lead_;
    QVector<Member> sizes_;
    QHash<qint64, int> sizeIndex_;
    QVector<QVariantList> leads_;
    QVector<QHash<int, double>> quantities_;
    QHash<QString, int> rowIndex_;
};

}  // namespace tl::server::sizecolour
