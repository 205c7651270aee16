/*
 * Checks the arithmetic of a document line, from unit conversion through discount and tax to the
 * formula slots that can run before it. The lines are built in memory with line_of, so no database
 * is opened. Without columns attached, figures are compared as doubles within a tolerance; once
 * keepFiguresIn has attached the columns of columns_keeping, they are held to declared places and
 * compared as exact text. In the formula tests a slot that cannot be worked out is reported by the
 * return value or a logged warning, while a figure its column or a double cannot hold is thrown as
 * a DbError.
 */
#include "docengine/line_recalc.h"
#include "platform/db/column_types.h"
#include "platform/db/error.h"
#include "platform/script/eval_expression.h"

#include <QtMessageHandler>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace tl::docengine;

namespace {

// Builds a line that has every listed figure, empty unless given a value. Having a field and
// holding a value are different things to the formulas: an empty operand counts as 1, while a name
// the line does not have makes the slot fail. The tests use names such as nosuch and a for that
// second case, so they must stay out of this list.
LineFields line_of(std::initializer_list<std::pair<const char*, QVariant>> values) {
    LineFields line;
    for (const char* f :
         {"canshua", "canshub", "canshuc", "canshud", "canshue", "canshuf", "jy_h_bv", "jy_h_sl", "jy_h_dj", "h_sl",
          "h_dj", "zk_bl", "zk_dj", "zk_je", "h_je", "T_lv", "t_dj", "t_je", "HT_je"}) {
        line.set(f, QVariant());
    }
    // Given values come second, replacing the empties set above; a name outside the list would be
    // added to the line.
    for (const auto& [name, v] : values) line.set(name, v);
    return line;
}

// The evaluator handed to apply_formulas. It takes the finished expression as text and returns a
// double, which is why formulas have digit limits of their own beside those of the columns.
double eval(const QString& text) { return tl::script::eval_expression(text); }

// The warnings logged while it lives.
class WarningsCaught {
public:
    // Qt has one message handler for the whole process, so the one found here is kept and put back
    // by the destructor.
    WarningsCaught() { previous_ = qInstallMessageHandler(&WarningsCaught::keep); }
    ~WarningsCaught() {
        qInstallMessageHandler(previous_);
        // The texts are static and outlive the object, so they are emptied here; otherwise the
        // next case would count this one's warnings too.
        caught().clear();
    }
    // Static because qInstallMessageHandler takes a plain function pointer, which leaves keep
    // without an object to store into.
    static QStringList& caught() {
        static QStringList texts;
        return texts;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Messages of other types are dropped, and nothing is passed on to the previous handler
        // while this one is installed.
        if (type == QtWarningMsg) caught() << text;
    }
    QtMessageHandler previous_;
};

}  // namespace

// No columns are attached here, so figures are not rounded to places and are compared within 1e-9.
TEST(LineRecalc, UnitStrategiesAndAmounts) {
    struct Case {
        const char* name;
        LineFields line;
        UnitRule unit;
        // Only the fields named here are compared; a case leaves out those it says nothing about.
        std::map<std::string, double> expected;
    };
    // In the worked example 2 boxes of 12 make h_sl 24, and 60 / 12 makes h_dj 5. The full amount
    // is 120, of which 90 % is h_je 108 and the rest zk_je 12. Tax on 108 at 0.17 is t_je 18.36,
    // which gives HT_je 126.36. The floating case uses its typed 6 and ignores the rule's 12: 2 ×
    // 6 = 12 and 30 / 6 = 5. Without a ratio the typed 5 and 4 stay, and a zk_bl of 0 turns the
    // whole 20 into discount.
    const Case cases[] = {
        {"worked example: 2 boxes of 12 at 60, 90 %, tax 0.17",
         line_of({{"jy_h_sl", 2}, {"jy_h_dj", 60}, {"zk_bl", 90}, {"T_lv", 0.17}}),
         {UnitRelation::Fixed, tl::db::DecimalDigits::of(12)},
         {{"jy_h_bv", 12},
          {"h_sl", 24},
          {"h_dj", 5},
          {"h_je", 108},
          {"zk_dj", 4.5},
          {"zk_je", 12},
          {"t_dj", 5.265},
          {"t_je", 18.36},
          {"HT_je", 126.36}}},
        {"base unit: no unit row is a fixed ratio of 1",
         line_of({{"jy_h_sl", 3}, {"jy_h_dj", 7}, {"zk_bl", 100}, {"T_lv", 0}}),
         {UnitRelation::Fixed, tl::db::DecimalDigits::of(1)},
         {{"jy_h_bv", 1},
          {"h_sl", 3},
          {"h_dj", 7},
          {"h_je", 21},
          {"zk_je", 0},
          {"zk_dj", 7},
          {"t_je", 0},
          {"t_dj", 7},
          {"HT_je", 21}}},
        {"a stored ratio of 0 counts as 1",
         line_of({{"jy_h_sl", 4}, {"jy_h_dj", 10}, {"zk_bl", 100}}),
         {UnitRelation::Fixed, tl::db::DecimalDigits{}},
         {{"jy_h_bv", 1}, {"h_sl", 4}, {"h_dj", 10}}},
        {"floating ratio: the typed ratio, which stays",
         line_of({{"jy_h_sl", 2}, {"jy_h_dj", 30}, {"jy_h_bv", 6}, {"zk_bl", 100}}),
         {UnitRelation::Floating, tl::db::DecimalDigits::of(12)},
         {{"jy_h_bv", 6}, {"h_sl", 12}, {"h_dj", 5}, {"h_je", 60}}},
        {"floating ratio left empty computes with 1",
         line_of({{"jy_h_sl", 2}, {"jy_h_dj", 30}, {"zk_bl", 100}}),
         {UnitRelation::Floating, tl::db::DecimalDigits::of(12)},
         {{"h_sl", 2}, {"h_dj", 30}}},
        {"no ratio: typed base quantity and price kept, ratio 1",
         line_of({{"jy_h_sl", 2}, {"jy_h_dj", 30}, {"jy_h_bv", 9}, {"h_sl", 5}, {"h_dj", 4}, {"zk_bl", 0}}),
         {UnitRelation::NoRatio, tl::db::DecimalDigits::of(12)},
         {{"jy_h_bv", 1}, {"h_sl", 5}, {"h_dj", 4}, {"h_je", 0}, {"zk_je", 20}}},
    };
    for (const Case& c : cases) {
        // The recalculation writes into the line it is given, so it gets a copy of the constant
        // case.
        LineFields line = c.line;
        recalc_units_and_amounts(line, c.unit);
        for (const auto& [field, value] : c.expected) {
            EXPECT_NEAR(line.digits(QString::fromStdString(field)).toDouble(), value, 1e-9) << c.name << ": " << field;
        }
    }
}

// A text that matches none of the known relations gets a value of its own, Other, so that it is
// not taken for a fixed ratio.
TEST(LineRecalc, UnitKindTexts) {
    EXPECT_EQ(unit_relation_from_text(""), UnitRelation::Fixed);
    EXPECT_EQ(unit_relation_from_text("固定比例"), UnitRelation::Fixed);
    EXPECT_EQ(unit_relation_from_text("浮动比例"), UnitRelation::Floating);
    EXPECT_EQ(unit_relation_from_text("无比例关系"), UnitRelation::NoRatio);
    EXPECT_EQ(unit_relation_from_text("别的"), UnitRelation::Other);
}

TEST(LineFormulas, SlotsRunInOrderOnTheLinesValues) {
    // The first slot writes 2 * 3 = 6 into canshua, which was empty, and the third reads that 6.
    // The third also has its own target as an operand: it reads the old jy_h_sl of 4 before
    // replacing it with 10. An empty slot between them does not end the run.
    LineFields line = line_of({{"jy_h_sl", 4}, {"canshub", 2}});
    const QVector<LineFormula> formulas = {
        {"canshua", {"canshub", "*", "3"}},                        // 6
        {},                                                        // unused slot
        {"jy_h_sl", {"canshua", "+", "jy_h_sl", "*", "canshuc"}},  // empty canshuc counts as 1: 6 + 4
    };
    ASSERT_TRUE(apply_formulas(line, formulas, eval));
    EXPECT_DOUBLE_EQ(line.digits("canshua").toDouble(), 6);
    EXPECT_DOUBLE_EQ(line.digits("jy_h_sl").toDouble(), 10);
}

// From the second slot on, a failure ends the run and returns false without undoing anything, so a
// caller can be left with a partly changed line.
TEST(LineFormulas, AFailingSlotStopsButKeepsEarlierResults) {
    const struct {
        const char* name;
        LineFormula failing;
    } cases[] = {
        {"token inside the operand text that is no field", {"jy_h_dj", {"a", "+", "1"}}},
        {"target the line does not have", {"nosuch", {"1"}}},
        {"values pasted as text: 5--2", {"jy_h_dj", {"canshua", "-", "canshub"}}},
        {"empty token from a trailing comma", {"jy_h_dj", {"1", "+", ""}}},
    };
    for (const auto& c : cases) {
        LineFields line = line_of({{"canshua", 5}, {"canshub", -2}, {"jy_h_dj", 9}});
        // The failing slot stands between two good ones: h_sl shows that the earlier result is
        // kept, and h_dj that the later slot never ran.
        const QVector<LineFormula> formulas = {{"h_sl", {"2"}}, c.failing, {"h_dj", {"3"}}};
        EXPECT_FALSE(apply_formulas(line, formulas, eval)) << c.name;
        EXPECT_DOUBLE_EQ(line.digits("h_sl").toDouble(), 2) << c.name;
        EXPECT_TRUE(line.isEmpty("h_dj")) << c.name;
        // The failing slot's own target still holds the 9 it started with.
        EXPECT_DOUBLE_EQ(line.digits("jy_h_dj").toDouble(), 9) << c.name;
    }
}

// The first slot's expression that gives no number, or its missing target, is logged and
// skipped: the later slots still run. An operand the line does not have stops there too.
TEST(LineFormulas, AFailingFirstSlotIsLoggedAndSkipped) {
    // Here skipped means that the run goes on and returns true. In that case h_sl gets its 2 and
    // one warning is logged; otherwise the run returns false, h_sl stays empty and nothing is
    // logged.
    const struct {
        const char* name;
        LineFormula first;
        bool skipped;
    } cases[] = {
        {"expression that gives no number", {"jy_h_dj", {"canshua", "-", "canshub"}}, true},
        {"target the line does not have", {"nosuch", {"1"}}, true},
        {"operand the line does not have", {"jy_h_dj", {"a", "+", "1"}}, false},
    };
    for (const auto& c : cases) {
        WarningsCaught warnings;
        LineFields line = line_of({{"canshua", 5}, {"canshub", -2}, {"jy_h_dj", 9}});
        const QVector<LineFormula> formulas = {c.first, {"h_sl", {"2"}}};
        EXPECT_EQ(apply_formulas(line, formulas, eval), c.skipped) << c.name;
        EXPECT_DOUBLE_EQ(line.digits("jy_h_dj").toDouble(), 9) << c.name;
        EXPECT_EQ(line.isEmpty("h_sl"), !c.skipped) << c.name;
        EXPECT_EQ(WarningsCaught::caught().size(), c.skipped ? 1 : 0) << c.name;
    }
}

// The columns of an engine that keeps every digit (PostgreSQL's numeric) or only a
// double's (SQLite), as the goods line declares them; a refusal names `typed`.
std::shared_ptr<const FigureColumns> columns_keeping(bool digits, const QString& typed) {
    // Keys are in lower case because the lookup below lowers the name it is asked for; lines use
    // mixed case, such as T_lv and HT_je.
    static const std::map<QString, QString> declared = {
        {"jy_h_bv", "numeric(18,6)"}, {"jy_h_sl", "numeric(18,4)"}, {"jy_h_dj", "numeric(18,6)"},
        {"h_sl", "numeric(18,4)"},    {"h_dj", "numeric(18,6)"},    {"zk_bl", "numeric(18,4)"},
        {"zk_dj", "numeric(18,6)"},   {"zk_je", "numeric(18,4)"},   {"h_je", "numeric(18,4)"},
        {"t_lv", "numeric(18,4)"},    {"t_dj", "numeric(18,6)"},    {"t_je", "numeric(18,4)"},
        {"ht_je", "numeric(18,4)"},   {"canshua", "numeric(18,6)"}, {"canshub", "numeric(18,6)"}};
    auto types = std::make_shared<std::map<QString, tl::db::ColumnType>>();
    for (const auto& [field, type] : declared) {
        tl::db::ColumnType t = tl::db::parseColumnType(type);
        // Set by hand so that one declaration can stand for either kind of engine; places and
        // range are the same for both.
        t.keepsDigits = digits;
        types->emplace(field, t);
    }
    auto columns = std::make_shared<FigureColumns>();
    // The pointers returned lead into the map, which the lambda keeps alive through its shared
    // pointer. A field that is not declared, such as canshuc, gives null.
    columns->of = [types](const QString& field) -> const tl::db::ColumnType* {
        const auto found = types->find(field.toLower());
        return found == types->end() ? nullptr : &found->second;
    };
    columns->typed = typed;
    return columns;
}

// Each figure is the exact decimal result of the values its inputs keep, held to its own
// column's places, whatever a double would have made of it; on an engine that keeps a
// double's digits only, one those digits would change is refused naming the box typed.
TEST(LineRecalc, FiguresAreExactAtTheirColumns) {
    using Figures = std::map<QString, QString>;
    // In the price case 10 / 7 is kept as 1.428571, yet h_je is 1000; worked out from the kept
    // price, 700 × 1.428571 would be 999.9997. In the discount case 3 × 12.3456 × 0.9 = 33.33312
    // is kept as 33.3331, and the discount of 3.70368 as 3.7037.
    const struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, QVariant>> typed;
        UnitRule unit;
        Figures expected;  // on both engines
        bool digitsOnly;   // refused where a double's digits are all a column keeps
    } cases[] = {
        {"the largest digits times 1",
         {{"jy_h_sl", "12345678901234.5678"}, {"jy_h_dj", 1}, {"zk_bl", 100}, {"T_lv", 0}},
         {},
         {{"h_sl", "12345678901234.5678"},
          {"h_je", "12345678901234.5678"},
          {"HT_je", "12345678901234.5678"},
          {"zk_je", "0"}},
         true},
        {"the largest digits times 6",
         {{"jy_h_sl", "12345678901234.5678"}, {"jy_h_dj", 6}, {"zk_bl", 100}, {"T_lv", 0}},
         {},
         {{"h_je", "74074073407407.4068"}, {"t_dj", "6"}},
         true},
        {"a quantity column's largest value",
         {{"jy_h_sl", "99999999999999.9999"}, {"jy_h_dj", 1}, {"zk_bl", 100}, {"T_lv", 0}},
         {},
         {{"h_sl", "99999999999999.9999"}, {"h_je", "99999999999999.9999"}},
         true},
        {"0.0001 × 12.3456 at the amount's four places",
         {{"jy_h_sl", 0.0001}, {"jy_h_dj", 12.3456}, {"zk_bl", 100}, {"T_lv", 0}},
         {},
         {{"h_je", "0.0012"}, {"zk_dj", "12.3456"}},
         false},
        {"0.0001 × 0.000001 is 0 at four places",
         {{"jy_h_sl", 0.0001}, {"jy_h_dj", 0.000001}, {"zk_bl", 100}, {"T_lv", 0}},
         {},
         {{"h_je", "0"}, {"HT_je", "0"}},
         false},
        {"discount and tax, each figure rounded once",
         {{"jy_h_sl", 3}, {"jy_h_dj", 12.3456}, {"zk_bl", 90}, {"T_lv", 0.13}},
         {},
         {{"h_je", "33.3331"},
          {"zk_dj", "11.11104"},
          {"zk_je", "3.7037"},
          {"t_dj", "12.555475"},
          {"t_je", "4.3333"},
          {"HT_je", "37.6664"}},
         false},
        {"a price over a ratio kept at six places, the amount worked out from the exact quotient",
         {{"jy_h_sl", 100}, {"jy_h_dj", 10}, {"zk_bl", 100}, {"T_lv", 0}},
         {UnitRelation::Fixed, tl::db::DecimalDigits::of(7)},
         {{"jy_h_bv", "7"}, {"h_sl", "700"}, {"h_dj", "1.428571"}, {"h_je", "1000"}, {"HT_je", "1000"}},
         false},
        {"seventeen digits at four places",
         {{"jy_h_sl", 1234567.8901}, {"jy_h_dj", 1234567.891234}, {"zk_bl", 100}, {"T_lv", 0}},
         {},
         {{"h_je", "1524157876665.9657"}},
         true},
    };
    for (const Case& c : cases) {
        for (const bool digits : {true, false}) {
            LineFields line = line_of(c.typed);
            // Attached before the recalculation, since the columns decide both the rounding and
            // the refusals.
            line.keepFiguresIn(columns_keeping(digits, "jy_h_sl"));
            const std::string name = std::string(c.name) + (digits ? " (every digit)" : " (a double's)");
            if (!digits && c.digitsOnly) {
                try {
                    recalc_units_and_amounts(line, c.unit);
                    ADD_FAILURE() << name << ": not refused";
                } catch (const tl::db::DbError& e) {
                    // Only the start of the message is compared, so the test does not fix which
                    // derived figure is refused first.
                    EXPECT_TRUE(e.text().startsWith(QStringLiteral("由“jy_h_sl”算出的")))
                        << name << e.text().toStdString();
                    EXPECT_TRUE(e.text().contains(QStringLiteral("位数太多"))) << name << e.text().toStdString();
                }
                // A refused line has no complete set of figures to compare.
                continue;
            }
            recalc_units_and_amounts(line, c.unit);
            // Compared as text, since turning the figures into doubles could hide a difference in
            // the last digits.
            for (const auto& [field, want] : c.expected)
                EXPECT_EQ(line.digits(field).text(), want) << name << ": " << field.toStdString();
        }
    }
}

// A figure beyond its column is refused quoting its digits, naming the box typed first;
// the line holds it as worked out, for its save to refuse again.
TEST(LineRecalc, AFigureBeyondItsColumnIsRefusedWithItsDigits) {
    // The quantity is the largest its column takes, so it passes as typed, and the ratio of 2
    // pushes h_sl over the limit. numeric(18,4) leaves 14 digits before the point, hence the bound
    // of 100000000000000 in the message.
    LineFields line = line_of({{"jy_h_sl", "99999999999999.9999"}, {"jy_h_dj", 1}, {"zk_bl", 100}, {"T_lv", 0}});
    line.keepFiguresIn(columns_keeping(true, "jy_h_sl"));
    try {
        recalc_units_and_amounts(line, {UnitRelation::Fixed, tl::db::DecimalDigits::of(2)});
        ADD_FAILURE() << "not refused";
    } catch (const tl::db::DbError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("由“jy_h_sl”算出的“h_sl”的值“199999999999999.9998”"
                                           "超出了可保存的范围（绝对值须小于100000000000000）。"));
    }
    EXPECT_EQ(line.digits("h_sl").text(), "199999999999999.9998");
}

// A formula reads the values the line keeps and its result is kept at its target's places,
// so that what follows is worked out from the kept value; what a double cannot carry, in or
// out, is refused naming the box, and a result beyond its column quotes its digits.
TEST(LineFormulas, WorkOnKeptValuesAndRefuseWhatADoubleWouldChange) {
    // 1 / 3 is kept as 0.3333 in jy_h_sl, and 0.3333 × 12.5 = 4.16625 becomes 4.1663. Had the
    // unrounded third been carried on, h_je would be 4.1667.
    LineFields third = line_of({{"canshub", 1}, {"jy_h_dj", 12.5}, {"zk_bl", 100}, {"T_lv", 0}});
    third.keepFiguresIn(columns_keeping(true, {}));
    ASSERT_TRUE(apply_formulas(third, {{"jy_h_sl", {"canshub", "/", "3"}}}, eval));
    recalc_units_and_amounts(third, {});
    EXPECT_EQ(third.digits("jy_h_sl").text(), "0.3333");
    EXPECT_EQ(third.digits("h_je").text(), "4.1663");

    // The cases fail at different points: the first before evaluating, because its operand has 18
    // digits; the second on a result of 16 digits; the third on a result of 22 digits, far beyond
    // jy_h_sl. No typed box is given to the columns, so each message starts with the field itself.
    const struct {
        const char* name;
        QVariant canshua;
        QStringList tokens;
        QString refusal;
    } refused[] = {
        {"an operand of more digits than a double holds",
         "12345678901234.5678",
         {"canshua", "*", "1"},
         "“canshua”的值“12345678901234.5678”位数太多，公式无法精确计算。"},
        {"a result of more digits than a double is sure of",
         1234567890123.45,
         {"canshua", "*", "3.3"},
         "“jy_h_sl”的值“4074074037407.385”位数太多，公式无法精确算出。"},
        {"a result beyond its column",
         99999999999.0,
         {"canshua", "*", "100000000000"},
         "“jy_h_sl”的值“9999999999900000000000”超出了可保存的范围（绝对值须小于100000000000000）。"},
    };
    for (const auto& c : refused) {
        LineFields line = line_of({{"canshua", c.canshua}});
        line.keepFiguresIn(columns_keeping(true, {}));
        try {
            apply_formulas(line, {{"jy_h_sl", c.tokens}}, eval);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const tl::db::DbError& e) {
            EXPECT_EQ(e.text(), c.refusal) << c.name;
        }
        // a result beyond its column is held as it came, for the save to refuse again
        if (!c.refusal.contains(QStringLiteral("超出"))) EXPECT_TRUE(line.isEmpty("jy_h_sl")) << c.name;
    }
}
