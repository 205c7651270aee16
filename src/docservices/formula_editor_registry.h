#pragma once
// Every line-formula editor of the client as one entry: its class, the kind's formula
// table, the owner's layout file that titles the operand labels, and the few ways an
// editor differs from the others. One dialog class (FormulaEditorDialog) serves them all.
//
// A formula table (`<kind>_gs`) holds one formula a row: `autoid` (given by the server),
// `order1` (its number, 1 to 6), `field` (the line column that receives the result) and
// `gongshi` (the tokens joined by ","). One set serves every document of the kind.
#include <QString>
#include <QStringList>
#include <QVector>

namespace tl::docservices {

// A line column a formula may read and a target may name.
struct FormulaOperand {
    QString name;   // "canshua", "h_sl", "cailiao"
    QString label;  // the editor's label for it: "lb_canshu1", "lb_h_sl"
    int section;    // its position in the owner's lines grid: the layout section titling the label
};

struct FormulaEntry {
    QString editorClass;  // "Tfrm_jxc_cg_rk_gs"
    QString table;        // "jxc_cg_rk_gs"
    QString layoutFile;   // "jxc_cg_rk.ini", the owner's lines grid
    // Sections of jy_h_sl, jy_h_dj, h_sl and h_dj, in that order.
    QVector<int> quantitySections{11, 12, 15, 16};
    QVector<FormulaOperand> kindOperands;  // the kind's own: the production receipt's costs
    QString savedMessage = QStringLiteral("保存成功,重新打开本开单后模块生效");
    QString caption = QStringLiteral("公式");
    bool minMaxButtons = false;  // the title bar offers minimise and maximise besides close

    QString instanceName() const { return editorClass.mid(1); }
    // canshua to canshuf, the six free parameters of a line (sections 4 to 9).
    QVector<FormulaOperand> parameters() const;
    // jy_h_sl, jy_h_dj, h_sl, h_dj: quantity and price in the traded and in the base unit.
    QVector<FormulaOperand> quantities() const;
    // Every operand: parameters, quantities, the kind's own.
    QVector<FormulaOperand> operands() const { return parameters() + quantities() + kindOperands; }
    // The operand names as one text, as the owner tests a token against it.
    QString operandText() const;
    // What a target and a formula token are tested against: the operands and the operators.
    QString allowedText() const;
    // The targets the grid offers: quantities and prices first, then parameters, then the rest.
    QStringList targetPicks() const;
};

// The formula numbers as one text.
inline const QString kFormulaNumbers = QStringLiteral("1,2,3,4,5,6");

const QVector<FormulaEntry>& formula_entries();
const FormulaEntry* find_formula_entry(const QString& editorClass);

}  // namespace tl::docservices
