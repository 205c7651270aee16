/*
 * Splits an amount over quantities in decimal digits and prices each share. The number of places
 * for amounts and prices is not fixed here but taken from the declared types of the goods line
 * columns, so a split value fits the column it is written to.
 */
#include "assembly/cost_split.h"

#include "platform/db/column_types.h"
#include "platform/goodsline/goods_line_columns.h"

namespace tl::assembly {

namespace {

int places_of(const char* column) {
    return tl::db::declaredColumnType(tl::goodsline::column(QLatin1String(column)).declaredType()).scale;
}

int price_places() {
    static const int places = places_of("h_dj");
    return places;
}

}  // namespace

std::optional<QVector<SplitShare>> split_cost(const tl::db::DecimalDigits& total,
                                              const QVector<tl::db::DecimalDigits>& quantities) {
    static const int amountPlaces = places_of("h_je");
    tl::db::DecimalDigits sum;
    for (const tl::db::DecimalDigits& q : quantities) sum = sum.plus(q);
    if (sum.isZero()) return std::nullopt;
    // The amounts add up to this rounded total, since the last line gets whatever the earlier ones
    // left of it.
    const tl::db::DecimalDigits kept = total.roundedTo(amountPlaces);
    QVector<SplitShare> shares;
    tl::db::DecimalDigits given;
    for (int i = 0; i < quantities.size(); ++i) {
        const tl::db::DecimalDigits& q = quantities[i];
        const tl::db::DecimalDigits amount =
            i + 1 < quantities.size() ? *kept.times(q).dividedBy(sum, amountPlaces) : kept.minus(given);
        given = given.plus(amount);
        // A total of 100 over quantities 1, 0 and 3 gives amounts 25, 0 and 75, each at price 25;
        // the line without quantity takes its price from 100 ÷ 4. Neither divisor can be zero
        // here, which is why the results are dereferenced unchecked.
        shares.append(
            {*(q.isZero() ? kept.dividedBy(sum, price_places()) : amount.dividedBy(q, price_places())), amount});
    }
    return shares;
}

tl::db::DecimalDigits price_in_unit(const SplitShare& share, const tl::db::DecimalDigits& ratio) {
    return share.price.times(ratio).roundedTo(price_places());
}

}  // namespace tl::assembly
