#pragma once
// The opening-stock entry's unit arithmetic: how a goods item's transaction unit relates
// to its base unit, and the base quantity, base price and amount that follow from the
// quantity and price typed in the transaction unit.
#include "platform/db/decimal_digits.h"

#include <QString>
#include <optional>

namespace tl::masterdata {

inline const QString kFixedRatio = QStringLiteral("固定比例");
inline const QString kFloatingRatio = QStringLiteral("浮动比例");
inline const QString kNoRatio = QStringLiteral("无比例关系");

// The unit row of goods `hid` named `unitName` (zl_hp_hj): its ratio (text; "1" when none
// or 0) and relation kind ("固定比例" when none: the base unit has no unit row).
struct GoodsUnit {
    QString ratio;
    QString relation;
};
GoodsUnit goods_unit(const QString& hid, const QString& unitName);

// From transaction quantity q, price p and ratio b (not 0), exactly: the amount q x p and,
// unless the unit has no ratio to the base unit, base quantity q x b and base price p / b,
// each as its column of jxc_kucun_csh keeps it (keptFigure), a refusal naming the boxes it
// was worked out from; q and p are first held to their own columns, as typed. Each figure
// as a box shows it: its digits.
struct UnitAmounts {
    QString amount;
    std::optional<QString> baseQuantity;
    std::optional<QString> basePrice;
};
UnitAmounts unit_amounts(const QString& relation, const tl::db::DecimalDigits& quantity,
                         const tl::db::DecimalDigits& price, const tl::db::DecimalDigits& ratio);
// The row's amount q x p (base quantity and price) as its column keeps it, refused naming
// their boxes.
QString stock_amount(const tl::db::DecimalDigits& quantity, const tl::db::DecimalDigits& price);

}  // namespace tl::masterdata
