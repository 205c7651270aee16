// The count's line recalculation on the line's fields alone: the difference follows the
// count, a difference typed by hand gives way to it, and a size-colour line keeps the
// difference its matrix gave (its cells move the stock) with the count following it, so
// that approval neither refuses the matrix nor posts another difference.
#include "warehouse/count_kind.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using tl::docengine::LineFields;
using tl::docengine::LineGoods;

TEST(CountRecalculation, DerivesTheDifferenceAndItsAmount) {
    const struct {
        const char* name;
        bool sizeColour;
        QVariant book, counted, difference, price;
        QVariant wantCounted, wantDifference, wantAmount;
    } cases[] = {
        {"a loss", false, 10, 7, 0, 5, 7, -3, -15},
        {"a gain", false, 10, 12, 0, 4, 12, 2, 8},
        {"a difference typed by hand", false, 10, 12, 99, 2, 12, 2, 4},
        {"no count yet", false, 10, QVariant(), 0, 5, QVariant(), QVariant(), QVariant()},
        {"no price", false, 10, 7, 0, QVariant(), 7, -3, QVariant()},
        {"decimals", false, 0.3, 0.1, 0, 1, 0.1, -0.2, -0.2},
        {"a size-colour matrix", true, 10, 3, -2, 5, 8, -2, -10},
        {"an empty matrix", true, 10, 10, QVariant(), 5, QVariant(), QVariant(), QVariant()},
    };
    for (const auto& c : cases) {
        LineFields line;
        line.set("kc_sl", c.book);
        line.set("pd_sl", c.counted);
        line.set("h_sl", c.difference);
        line.set("h_dj", c.price);
        tl::warehouse::recalc_count_line(line, LineGoods{{}, c.sizeColour});
        const auto same = [](const LineFields& l, const char* field, const QVariant& want) {
            return want.isNull() ? l.isEmpty(field)
                                 : !l.isEmpty(field) && l.digits(field).toDouble() == want.toDouble();
        };
        EXPECT_TRUE(same(line, "pd_sl", c.wantCounted)) << c.name << " " << line.text("pd_sl").toStdString();
        EXPECT_TRUE(same(line, "h_sl", c.wantDifference)) << c.name << " " << line.text("h_sl").toStdString();
        EXPECT_TRUE(same(line, "h_je", c.wantAmount)) << c.name << " " << line.text("h_je").toStdString();
    }
}

}  // namespace
}  // namespace tl::test
