#include "docengine/line_recalc.h"

#include <QDebug>

namespace tl::docengine {

const QString kFormulaOperands = QStringLiteral("canshua,canshub,canshuc,canshud,canshue,canshuf,jy_h_sl,jy_h_dj,h_sl,h_dj");

UnitRelation unit_relation_from_text(const QString& kind) {
    const QString k = kind.trimmed();
    if (k.isEmpty() || k == QStringLiteral("固定比例")) return UnitRelation::Fixed;
    if (k == QStringLiteral("浮动比例")) return UnitRelation::Floating;
    if (k == QStringLiteral("无比例关系")) return UnitRelation::NoRatio;
    return UnitRelation::Other;
}

namespace {

double ratio_or_one(double r) { return r == 0 ? 1 : r; }

void convert_units(LineFields& line, const UnitRule& unit) {
    switch (unit.relation) {
    case UnitRelation::Fixed: {
        const double ratio = ratio_or_one(unit.storedRatio);
        line.set(QStringLiteral("jy_h_bv"), ratio);
        line.set(QStringLiteral("h_sl"), line.number(QStringLiteral("jy_h_sl")) * ratio);
        line.set(QStringLiteral("h_dj"), line.number(QStringLiteral("jy_h_dj")) / ratio);
        break;
    }
    case UnitRelation::Floating: {
        const double ratio = ratio_or_one(line.number(QStringLiteral("jy_h_bv")));
        line.set(QStringLiteral("h_sl"), line.number(QStringLiteral("jy_h_sl")) * ratio);
        line.set(QStringLiteral("h_dj"), line.number(QStringLiteral("jy_h_dj")) / ratio);
        break;
    }
    case UnitRelation::NoRatio:
        line.set(QStringLiteral("jy_h_bv"), 1.0);
        break;
    case UnitRelation::Other:
        break;
    }
}

void compute_amounts(LineFields& line) {
    const double paid = line.number(QStringLiteral("zk_bl"));
    const double qty = line.number(QStringLiteral("h_sl"));
    const double price = line.number(QStringLiteral("h_dj"));
    const double rate = line.number(QStringLiteral("t_lv"));
    line.set(QStringLiteral("h_je"), paid / 100 * qty * price);
    line.set(QStringLiteral("zk_dj"), paid / 100 * price);
    line.set(QStringLiteral("zk_je"), (100 - paid) / 100 * price * qty);
    line.set(QStringLiteral("t_dj"), price * paid / 100 * (1 + rate));
    line.set(QStringLiteral("t_je"), price * qty * paid / 100 * rate);
    line.set(QStringLiteral("ht_je"), price * qty * paid / 100 * (1 + rate));
}

}  // namespace

void recalc_units_and_amounts(LineFields& line, const UnitRule& unit) {
    convert_units(line, unit);
    compute_amounts(line);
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
        expression += line.isEmpty(token) ? QStringLiteral("1") : line.text(token);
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
        if (!line.has(f.target)) {
            failure = QStringLiteral("no line field %1").arg(f.target);
        } else {
            try {
                line.set(f.target, evaluate(expression));
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            }
        }
        if (failure.isEmpty()) continue;
        if (slot != 0) return false;
        qWarning().noquote() << "line formula 1 skipped:" << expression << "->" << f.target << ":" << failure;
    }
    return true;
}

}  // namespace tl::docengine
