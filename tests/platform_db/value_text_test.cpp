#include "platform/db/value_text.h"
#include "platform/db/column_types.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// The quick reading of plain decimals gives what Qt's reading gives, to the bit, and every
// other text still goes Qt's way.
TEST(TextDouble, ReadsEveryTextAsQtDoes) {
    for (const char* text : {"12",
                             "-0.5",
                             "+3",
                             " 7.25 ",
                             "0",
                             "-0",
                             "00012.5000",
                             "0.1",
                             "1.",
                             ".5",
                             "-.5",
                             "123456789012345678901234567890",
                             "0.30000000000000004",
                             "1e3",
                             "-2.5E-3",
                             "1,000",
                             "-",
                             "+-1",
                             "1.2.3",
                             "abc",
                             "",
                             "  ",
                             "inf",
                             "12a"}) {
        bool ok = false;
        const double qt = QString::fromLatin1(text).toDouble(&ok);
        const std::optional<double> ours = tl::db::textDouble(QString::fromLatin1(text));
        ASSERT_EQ(ours.has_value(), ok) << text;
        if (!ok) continue;
        EXPECT_EQ(std::memcmp(&*ours, &qt, sizeof qt), 0) << text << ": " << *ours << " against " << qt;
    }
}

// A number is shown in its digits on its 15 significant ones: never in an exponent, and
// without the noise binary sums leave.
TEST(NumberText, ShowsDigitsNeverAnExponent) {
    const std::pair<double, std::string> cases[] = {{0.0001, "0.0001"},
                                                    {0.00001, "0.00001"},
                                                    {-0.0000015, "-0.0000015"},
                                                    {1e15, "1000000000000000"},
                                                    {1.5e20, "150000000000000000000"},
                                                    {123456789012.3456, "123456789012.346"},
                                                    {0.1 + 0.2, "0.3"},
                                                    {-0.0, "0"},
                                                    {12, "12"},
                                                    {1e-300, "0." + std::string(299, '0') + "1"}};
    for (const auto& [number, shown] : cases) {
        EXPECT_EQ(tl::db::numberText(number).toStdString(), shown);
        EXPECT_EQ(tl::db::valueText(number).toStdString(), shown);
    }
}

// A typed number is judged on its digits at the column's scale: the column's largest value
// fits; one beyond, or finer than its places, is refused as it was typed; where a double
// would change the digits, a column that keeps them gets them as they are, another refuses.
TEST(FitToColumn, ATypedNumberIsJudgedOnItsDigits) {
    tl::db::ColumnType digits = tl::db::parseColumnType("numeric(18,4)");
    digits.keepsDigits = true;
    const tl::db::ColumnType doubles = tl::db::parseColumnType("numeric(18,4)");
    const QString beyond = "超出了可保存的范围（绝对值须小于100000000000000）。";
    const struct {
        const char* typed;
        tl::db::ExtraDecimals extra;
        QString kept;      // in a column that keeps digits, or the refusal
        QString asDouble;  // in one that keeps a double, or the refusal
    } cases[] = {
        {"99999999999999.9999", tl::db::ExtraDecimals::Refuse, "99999999999999.9999",
         "“x”的值“99999999999999.9999”位数太多，无法精确保存（会变成“100000000000000”）。"},
        {"18446744073709.5516", tl::db::ExtraDecimals::Refuse, "18446744073709.5516",
         "“x”的值“18446744073709.5516”位数太多，无法精确保存（会变成“18446744073709.55”）。"},
        {"-99999999999999.99994", tl::db::ExtraDecimals::Round, "-99999999999999.9999",
         "“x”的值“-99999999999999.99994”位数太多，无法精确保存（会变成“-100000000000000”）。"},
        {"99999999999999.99995", tl::db::ExtraDecimals::Round, "“x”的值“99999999999999.99995”" + beyond,
         "“x”的值“99999999999999.99995”" + beyond},
        {"100000000000000", tl::db::ExtraDecimals::Refuse, "“x”的值“100000000000000”" + beyond,
         "“x”的值“100000000000000”" + beyond},
        {"1e14", tl::db::ExtraDecimals::Refuse, "“x”的值“1e14”" + beyond, "“x”的值“1e14”" + beyond},
        {"0.00001", tl::db::ExtraDecimals::Refuse, "“x”的值“0.00001”有5位小数，最多只能有4位。",
         "“x”的值“0.00001”有5位小数，最多只能有4位。"},
        {"1.00005", tl::db::ExtraDecimals::Round, "1.0001", "1.0001"},
        {"12.5000", tl::db::ExtraDecimals::Refuse, "12.5000", "12.5000"},
        {"1e-2", tl::db::ExtraDecimals::Refuse, "1e-2", "1e-2"},
        {"12x", tl::db::ExtraDecimals::Refuse, "“x”的值“12x”不是数字。", "“x”的值“12x”不是数字。"},
    };
    for (const auto& c : cases) {
        for (const auto& [type, said] : {std::pair{&std::as_const(digits), c.kept}, std::pair{&doubles, c.asDouble}}) {
            QString got;
            try {
                got = tl::db::valueText(tl::db::fitToColumn(QString::fromLatin1(c.typed), *type, "x", c.extra));
            } catch (const tl::db::DbError& e) {
                got = e.text();
            }
            EXPECT_EQ(got, said) << c.typed << (type->keepsDigits ? " kept in digits" : " kept as a double");
        }
    }
}

// Amounts worked out from typed ones are added and subtracted on their digits: exact where
// doubles would round the eighteenth digit away or leave a binary remainder.
TEST(DecimalDigits, AddsAndSubtractsOnTheDigits) {
    const struct {
        const char *a, *b, *sum, *difference;
    } cases[] = {
        {"18", "12345678901234.5678", "12345678901252.5678", "-12345678901216.5678"},
        {"100", "95.1", "195.1", "4.9"},
        {"0.1", "0.2", "0.3", "-0.1"},
        {"-5", "5", "0", "-10"},
        {"99999999999999.9999", "0.0001", "100000000000000", "99999999999999.9998"},
        {"0", "-0.0001", "-0.0001", "0.0001"},
        {"1e3", "1", "1001", "999"},
    };
    for (const auto& c : cases) {
        const tl::db::DecimalDigits a = *tl::db::DecimalDigits::read(QString::fromLatin1(c.a));
        const tl::db::DecimalDigits b = *tl::db::DecimalDigits::read(QString::fromLatin1(c.b));
        EXPECT_EQ(a.plus(b).text().toStdString(), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(a.minus(b).text().toStdString(), c.difference) << c.a << " - " << c.b;
    }
}

// Products and quotients worked out from kept digits are exact, and a quotient is rounded half
// away from zero on its exact remainder, as a numeric column rounds it.
TEST(DecimalDigits, MultipliesAndDividesOnTheDigits) {
    const struct {
        const char *a, *b, *product;
        int scale;
        const char* quotient;
    } cases[] = {
        {"12345678901234.5678", "6", "74074073407407.4068", 4, "2057613150205.7613"},
        {"18446744073709.5516", "100", "1844674407370955.16", 4, "184467440737.0955"},
        {"0.0001", "12.3456", "0.00123456", 4, "0"},
        {"1", "3", "3", 4, "0.3333"},
        {"2", "3", "6", 4, "0.6667"},
        {"-1", "8", "-8", 2, "-0.13"},
        {"0.25", "-0.5", "-0.125", 0, "-1"},
        {"99999999999999.9999", "1", "99999999999999.9999", 4, "99999999999999.9999"},
        {"1234567890123.46", "0.5", "617283945061.73", 2, "2469135780246.92"},
        {"0", "7", "0", 4, "0"},
    };
    for (const auto& c : cases) {
        const tl::db::DecimalDigits a = *tl::db::DecimalDigits::read(QString::fromLatin1(c.a));
        const tl::db::DecimalDigits b = *tl::db::DecimalDigits::read(QString::fromLatin1(c.b));
        EXPECT_EQ(a.times(b).text().toStdString(), c.product) << c.a << " * " << c.b;
        EXPECT_EQ(a.dividedBy(b, c.scale)->text().toStdString(), c.quotient) << c.a << " / " << c.b;
    }
    EXPECT_FALSE(tl::db::DecimalDigits::of(1).dividedBy(tl::db::DecimalDigits{}, 4));
    EXPECT_EQ(tl::db::DecimalDigits::of(-3).compare(tl::db::DecimalDigits::of(2)), -1);
    EXPECT_EQ(tl::db::DecimalDigits::read(u"2.50")->compare(*tl::db::DecimalDigits::read(u"2.5")), 0);
}

// A quotient's exact half goes to the even neighbour where asked (a cost price), away from
// zero otherwise; a half below the last place is no half.
TEST(DecimalDigits, AnExactHalfGoesToTheEvenNeighbourWhereAsked) {
    using Halves = tl::db::DecimalDigits::Halves;
    const struct {
        const char *a, *b;
        const char *awayFromZero, *toEven;
    } cases[] = {
        {"0.0001", "2", "0.0001", "0"},         {"0.0003", "2", "0.0002", "0.0002"},  {"-0.0001", "2", "-0.0001", "0"},
        {"0.0005", "-2", "-0.0003", "-0.0002"}, {"1.00011", "2", "0.5001", "0.5001"}, {"7", "2", "3.5", "3.5"},
    };
    for (const auto& c : cases) {
        const tl::db::DecimalDigits a = *tl::db::DecimalDigits::read(QString::fromLatin1(c.a));
        const tl::db::DecimalDigits b = *tl::db::DecimalDigits::read(QString::fromLatin1(c.b));
        EXPECT_EQ(a.dividedBy(b, 4)->text().toStdString(), c.awayFromZero) << c.a << " / " << c.b;
        EXPECT_EQ(a.dividedBy(b, 4, Halves::ToEven)->text().toStdString(), c.toEven) << c.a << " / " << c.b;
    }
}

// A value read as the number it holds, and held as a cell keeps it: a double where one reads
// back as the digits, else the digits as text.
TEST(DecimalDigits, ReadsAValueAndHoldsItAsACellDoes) {
    EXPECT_EQ(tl::db::DecimalDigits::ofValue(QVariant(0.1 + 0.2))->text(), "0.3");
    EXPECT_EQ(tl::db::DecimalDigits::ofValue(QVariant("12345678901234.5678"))->text(), "12345678901234.5678");
    EXPECT_FALSE(tl::db::DecimalDigits::ofValue(QVariant()));
    EXPECT_FALSE(tl::db::DecimalDigits::ofValue(QVariant("abc")));
    EXPECT_EQ(tl::db::DecimalDigits::read(u"12.5")->held(), QVariant(12.5));
    EXPECT_EQ(tl::db::DecimalDigits::read(u"12345678901234.5678")->held(), QVariant("12345678901234.5678"));
}

}  // namespace
