#pragma once
// A number typed as text, read from its decimal digits rather than through a double:
// 99999999999999.9999 is that number, where a double is 100000000000000. What a numeric
// column keeps of it (its places, its range) is judged on the digits, and a number becomes
// fixed point only where its units fit 64 bits.
#include <QString>
#include <QVariant>
#include <optional>

namespace tl::db {

class DecimalDigits {
public:
    // A sign, digits with at most one point, and an exponent ("-12.50", ".5", "1e308");
    // nothing for any other text. Spaces around it are allowed.
    static std::optional<DecimalDigits> read(QStringView text);

    bool isZero() const { return digits_.isEmpty(); }
    bool isNegative() const { return negative_ && !isZero(); }
    // Digits before the point (0 for a number below 1) and after it, trailing zeros dropped.
    qint64 wholeDigits() const;
    qint64 places() const { return exponent_ < 0 ? -exponent_ : 0; }

    // The number at `scale` places, rounded half away from zero on its digits, as a numeric
    // column of that scale rounds it.
    DecimalDigits roundedTo(int scale) const;
    // The exact sum and difference, on the digits: 18 - 12345678901234.5678 is
    // -12345678901216.5678, where doubles give -12345678901216.6. For numbers written out
    // (an exponent far beyond any column's digits makes a text as long).
    DecimalDigits plus(const DecimalDigits& other) const;
    DecimalDigits minus(const DecimalDigits& other) const;
    // The exact product: 12345678901234.5678 × 6 is 74074073407407.4068.
    DecimalDigits times(const DecimalDigits& other) const;
    // How a quotient's exact half is rounded: away from zero, as a numeric column rounds,
    // or to the even neighbour.
    enum class Halves { AwayFromZero, ToEven };
    // The quotient at `scale` places, rounded on the exact remainder; nothing for a divisor
    // of 0. 18446744073709.5516 / 100 at 4 places is 184467440737.0955.
    std::optional<DecimalDigits> dividedBy(const DecimalDigits& divisor, int scale,
                                           Halves halves = Halves::AwayFromZero) const;
    // -1, 0 or 1 as this number is below, equal to or above the other.
    int compare(const DecimalDigits& other) const;
    DecimalDigits negated() const;
    // A whole number, exactly.
    static DecimalDigits of(qint64 whole);
    // The number a value holds, as its text reads: a text's digits, a double's on its 15
    // significant digits (the decimal it was read or typed as), a flag's 0 or 1; nothing for
    // null, an empty text, a text that is no number or a double that is none.
    static std::optional<DecimalDigits> ofValue(const QVariant& v);
    // Its digits from the first that is not 0 to the last: 12.3400 has four, 0.0001 one.
    qint64 significantDigits() const { return digits_.size(); }
    // "-12.5", "0.0001", "100000000000000": its digits, never an exponent.
    QString text() const;
    // The number as a cell or an argument holds it: a double where it has at most 15
    // significant digits (which a double holds, and numberText shows, as they are), else
    // the digits as text, which a column keeping every digit stores as they are.
    QVariant held() const;
    // The nearest double, and whether it reads back as these very digits.
    double toDouble() const;
    bool heldByDouble() const;

private:
    bool fifteenDigits() const;
    // Leading and trailing zeros dropped, the exponent carrying the trailing ones.
    DecimalDigits& normalise();

    bool negative_ = false;
    QString digits_;       // no leading or trailing zeros; empty for 0
    qint64 exponent_ = 0;  // the number is digits_ × 10^exponent_
};

// A double's shortest digits that read back as it, in plain positional form.
QString shortestDigits(double v);

// `v` as a whole number of 10^-places units, rounded half away from zero; nothing where that
// number lies beyond 64 bits or `v` is no finite number. Every worked-out double becomes fixed
// point through here: converting one beyond range to an integer is undefined.
std::optional<qint64> toUnits(double v, int places);

}  // namespace tl::db
