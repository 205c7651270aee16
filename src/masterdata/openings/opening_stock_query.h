#pragma once
// The opening-stock list's statement: every opening row of every outlet with its goods,
// warehouse, attribute and units, narrowed by the list's filters.
#include <QString>
#include <QVariantList>

namespace tl::masterdata {

// The six filters as typed or chosen; an empty one narrows nothing, any other finds its
// text anywhere in its columns.
struct OpeningStockFilter {
    QString warehouse;  // 仓库: the warehouse's name
    QString code;       // 编码: goods code, barcode or search code
    QString name;       // 名称: goods name
    QString other;      // 其他: model, colour, brand or size
    QString category;   // 类别: the category's caption
    QString attribute;  // 属性: the attribute's name
};

struct OpeningStockQuery {
    QString sql;
    QVariantList params;
};

OpeningStockQuery opening_stock_query(const OpeningStockFilter& filter);

}  // namespace tl::masterdata
