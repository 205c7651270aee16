#include "docengine/line_recalc.h"
#include "platform/script/eval_expression.h"

#include <QtMessageHandler>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using namespace tl::docengine;

namespace {

LineFields line_of(std::initializer_list<std::pair<const char*, QVariant>> values) {
    LineFields line;
    for (const char* f : {"canshua", "canshub", "canshuc", "canshud", "canshue", "canshuf", "jy_h_bv", "jy_h_sl",
                          "jy_h_dj", "h_sl", "h_dj", "zk_bl", "zk_dj", "zk_je", "h_je", "T_lv", "t_dj", "t_je", "HT_je"}) {
        line.set(f, QVariant());
    }
    for (const auto& [name, v] : values) line.set(name, v);
    return line;
}

double eval(const QString& text) { return tl::script::eval_expression(text); }

// The warnings logged while it lives.
class WarningsCaught {
public:
    WarningsCaught() { previous_ = qInstallMessageHandler(&WarningsCaught::keep); }
    ~WarningsCaught() {
        qInstallMessageHandler(previous_);
        caught().clear();
    }
    static QStringList& caught() {
        static QStringList texts;
        return texts;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) caught() << text;
    }
    QtMessageHandler previous_;
};

}  // namespace

TEST(LineRecalc, UnitStrategiesAndAmounts) {
    struct Case {
        const char* name;
        LineFields line;
        UnitRule unit;
        std::map<std::string, double> expected;
    };
    const Case cases[] = {
        {"worked example: 2 boxes of 12 at 60, 90 %, tax 0.17",
         line_of({{"jy_h_sl", 2}, {"jy_h_dj", 60}, {"zk_bl", 90}, {"T_lv", 0.17}}),
         {UnitRelation::Fixed, 12},
         {{"jy_h_bv", 12}, {"h_sl", 24}, {"h_dj", 5}, {"h_je", 108}, {"zk_dj", 4.5}, {"zk_je", 12}, {"t_dj", 5.265},
          {"t_je", 18.36}, {"HT_je", 126.36}}},
        {"base unit: no unit row is a fixed ratio of 1",
         line_of({{"jy_h_sl", 3}, {"jy_h_dj", 7}, {"zk_bl", 100}, {"T_lv", 0}}),
         {UnitRelation::Fixed, 1},
         {{"jy_h_bv", 1}, {"h_sl", 3}, {"h_dj", 7}, {"h_je", 21}, {"zk_je", 0}, {"zk_dj", 7}, {"t_je", 0}, {"t_dj", 7},
          {"HT_je", 21}}},
        {"a stored ratio of 0 counts as 1",
         line_of({{"jy_h_sl", 4}, {"jy_h_dj", 10}, {"zk_bl", 100}}),
         {UnitRelation::Fixed, 0},
         {{"jy_h_bv", 1}, {"h_sl", 4}, {"h_dj", 10}}},
        {"floating ratio: the typed ratio, which stays",
         line_of({{"jy_h_sl", 2}, {"jy_h_dj", 30}, {"jy_h_bv", 6}, {"zk_bl", 100}}),
         {UnitRelation::Floating, 12},
         {{"jy_h_bv", 6}, {"h_sl", 12}, {"h_dj", 5}, {"h_je", 60}}},
        {"floating ratio left empty computes with 1",
         line_of({{"jy_h_sl", 2}, {"jy_h_dj", 30}, {"zk_bl", 100}}),
         {UnitRelation::Floating, 12},
         {{"h_sl", 2}, {"h_dj", 30}}},
        {"no ratio: typed base quantity and price kept, ratio 1",
         line_of({{"jy_h_sl", 2}, {"jy_h_dj", 30}, {"jy_h_bv", 9}, {"h_sl", 5}, {"h_dj", 4}, {"zk_bl", 0}}),
         {UnitRelation::NoRatio, 12},
         {{"jy_h_bv", 1}, {"h_sl", 5}, {"h_dj", 4}, {"h_je", 0}, {"zk_je", 20}}},
    };
    for (const Case& c : cases) {
        LineFields line = c.line;
        recalc_units_and_amounts(line, c.unit);
        for (const auto& [field, value] : c.expected) {
            EXPECT_NEAR(line.number(QString::fromStdString(field)), value, 1e-9) << c.name << ": " << field;
        }
    }
}

TEST(LineRecalc, UnitKindTexts) {
    EXPECT_EQ(unit_relation_from_text(""), UnitRelation::Fixed);
    EXPECT_EQ(unit_relation_from_text("固定比例"), UnitRelation::Fixed);
    EXPECT_EQ(unit_relation_from_text("浮动比例"), UnitRelation::Floating);
    EXPECT_EQ(unit_relation_from_text("无比例关系"), UnitRelation::NoRatio);
    EXPECT_EQ(unit_relation_from_text("别的"), UnitRelation::Other);
}

TEST(LineFormulas, SlotsRunInOrderOnTheLinesValues) {
    LineFields line = line_of({{"jy_h_sl", 4}, {"canshub", 2}});
    const QVector<LineFormula> formulas = {
        {"canshua", {"canshub", "*", "3"}},  // 6
        {},                                  // unused slot
        {"jy_h_sl", {"canshua", "+", "jy_h_sl", "*", "canshuc"}},  // empty canshuc counts as 1: 6 + 4
    };
    ASSERT_TRUE(apply_formulas(line, formulas, eval));
    EXPECT_DOUBLE_EQ(line.number("canshua"), 6);
    EXPECT_DOUBLE_EQ(line.number("jy_h_sl"), 10);
}

TEST(LineFormulas, AFailingSlotStopsButKeepsEarlierResults) {
    const struct { const char* name; LineFormula failing; } cases[] = {
        {"token inside the operand text that is no field", {"jy_h_dj", {"a", "+", "1"}}},
        {"target the line does not have", {"nosuch", {"1"}}},
        {"values pasted as text: 5--2", {"jy_h_dj", {"canshua", "-", "canshub"}}},
        {"empty token from a trailing comma", {"jy_h_dj", {"1", "+", ""}}},
    };
    for (const auto& c : cases) {
        LineFields line = line_of({{"canshua", 5}, {"canshub", -2}, {"jy_h_dj", 9}});
        const QVector<LineFormula> formulas = {{"h_sl", {"2"}}, c.failing, {"h_dj", {"3"}}};
        EXPECT_FALSE(apply_formulas(line, formulas, eval)) << c.name;
        EXPECT_DOUBLE_EQ(line.number("h_sl"), 2) << c.name;
        EXPECT_TRUE(line.isEmpty("h_dj")) << c.name;
        EXPECT_DOUBLE_EQ(line.number("jy_h_dj"), 9) << c.name;
    }
}

// The first slot's expression that gives no number, or its missing target, is logged and
// skipped: the later slots still run. An operand the line does not have stops there too.
TEST(LineFormulas, AFailingFirstSlotIsLoggedAndSkipped) {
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
        EXPECT_DOUBLE_EQ(line.number("jy_h_dj"), 9) << c.name;
        EXPECT_EQ(line.isEmpty("h_sl"), !c.skipped) << c.name;
        EXPECT_EQ(WarningsCaught::caught().size(), c.skipped ? 1 : 0) << c.name;
    }
}

// A number of the line reads as its text of 15 significant digits reads back: binary
// leftovers dropped, large whole numbers rounded, whatever is not finite kept; a price or
// an amount of a few places, which most lines hold, as it is.
TEST(LineFields, NumbersReadAsTheirFifteenDigitText) {
    for (const double d : {0.1 + 0.2, -(0.1 + 0.2), 1.005 * 1000, 2.675, 1.0 / 3, 12.5 * 1.13, 1e-7 / 3, 123456.789e10,
                           1234567890123456.0, 999999999999999.0, 1e300, std::numeric_limits<double>::infinity(),
                           0.0, -0.0, 12.5 * 3, -37.5, 0.000001, -0.000001, 1e-7, 0.0000015, 123456789.123456,
                           999999999.999999, 999999999.9999995, 1234567.1234567, 0.1 * 3 / 7, 5e-324,
                           std::numeric_limits<double>::quiet_NaN()}) {
        const double expected = QString::number(d, 'g', 15).toDouble();
        if (std::isnan(d)) {
            EXPECT_TRUE(std::isnan(fifteen_digits(d)));
            continue;
        }
        EXPECT_EQ(fifteen_digits(d), expected) << d;
        EXPECT_EQ(line_of({{"h_je", d}}).number("h_je"), expected) << d;
    }
}
