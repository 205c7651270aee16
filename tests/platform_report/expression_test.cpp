#include "platform/report/expression.h"
#include "platform/report/functions.h"
#include "platform/report/report_builder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>

namespace tl::report {
namespace {

// One text object on a one-band report over a small master table: what it prints.
QString print_text(const QString& text, ReportData data = {}) {
    ReportTemplate t;
    t.bands = {Band{BandKind::Summary, 10, {ReportObject{ObjectKind::Text, {}, {0, 0, 50, 10}, text}}}};
    if (!data.master)
        data.master = std::make_shared<TableSource>(QStringList{"h_name", "sl", "dj"},
                                                    QVector<QVariantList>{{"螺丝", 2, 1.5}, {"螺母", 3, 2.25}});
    data.datasets.insert("frdbdataset1", data.master);
    data.datasets.insert("head", std::make_shared<TableSource>(QStringList{"dh", "rq"},
                                                               QVector<QVariantList>{{"CR0001", "2024-03-05 10:20:30"}}));
    return build_report(t, data).pages.value(0).items.value(0).text;
}

TEST(ReportExpression, PrintsFieldsVariablesArithmeticAndFormats) {
    ReportData data;
    data.variables.insert("p_usercode", "0001");
    data.getValue = [](const QString& n) -> std::optional<QVariant> {
        if (n.compare("BEGRQ", Qt::CaseInsensitive) == 0) return QVariant("2024-01-01");
        return std::nullopt;
    };
    const struct {
        QString text, printed;
    } cases[] = {
        {"单号:[dh] 货品:[h_name]", "单号:CR0001 货品:螺母"},  // summary stands on the last row
        {"[P_UserCode]/[begrq]", "0001/2024-01-01"},
        {"[sl*dj + 1]", "7.75"},
        {"[-(sl - 5) / 2]", "1"},
        {"[10 - 2 - 3 + 1]", "6"},  // operators of one precedence go left to right
        {"[8 / 2 / 2 * 3]", "6"},
        {"[SUM(sl*dj)]", "9.75"},
        {"[FormatFloat('#,##0.00', 1234567.5)]", "1,234,567.50"},
        {"[FORMATFLOAT('0.0', sl)]", "3.0"},
        {"[FormatDateTime('yyyy年mm月dd日 hh:nn', rq)]", "2024年03月05日 10:20"},
        {"[IIF(sl > 2, '多', '少')]", "多"},
        {"[head.dh]-[frDBDataSet1.h_name]", "CR0001-螺母"},
        {"[PAGE#]/[TOTALPAGES]", "1/1"},
        {"[h_name + '个']", "螺母个"},
        {"no [closing", "no [closing"},
    };
    for (const auto& c : cases) EXPECT_EQ(print_text(c.text, data), c.printed) << c.text.toStdString();
}

// An amount prints rounded as its decimal digits read, half away from zero, as a column of
// two places keeps it: 2.675 is 2.68, though its binary value lies just below. A # after
// the point is a place printed only when it is not a trailing zero.
TEST(ReportExpression, FormatFloatRoundsTheAmountAsItsDigitsRead) {
    const struct {
        double value;
        QString format, printed;
    } cases[] = {
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {-1.005, "0.00", "-1.01"},
        {0.125, "0.00", "0.13"},
        {1.0049, "0.00", "1.00"},
        {-0.001, "0.00", "0.00"},
        {1234.5675, "#,##0.000", "1,234.568"},
        {123456789012.345, "0.00", "123456789012.35"},
        {0, "0.####", "0"},
        {0.1, "0.####", "0.1"},
        {0.123456, "0.####", "0.1235"},
        {2, "0.0#", "2.0"},
        {2.25, "0.0#", "2.25"},
        {1234.5, "#,##0.##", "1,234.5"},
    };
    for (const auto& c : cases) {
        ReportData data;
        data.getValue = [&c](const QString&) -> std::optional<QVariant> { return QVariant(c.value); };
        EXPECT_EQ(print_text("[FormatFloat('" + c.format + "', x)]", data), c.printed) << c.value;
    }
}

// A number PostgreSQL keeps beyond a double's digits (handed over as its digits) prints them
// all, alone, formatted and added up: 12345678901234.6003 never prints as ...234.5996.
TEST(ReportExpression, DigitsBeyondADoublePrintAsKept) {
    ReportData data;
    data.master = std::make_shared<TableSource>(
        QStringList{"h_je"}, QVector<QVariantList>{{"12345678901234.6003"}, {"99999999999999.9999"}, {0.0001}});
    data.getValue = [](const QString&) -> std::optional<QVariant> { return QVariant("12345678901234.6003"); };
    const struct {
        QString text, printed;
    } cases[] = {
        {"[x]", "12345678901234.6003"},
        {"[FormatFloat('0.00##', x)]", "12345678901234.6003"},
        {"[FormatFloat('#,##0.00', x)]", "12,345,678,901,234.60"},
        {"[FormatFloat('0.00##', SUM(h_je))]", "112345678901234.6003"},
        {"[SUM(h_je)]", "112345678901234.6003"},
    };
    for (const auto& c : cases) EXPECT_EQ(print_text(c.text, data), c.printed) << c.text.toStdString();
}

TEST(ReportExpression, FaultsPrintTheirErrorInPlace) {
    EXPECT_EQ(print_text("x=[h_jee];"), QStringLiteral("x=未知的字段或变量 \"h_jee\";"));
    EXPECT_TRUE(print_text("[1/0]").contains(QStringLiteral("除数为零")));
    EXPECT_TRUE(print_text("[nofunc(1)]").contains(QStringLiteral("未知的函数 nofunc")));
    EXPECT_TRUE(print_text("[(1+2]").startsWith(QStringLiteral("表达式错误")));
    EXPECT_TRUE(print_text("[h_name * 2]").contains(QStringLiteral("不是数字")));
    EXPECT_TRUE(print_text("[SUM(sl / 0)]").contains(QStringLiteral("除数为零")));
}

// A date left empty prints empty, whichever way the engine hands it over (PostgreSQL a null
// date, SQLite an empty text); a text that is no date still prints its fault.
TEST(ReportExpression, AnEmptyDatePrintsEmpty) {
    const struct {
        const char* name;
        QVariant shrq;
        QString printed;
    } cases[] = {
        {"null date", QVariant(QMetaType::fromType<QDateTime>()), "审核日期:"},
        {"null text", QVariant(QMetaType::fromType<QString>()), "审核日期:"},
        {"no value", QVariant(), "审核日期:"},
        {"empty text", QString(""), "审核日期:"},
        {"blanks", QString("  "), "审核日期:"},
        {"a date", QString("2024-03-05 10:20:30"), "审核日期:2024-03-05"},
        {"no date", QString("明天"), "审核日期:\"明天\" 不是日期"},
    };
    for (const auto& c : cases) {
        ReportData data;
        data.master = std::make_shared<TableSource>(QStringList{"shrq"}, QVector<QVariantList>{{c.shrq}});
        EXPECT_EQ(print_text("审核日期:[FormatDateTime('yyyy-mm-dd', shrq)]", data), c.printed) << c.name;
    }
}

// Nesting beyond the limit (parentheses, calls, unary minus) is refused with a message,
// however deep a crafted template goes; up to the limit it parses and evaluates.
TEST(ReportExpression, NestingIsBoundedWithAMessage) {
    const auto nested = [](int depth, const QString& open, const QString& close) {
        return open.repeated(depth) + "1" + close.repeated(depth);
    };
    const QString tooDeep = QStringLiteral("嵌套超过 %1 层").arg(kMaxExpressionDepth);
    const struct {
        QString open, close;
    } kinds[] = {{"(", ")"}, {"IIF(1, ", ", 0)"}, {"-", ""}, {"(-", ")"}};
    for (const auto& k : kinds) {
        const QString printed = print_text("[" + nested(20000, k.open, k.close) + "]");
        EXPECT_TRUE(printed.startsWith(QStringLiteral("表达式错误")) && printed.contains(tooDeep))
            << k.open.toStdString() << " " << printed.left(100).toStdString();
        EXPECT_LT(printed.size(), 200) << "the message quotes the expression cut short";
        const int limit = k.open == "(-" ? kMaxExpressionDepth / 2 : kMaxExpressionDepth;
        EXPECT_EQ(print_text("[" + nested(limit, k.open, k.close) + "]").remove('-'), "1") << k.open.toStdString();
        EXPECT_TRUE(print_text("[" + nested(limit + 1, k.open, k.close) + "]").contains(tooDeep));
    }
}

// A long run of operators is one flat node: parsing is linear, and evaluating and
// freeing it need no deep recursion. Linear parsing takes well under a second here; a
// quadratic one would take minutes, so the bound leaves room for a loaded machine.
TEST(ReportExpression, HundredThousandTermSumParsesFastAndEvaluates) {
    const QString text = "sl" + QStringLiteral(" + 1 - 2 * 1").repeated(50000);
    QElapsedTimer timer;
    timer.start();
    NodePtr parsed = parse_expression(text);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(print_text("[" + text + "]"), "-49997");  // 3 + 50000 * (1 - 2) on the last row
    parsed.reset();
}

TEST(ReportExpression, UserFunctionsAreFoundWithoutRegardToCase) {
    register_function("SmallTOBig", [](const QVariantList& a) { return QVariant("cap:" + value_text(a.value(0))); });
    EXPECT_EQ(print_text("[smalltobig(SUM(sl))]"), "cap:5");
    unregister_function("SmallTOBig");
    EXPECT_TRUE(print_text("[SmallTOBig(1)]").contains(QStringLiteral("未知的函数")));
}

}  // namespace
}  // namespace tl::report
