/*
 * Checks the formula editors' registry and the rule that judges one formula row, with neither a
 * database nor a dialog. The registry entry supplies the names a row may use, and
 * formula_row_problem tests target, number and formula against it. It returns the message of the
 * first problem found, or an empty text for a good row.
 */
#include "docservices/formula_editor_rules.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace tl::docservices;

namespace {

// Throws on an unknown class, so a mistyped name ends the test with a message instead of
// dereferencing null.
const FormulaEntry& entry(const QString& editorClass) {
    const FormulaEntry* e = find_formula_entry(editorClass);
    if (!e) throw std::logic_error("no entry " + editorClass.toStdString());
    return *e;
}

}  // namespace

// Counting the distinct classes and tables as well as the entries shows that no two editors share
// either one.
TEST(FormulaRegistry, SixteenEditorsAndTheirDifferences) {
    QSet<QString> classes, tables;
    for (const FormulaEntry& e : formula_entries()) {
        classes << e.editorClass;
        tables << e.table;
        EXPECT_EQ(e.quantitySections.size(), 4) << e.editorClass.toStdString();
    }
    EXPECT_EQ(formula_entries().size(), 16);
    EXPECT_EQ(classes.size(), 16);
    EXPECT_EQ(tables.size(), 16);

    const FormulaEntry& receipt = entry("Tfrm_jxc_cg_rk_gs");
    EXPECT_EQ(receipt.table, "jxc_cg_rk_gs");
    EXPECT_EQ(receipt.layoutFile, "jxc_cg_rk.ini");
    EXPECT_EQ(receipt.allowedText(), "canshua,canshub,canshuc,canshud,canshue,canshuf,jy_h_sl,jy_h_dj,h_sl,h_dj,(,),+,-,*,/");
    EXPECT_EQ(receipt.operandText(), "canshua,canshub,canshuc,canshud,canshue,canshuf,jy_h_sl,jy_h_dj,h_sl,h_dj");
    // The picks offer the same ten names as the operands but put the quantities and prices before
    // canshua to canshuf, so the order has to be checked separately.
    EXPECT_EQ(receipt.targetPicks(), QStringList({"jy_h_sl", "jy_h_dj", "h_sl", "h_dj", "canshua", "canshub",
                                                  "canshuc", "canshud", "canshue", "canshuf"}));
    EXPECT_EQ(receipt.savedMessage, "保存成功,重新打开本开单后模块生效");
    EXPECT_EQ(receipt.caption, "公式");

    const FormulaEntry& production = entry("Tfrm_jxc_scrk_gs");
    EXPECT_EQ(production.allowedText(), "canshua,canshub,canshuc,canshud,canshue,canshuf,jy_h_sl,jy_h_dj,h_sl,h_dj,"
                                        "cailiao,rengong,zhizao,fuzhu,(,),+,-,*,/");
    // The first ten picks are the common ones; the four that follow belong to this kind of
    // document.
    EXPECT_EQ(production.targetPicks().mid(10), QStringList({"cailiao", "rengong", "zhizao", "fuzhu"}));
    EXPECT_EQ(production.quantitySections, QVector<int>({14, 15, 19, 21}));
    // The same section, columns10, from which the dialog titles lb_cailiao.
    EXPECT_EQ(production.kindOperands.first().section, 10);

    EXPECT_EQ(entry("Tfrm_jxc_xs_yd_gs").savedMessage, "保存成功,重新打开本开单模块后生效");
    EXPECT_EQ(entry("Tfrm_jxc_zuchai_mb_gs").caption, "列设置");
    EXPECT_TRUE(entry("Tfrm_jxc_zuchai_mb_gs").minMaxButtons);
    EXPECT_EQ(entry("Tfrm_jxc_kc_db_gs").quantitySections, QVector<int>({10, 11, 17, 18}));
    EXPECT_EQ(entry("Tfrm_jxc_qtru_gs").quantitySections, QVector<int>({10, 11, 15, 17}));
    EXPECT_EQ(entry("Tfrm_h_huan_gs").layoutFile, "h_huan_zhu.ini");
    // Names of layout editors, ending in _set, are not found among the formula editors.
    EXPECT_EQ(find_formula_entry("Tfrm_jxc_cg_rk_set"), nullptr);
}

// The order is empty target, empty formula, unknown target, number, formula tokens. A row with
// several problems shows which one wins: "price", 9 and "x" are all wrong, and the target is
// reported.
TEST(FormulaRules, TheCurrentRowIsCheckedInOrder) {
    struct Case {
        const char* field;
        const char* number;
        const char* formula;
        QString problem;
    };
    const QString noTarget = "列名不能为空", noFormula = "公式不能为空", badTarget = "列名不正确,请重新选择",
                  badNumber = "公式号不正确，为1到6的整数，请参考公式定义规则",
                  badFormula = "公式定义不正确，请参考公式定义规则";
    // Formulas are split at commas and the tokens are not trimmed, so " canshub" with its blank
    // fails. Numbers such as 1.5 pass as tokens but inf does not. Names are looked for anywhere
    // inside the allowed text, which is why "h_s" passes as a part of h_sl and "," as the
    // separator.
    const Case cases[] = {
        {"", "9", "", noTarget},
        {"h_sl", "9", "", noFormula},
        {"price", "9", "x", badTarget},
        {"cailiao", "1", "canshua", badTarget},  // a production-receipt operand only
        {"h_sl", "7", "x", badNumber},
        {"h_sl", "0", "canshua", badNumber},
        {"h_sl", "12", "canshua", badNumber},
        {"h_sl", "", "canshua", badNumber},
        {"h_sl", "1,2", "canshua", badNumber},  // no whole number, so no formula number
        {"h_sl", "1", "canshua,+, canshub", badFormula},
        {"h_sl", "1", "canshua,*,", badFormula},  // the empty last token
        {"h_sl", "1", "canshua,*,price", badFormula},
        {"h_sl", "1", "canshua,*,inf", badFormula},
        {"h_sl", "6", "(,canshua,+,1.5,),*,2", ""},
        {"h_s", "1", "h_s,-,1", ""},  // occurs in the allowed text, as target and as token
        {"+", "3", "canshua", ""},
        {",", "3", "canshua", ""},
        {"jy_h_dj", "2", "jy_h_sl,/,h_sl", ""},
    };
    const FormulaEntry& receipt = entry("Tfrm_jxc_cg_rk_gs");
    for (const Case& c : cases)
        EXPECT_EQ(formula_row_problem(receipt, c.field, c.number, c.formula), c.problem)
            << c.field << " / " << c.number << " / " << c.formula;
    // The same target that the receipt refuses is accepted here, because the production entry adds
    // cailiao, zhizao and fuzhu to its allowed text.
    EXPECT_EQ(formula_row_problem(entry("Tfrm_jxc_scrk_gs"), "cailiao", "1", "zhizao,+,fuzhu"), "");
}
