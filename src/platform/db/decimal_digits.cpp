/*
 * Does exact decimal arithmetic on strings of digits, the way it is done on paper. A number is a
 * sign, a digit string and a power of ten; the helpers at the top see only unsigned digit strings,
 * and the members work out sign and exponent around them. Results built from new digits end in
 * normalise, which restores the form without outer zeros that the zero test, the digit counts and
 * the text rely on. Doubles are turned into digits or fixed-point units at the end of the file.
 */
#include "platform/db/decimal_digits.h"

#include "platform/db/value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tl::db {

namespace {

// An exponent beyond any column's digits, far enough from overflowing as digits are counted.
constexpr qint64 kFarExponent = qint64(1) << 40;

// ASCII digits only: QChar::isDigit also accepts digits of other scripts, for which digit() would
// give values beyond 9.
bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

int digit(QChar c) { return c.unicode() - u'0'; }

// The sum of two magnitudes written with as many digits each.
QString added(const QString& a, const QString& b) {
    // One place wider than the operands for the last carry: 95 + 07 gives "102", 12 + 34 gives
    // "046".
    QString sum(a.size() + 1, u'0');
    int carry = 0;
    for (qsizetype k = a.size() - 1; k >= 0; --k) {
        const int s = digit(a[k]) + digit(b[k]) + carry;
        sum[k + 1] = QChar(u'0' + s % 10);
        carry = s / 10;
    }
    sum[0] = QChar(u'0' + carry);
    return sum;
}

// a - b, of two magnitudes written with as many digits each, a the larger.
QString subtracted(const QString& a, const QString& b) {
    QString difference(a.size(), u'0');
    int borrow = 0;
    for (qsizetype k = a.size() - 1; k >= 0; --k) {
        int s = digit(a[k]) - digit(b[k]) - borrow;
        // A borrow left after the first digit is dropped, which is why a must not be below b.
        borrow = s < 0;
        difference[k] = QChar(u'0' + (s < 0 ? s + 10 : s));
    }
    return difference;
}

// Whether magnitude a >= b, both without leading zeros.
bool at_least(const QString& a, const QString& b) { return a.size() != b.size() ? a.size() > b.size() : a >= b; }

QString without_leading_zeros(QString s) {
    qsizetype k = 0;
    while (k < s.size() && s.at(k) == u'0') ++k;
    return s.mid(k);
}

// a - b of magnitudes without leading zeros, a >= b.
QString magnitude_minus(const QString& a, const QString& b) {
    return without_leading_zeros(subtracted(a, b.rightJustified(a.size(), u'0')));
}

// Schoolbook multiplication with the carries settled row by row: 12 × 34 fills the places 0, 4, 0,
// 8 and returns "408". A product of m and n digits never needs more than m + n places.
QString magnitude_times(const QString& a, const QString& b) {
    QVector<int> sums(a.size() + b.size(), 0);
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        int carry = 0;
        for (qsizetype j = b.size() - 1; j >= 0; --j) {
            const qsizetype at = i + j + 1;
            // At most 9 + 81 + 9 = 99, so the carry stays a single digit.
            const int s = sums[at] + digit(a[i]) * digit(b[j]) + carry;
            sums[at] = s % 10;
            carry = s / 10;
        }
        // No earlier row has reached place i, so it is still 0 and takes the carry as one digit.
        sums[i] += carry;
    }
    QString product(sums.size(), u'0');
    for (qsizetype k = 0; k < sums.size(); ++k) product[k] = QChar(u'0' + sums[k]);
    return without_leading_zeros(product);
}

// The whole quotient and the remainder of two magnitudes, by long division.
std::pair<QString, QString> magnitude_divided(const QString& dividend, const QString& divisor) {
    QString quotient, remainder;
    for (QChar c : dividend) {
        // Dropping zeros keeps the remainder in the form at_least needs, since that compares
        // lengths first.
        remainder = without_leading_zeros(remainder + c);
        int q = 0;
        // Runs at most nine times, because the remainder before this digit was brought down was
        // below the divisor. The divisor must not be empty (zero), or the loop would not end.
        while (!remainder.isEmpty() && at_least(remainder, divisor)) {
            remainder = magnitude_minus(remainder, divisor);
            ++q;
        }
        quotient += QChar(u'0' + q);
    }
    return {without_leading_zeros(quotient), remainder};
}

}  // namespace

// Collects the digits without the point and remembers where it stood. "-12.50e1" reads four digits
// with the point after two, so the exponent is 1 - 2 = -1, and normalise turns 1250 × 10^-1 into
// 125 × 10^0, negative.
std::optional<DecimalDigits> DecimalDigits::read(QStringView text) {
    const QStringView t = text.trimmed();
    qsizetype at = 0;
    DecimalDigits d;
    if (at < t.size() && (t[at] == u'-' || t[at] == u'+')) d.negative_ = t[at++] == u'-';
    qint64 pointAt = -1, read = 0;
    for (; at < t.size(); ++at) {
        if (is_digit(t[at])) {
            d.digits_ += t[at];
            ++read;
        } else if (t[at] == u'.' && pointAt < 0) {
            pointAt = read;
        } else {
            // A second point or a foreign character ends the digits here; unless an exponent
            // follows, the test for leftover text below then refuses the whole.
            break;
        }
    }
    // Refuses an empty text, a lone sign and a lone point.
    if (read == 0) return std::nullopt;
    qint64 exponent = 0;
    if (at < t.size() && (t[at] == u'e' || t[at] == u'E')) {
        const bool down = ++at < t.size() && t[at] == u'-';
        if (at < t.size() && (t[at] == u'-' || t[at] == u'+')) ++at;
        // An "e" needs at least one digit after it: "1e" and "1e+" are no numbers.
        if (at == t.size() || !is_digit(t[at])) return std::nullopt;
        for (; at < t.size() && is_digit(t[at]); ++at)
            exponent = qMin(exponent * 10 + (t[at].unicode() - u'0'), kFarExponent);
        if (down) exponent = -exponent;
    }
    if (at != t.size()) return std::nullopt;
    d.exponent_ = exponent - (pointAt < 0 ? 0 : read - pointAt);
    return d.normalise();
}

// 001200 × 10^0 becomes 12 × 10^2. Each trailing zero dropped must raise the exponent by one, or
// the value would change.
DecimalDigits& DecimalDigits::normalise() {
    const qsizetype leading =
        std::find_if(digits_.cbegin(), digits_.cend(), [](QChar c) { return c != u'0'; }) - digits_.cbegin();
    digits_.remove(0, leading);
    qsizetype trailing = 0;
    while (trailing < digits_.size() && digits_.at(digits_.size() - 1 - trailing) == u'0') ++trailing;
    digits_.chop(trailing);
    exponent_ += trailing;
    // Zero also loses its sign and exponent, so "-0.00" becomes the same as "0".
    if (digits_.isEmpty()) *this = DecimalDigits{};
    return *this;
}

// Brings both numbers to the smaller exponent and the same width. For 18 + (-0.5) these are "180"
// and "005" at 10^-1; the signs differ, so the smaller is taken from the larger, giving 175 ×
// 10^-1 = 17.5 with the larger one's sign.
DecimalDigits DecimalDigits::plus(const DecimalDigits& other) const {
    // Returning early spares writing out zeros: 1e300 + 0 would otherwise be padded to exponent 0.
    if (isZero()) return other;
    if (other.isZero()) return *this;
    const qint64 exponent = qMin(exponent_, other.exponent_);
    QString a = digits_ + QString(exponent_ - exponent, u'0');
    QString b = other.digits_ + QString(other.exponent_ - exponent, u'0');
    const qsizetype width = qMax(a.size(), b.size());
    a = a.rightJustified(width, u'0');
    b = b.rightJustified(width, u'0');
    DecimalDigits r;
    r.exponent_ = exponent;
    // digits of one width compare as their numbers do
    const bool sameSign = negative_ == other.negative_;
    const bool larger = a >= b;
    r.digits_ = sameSign ? added(a, b) : larger ? subtracted(a, b) : subtracted(b, a);
    r.negative_ = sameSign || larger ? negative_ : other.negative_;
    return r.normalise();
}

DecimalDigits DecimalDigits::minus(const DecimalDigits& other) const {
    DecimalDigits negated = other;
    negated.negative_ = !other.negative_;
    return plus(negated);
}

DecimalDigits DecimalDigits::negated() const {
    DecimalDigits r = *this;
    r.negative_ = !negative_;
    return r.normalise();
}

// QString::number writes a whole number as digits with at most a minus sign, which read always
// accepts, so the optional holds a value.
DecimalDigits DecimalDigits::of(qint64 whole) { return *read(QString::number(whole)); }

std::optional<DecimalDigits> DecimalDigits::ofValue(const QVariant& v) { return read(valueText(v)); }

// Goes by the sign of the exact difference, so 1.50 and 1.5 are equal. Numbers with exponents far
// apart are written out in full for it.
int DecimalDigits::compare(const DecimalDigits& other) const {
    const DecimalDigits d = minus(other);
    return d.isZero() ? 0 : d.isNegative() ? -1 : 1;
}

DecimalDigits DecimalDigits::times(const DecimalDigits& other) const {
    if (isZero() || other.isZero()) return {};
    DecimalDigits r;
    r.negative_ = negative_ != other.negative_;
    r.digits_ = magnitude_times(digits_, other.digits_);
    r.exponent_ = exponent_ + other.exponent_;
    // Two numbers without trailing zeros can still give some: 2.5 × 4 is 100 × 10^-1, stored as 1
    // × 10^1.
    return r.normalise();
}

// 1 / 8 at 2 places divides 100 by 8: quotient 12, remainder 4. Twice 4 is exactly 8, so the half
// gives 0.13 away from zero and 0.12 to the even neighbour.
std::optional<DecimalDigits> DecimalDigits::dividedBy(const DecimalDigits& divisor, int scale, Halves halves) const {
    if (divisor.isZero()) return std::nullopt;
    if (isZero()) return DecimalDigits{};
    // this / divisor = (digits / divisor's digits) × 10^shift; the quotient's units at `scale`
    // places are digits × 10^(shift + scale) / divisor's digits.
    const qint64 up = exponent_ - divisor.exponent_ + scale;
    // Nothing is returned for a shift this far either, instead of writing out that many zeros.
    if (up < -kFarExponent || up > kFarExponent) return std::nullopt;
    QString dividend = digits_, by = divisor.digits_;
    if (up >= 0) dividend += QString(up, u'0');
    else by += QString(-up, u'0');
    auto [quotient, remainder] = magnitude_divided(dividend, by);
    // up when twice the remainder passes the divisor; at exactly a half, away from zero or
    // to the even neighbour
    const QString twice = remainder.isEmpty() ? QString() : magnitude_times(remainder, QStringLiteral("2"));
    const bool half = twice == by;
    const bool odd = !quotient.isEmpty() && digit(quotient.back()) % 2 != 0;
    if (!twice.isEmpty() && at_least(twice, by) && (!half || halves == Halves::AwayFromZero || odd)) {
        // The extra place gives an empty quotient, which stands for 0, a digit to add the 1 to.
        const qsizetype width = quotient.size() + 1;
        quotient = without_leading_zeros(
            added(quotient.rightJustified(width, u'0'), QStringLiteral("1").rightJustified(width, u'0')));
    }
    DecimalDigits r;
    r.negative_ = negative_ != divisor.negative_;
    r.digits_ = quotient;
    r.exponent_ = -scale;
    return r.normalise();
}

// 1200 is 12 × 10^2 and has 2 + 2 = 4; 0.05 is 5 × 10^-2 and would come to -1, which is raised to
// 0.
qint64 DecimalDigits::wholeDigits() const { return isZero() ? 0 : qMax<qint64>(0, digits_.size() + exponent_); }

DecimalDigits DecimalDigits::roundedTo(int scale) const {
    if (places() <= scale) return *this;
    // With a scale of zero or more, at least one digit is cut here, so `kept` is a valid position.
    // For 0.06 at 1 place it is 0: nothing stays, but the 6 rounds up to 0.1. For 0.006 it is -1
    // and the result is 0.
    const qint64 kept = digits_.size() + exponent_ + scale;  // digits from the first that stay
    if (kept < 0) return {};
    DecimalDigits r;
    r.negative_ = negative_;
    r.digits_ = digits_.left(kept);
    r.exponent_ = -scale;
    if (digits_.at(kept) >= u'5') {
        qsizetype k = r.digits_.size() - 1;
        // Nines turn to zeros as the 1 is carried left. 9.99 at 1 place keeps "99", which becomes
        // "00" and then "100" × 10^-1, that is 10.
        for (; k >= 0 && r.digits_.at(k) == u'9'; --k) r.digits_[k] = u'0';
        if (k < 0) r.digits_.prepend(u'1');
        else r.digits_[k] = QChar(r.digits_.at(k).unicode() + 1);
    }
    return r.normalise();
}

// Three layouts by where the point falls: 12 × 10^2 is "1200", 1234 × 10^-2 is "12.34", and 5 ×
// 10^-3 has whole = -2, which puts two zeros after the point for "0.005".
QString DecimalDigits::text() const {
    if (isZero()) return QStringLiteral("0");
    const qint64 whole = digits_.size() + exponent_;
    QString out = negative_ ? QStringLiteral("-") : QString();
    if (exponent_ >= 0) out += digits_ + QString(exponent_, u'0');
    else if (whole > 0) out += digits_.left(whole) + u'.' + digits_.mid(whole);
    else out += QStringLiteral("0.") + QString(-whole, u'0') + digits_;
    return out;
}

double DecimalDigits::toDouble() const {
    const QByteArray latin = text().toLatin1();
    double v = 0;
    // std::from_chars expects a point whatever the locale.
    std::from_chars(latin.constData(), latin.constData() + latin.size(), v);
    return v;
}

// A decimal of at most 15 significant digits, well inside a double's range, reads back as
// itself from its nearest double.
bool DecimalDigits::fifteenDigits() const { return digits_.size() <= 15 && exponent_ > -290 && exponent_ < 280; }

QVariant DecimalDigits::held() const { return fifteenDigits() ? QVariant(toDouble()) : QVariant(text()); }

// Some longer numbers also survive: 9007199254740992 has 16 digits and reads back as itself, while
// 99999999999999.9999 comes back as 100000000000000.
bool DecimalDigits::heldByDouble() const { return fifteenDigits() || shortestDigits(toDouble()) == text(); }

QString shortestDigits(double v) {
    // Infinity and NaN have no digits for read to accept, so they are turned to text directly.
    if (!std::isfinite(v)) return QString::number(v);
    char text[32];  // the shortest digits and their exponent, "1e+308", laid out below in full
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific);
    return DecimalDigits::read(QString::fromLatin1(text, written.ptr - text))->text();
}

std::optional<qint64> toUnits(double v, int places) {
    // 2^63, the first whole number beyond a signed 64-bit integer; -2^63 is its least
    constexpr double kBeyond = 9223372036854775808.0;
    const double units = std::round(v * std::pow(10.0, places));
    // NaN would pass both range comparisons, so it must be caught by isfinite. The lower bound
    // itself is allowed, since -2^63 fits.
    if (!std::isfinite(units) || units >= kBeyond || units < -kBeyond) return std::nullopt;
    return static_cast<qint64>(units);
}

}  // namespace tl::db
