#pragma once
// The SQL of the goods list and of its size-colour labels, narrowed by the list's
// filters. Whatever the operator typed travels as parameters, never in the text.
#include <QString>
#include <QVariantList>

namespace tl::masterdata {

// What the filters of the goods list ask for; an empty member asks for nothing.
struct GoodsFilter {
    QString kindCode;  // a category's code: that category and those below it
    QString brand;
    QString code;
    QString name;
    QString model;
    QString supplier;
    QString memo;
    QString rule;   // a 规则 item ("核算库存", "颜色尺码", ...)
    QString valid;  // "是" or "否"
};

// The two composite barcode layouts of a size-colour goods item (zl_hp.cc_tm).
inline const QString kColourThenSize = QStringLiteral("货品编码+颜色编码+尺码编码");
inline const QString kSizeThenColour = QStringLiteral("货品编码+尺码编码+颜色编码");

struct GoodsQuery {
    QString sql;
    QVariantList params;
};

// The 规则 items in the order the list offers them (empty ones ask for nothing).
QStringList goods_rule_items();

// One row per goods item whose category, brand, base unit and stock account class exist.
GoodsQuery goods_list_query(const GoodsFilter& filter);

// One row per size-colour goods item of either barcode layout, per colour of its colour
// group and per size of its size group, with the label's barcode `cc_tiaoma` composed
// in the goods' layout; a goods whose groups have no members gives one row without one.
GoodsQuery goods_label_query(const GoodsFilter& filter);

}  // namespace tl::masterdata
