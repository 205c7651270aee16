#include "docengine/line_recalc.h"

#include "platform/db/column_types.h"
#include "platform/db/error.h"

#include <QDebug>
#include <cmath>

namespace tl::docengine {

const QString kFormulaOperands =
    QStringLiteral("canshua,canshub,canshuc,canshud,canshue,canshuf,jy_h_sl,jy_h_dj,h_sl,h_dj");

UnitRelation unit_relation_from_text(const QString& kind) {
    const QString k = kind.trimmed();
    if (k.isEmpty() || k == QStringLiteral("固定比例")) return UnitRelation::Fixed;
    if (k == QStringLiteral("浮动比例")) return UnitRelation::Floating;
    if (k == QStringLiteral("无比例关系")) return UnitRelation::NoRatio;
    return UnitRelation::Other;
}

namespace {

using tl::db::DecimalDigits;

// The places a figure is worked out to when its field has no decimal column: a price's.
constexpr int kUnkeptPlaces = 6;

const DecimalDigits& one() {
    static const DecimalDigits d = DecimalDigits::of(1);
    return d;
}

const DecimalDigits& hundred() {
    static const DecimalDigits d = DecimalDigits::of(100);
    return d;
}

DecimalDigits ratio_or_one(const DecimalDigits& r) { return r.isZero() ? one() : r; }

// `dividend` / `divisor` (not 0) at the places of `field`'s column, which keeps it.
void set_quotient(LineFields& line, const QString& field, const DecimalDigits& dividend, const DecimalDigits& divisor) {
    line.setFigure(field, *dividend.dividedBy(divisor, line.places(field, kUnkeptPlaces)));
}

// The base price exactly, as a quotient: the kept base price is rounded to its column's places
// (10 a box of 7 keeps 1.428571), so amounts are worked out from the quotient itself and 100
// boxes of 7 at 10 come to 1000, as the clerk typed them.
struct ExactPrice {
    DecimalDigits dividend;
    DecimalDigits divisor;
};

// A base unit's quantity and price from the transaction unit's.
ExactPrice take_ratio(LineFields& line, const DecimalDigits& ratio) {
    const DecimalDigits price = line.kept(QStringLiteral("jy_h_dj"));
    line.setFigure(QStringLiteral("h_sl"), line.kept(QStringLiteral("jy_h_sl")).times(ratio));
    set_quotient(line, QStringLiteral("h_dj"), price, ratio);
    return {price, ratio};
}

ExactPrice convert_units(LineFields& line, const UnitRule& unit) {
    switch (unit.relation) {
    case UnitRelation::Fixed:
        line.setFigure(QStringLiteral("jy_h_bv"), ratio_or_one(unit.storedRatio));
        return take_ratio(line, line.kept(QStringLiteral("jy_h_bv")));
    case UnitRelation::Floating: return take_ratio(line, ratio_or_one(line.kept(QStringLiteral("jy_h_bv"))));
    case UnitRelation::NoRatio: line.setFigure(QStringLiteral("jy_h_bv"), one()); break;
    case UnitRelation::Other: break;
    }
    return {line.kept(QStringLiteral("h_dj")), one()};
}

// The discount is the percentage paid: each figure is a product over 100 (and the price's
// divisor), rounded once.
void compute_amounts(LineFields& line, const ExactPrice& price) {
    const DecimalDigits paid = line.kept(QStringLiteral("zk_bl"));
    const DecimalDigits amount = line.kept(QStringLiteral("h_sl")).times(price.dividend);
    const DecimalDigits paidAmount = amount.times(paid);
    const DecimalDigits rate = line.kept(QStringLiteral("t_lv"));
    const DecimalDigits taxed = one().plus(rate);
    const DecimalDigits divisor = price.divisor.times(hundred());
    set_quotient(line, QStringLiteral("h_je"), paidAmount, divisor);
    set_quotient(line, QStringLiteral("zk_dj"), price.dividend.times(paid), divisor);
    set_quotient(line, QStringLiteral("zk_je"), amount.times(hundred().minus(paid)), divisor);
    set_quotient(line, QStringLiteral("t_dj"), price.dividend.times(paid).times(taxed), divisor);
    set_quotient(line, QStringLiteral("t_je"), paidAmount.times(rate), divisor);
    set_quotient(line, QStringLiteral("ht_je"), paidAmount.times(taxed), divisor);
}

// More significant digits than a double's result is sure of.
constexpr qint64 kDoubleDigits = 15;

[[noreturn]] void refuse_inexact(const QString& field, const QString& digits, const QString& why) {
    throw tl::db::DbError(QStringLiteral("“%1”的值“%2”%3").arg(tl::db::fieldCaptionInUse(field), digits, why));
}

// A formula's result kept in its target: at its column's places, where a double's 15
// significant digits still hold it.
void keep_result(LineFields& line, const QString& target, double result) {
    const DecimalDigits digits = *DecimalDigits::read(tl::db::shortestDigits(result));
    const DecimalDigits kept = digits.roundedTo(line.places(target, kUnkeptPlaces));
    if (kept.significantDigits() > kDoubleDigits && kept.wholeDigits() <= kDoubleDigits)
        refuse_inexact(target, kept.text(), QStringLiteral("位数太多，公式无法精确算出。"));
    line.setFigure(target, kept);
}

}  // namespace

void recalc_units_and_amounts(LineFields& line, const UnitRule& unit) {
    compute_amounts(line, convert_units(line, unit));
}

void recalc_goods_line(LineFields& line, const LineGoods& goods) { recalc_units_and_amounts(line, goods.unit); }

QString formula_expression(const LineFields& line, const QStringList& tokens, const QString& operands) {
    QString expression;
    for (const QString& token : tokens) {
        if (!operands.contains(token)) {
            expression += token;
            continue;
        }
        if (!line.has(token)) return {};
        if (line.isEmpty(token)) {
            expression += QStringLiteral("1");
            continue;
        }
        const tl::db::DecimalDigits kept = line.kept(token);
        if (!kept.heldByDouble()) refuse_inexact(token, kept.text(), QStringLiteral("位数太多，公式无法精确计算。"));
        expression += kept.text();
    }
    return expression;
}

bool apply_formulas(LineFields& line, const QVector<LineFormula>& formulas, const Evaluator& evaluate) {
    for (qsizetype slot = 0; slot < formulas.size(); ++slot) {
        const LineFormula& f = formulas[slot];
        if (f.target.isEmpty()) continue;
        const QString expression = formula_expression(line, f.tokens);
        if (expression.isEmpty()) return false;
        QString failure;
        double result = 0;
        if (!line.has(f.target)) {
            failure = QStringLiteral("no line field %1").arg(f.target);
        } else {
            try {
                result = evaluate(expression);
                if (!std::isfinite(result)) failure = QStringLiteral("no finite number");
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            }
        }
        if (failure.isEmpty()) {
            keep_result(line, f.target, result);
            continue;
        }
        if (slot != 0) return false;
        qWarning().noquote() << "line formula 1 skipped:" << expression << "->" << f.target << ":" << failure;
    }
    return true;
}

}  // namespace tl::docengine
