/*
 * Builds the operand lists and name texts of a formula entry and looks entries up by editor class.
 * The joined texts and the grid's picks both come from the operand lists, so a column added to an
 * entry's own operands reaches the token test and the picks alike. The entries are built once, at
 * first use, and pointers to them stay good for the rest of the run.
 */
#include "docservices/formula_editor_registry.h"

namespace tl::docservices {

QVector<FormulaEntry> build_formula_entries();  // formula_editor_entries.cpp

namespace {

QStringList names(const QVector<FormulaOperand>& operands) {
    QStringList n;
    for (const FormulaOperand& o : operands) n << o.name;
    return n;
}

}  // namespace

QVector<FormulaOperand> FormulaEntry::parameters() const {
    QVector<FormulaOperand> p;
    // i = 0 gives canshua, lb_canshu1 and section 4; i = 5 gives canshuf, lb_canshu6 and section
    // 9.
    for (int i = 0; i < 6; ++i)
        p.append({QStringLiteral("canshu") + QChar(u'a' + i), QStringLiteral("lb_canshu%1").arg(i + 1), 4 + i});
    return p;
}

QVector<FormulaOperand> FormulaEntry::quantities() const {
    static const char* const kNames[] = {"jy_h_sl", "jy_h_dj", "h_sl", "h_dj"};
    QVector<FormulaOperand> q;
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(kNames[i]);
        // value(i) yields section 0 when an entry names fewer than four sections, instead of
        // reading past the end.
        q.append({name, QStringLiteral("lb_") + name, quantitySections.value(i)});
    }
    return q;
}

QString FormulaEntry::operandText() const {
    return names(operands()).join(u',');
}

QString FormulaEntry::allowedText() const { return operandText() + QStringLiteral(",(,),+,-,*,/"); }

QStringList FormulaEntry::targetPicks() const {
    return names(quantities()) + names(parameters()) + names(kindOperands);
}

const QVector<FormulaEntry>& formula_entries() {
    static const QVector<FormulaEntry> entries = build_formula_entries();
    return entries;
}

const FormulaEntry* find_formula_entry(const QString& editorClass) {
    for (const FormulaEntry& e : formula_entries())
        if (e.editorClass == editorClass) return &e;
    return nullptr;
}

}  // namespace tl::docservices
