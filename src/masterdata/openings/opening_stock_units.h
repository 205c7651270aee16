#pragma once
// The opening-stock entry's unit arithmetic: how a goods item's transaction unit relates
// to its base unit, and the base quantity, base price and amount that follow from the
// quantity and price typed in the transaction unit.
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

// From transaction quantity q, price p and ratio b: the amount q x p and, unless the unit
// has no ratio to the base unit, base quantity q x b and base price p / b; the amount and
// the base price as their columns keep them (the save refuses finer ones).
struct UnitAmounts {
    double amount = 0;
    std::optional<double> baseQuantity;
    std::optional<double> basePrice;
};
UnitAmounts unit_amounts(const QString& relation, double quantity, double price, double ratio);
// The row's amount q x p as its column keeps it.
double stock_amount(double quantity, double price);

}  // namespace tl::masterdata
