/*
 * Checks the shell's pure text helpers: the next code in a series, splitting, amounts in Chinese
 * capitals and pinyin initials. No database is needed, so these are plain tests over tables of
 * input and expected text. Only the refusal of a too large amount involves a message, which a
 * MessageScript captures.
 */
#include "platform/ui/messages.h"
#include "shell/class_pub.h"

#include <gtest/gtest.h>

using namespace tl::shell;

TEST(NextCodeAfter, NumericTails) {
    // Only digits at the very end count: A01B has none there and gets a 1 appended. Leading zeros
    // keep the width, 99 grows to 100, and the last case exceeds 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"YG009", "YG010"}, {"A01B", "A01B1"},  {"0099", "0100"},     {"99", "100"},
        {"", "1"},          {"GD-01", "GD-02"}, {"HP0001", "HP0002"}, {"12345678901", "12345678902"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(next_code_after(in), out) << in;
}

TEST(SplitText, PiecesIncludingEmptyOnes) {
    EXPECT_EQ(split_text("a,b,c", ","), QStringList({"a", "b", "c"}));
    EXPECT_EQ(split_text("", ","), QStringList({""}));
    EXPECT_EQ(split_text("a,", ","), QStringList({"a", ""}));
    // The separator is matched as a whole, not as a set of characters.
    EXPECT_EQ(split_text("[单价]*,[数量]", "*,"), QStringList({"[单价]", "[数量]"}));
}

TEST(AmountInCapitals, Examples) {
    // Rounding is to the fen, half away from zero as written in decimal: 2.675 is stored slightly
    // below that value yet must give 68 fen. An amount that rounds to zero loses its minus sign,
    // and 1005 shows two inner zeros read as one.
    const std::pair<double, const char*> cases[] = {
        {1005, "壹仟零伍圆整"},
        {10.05, "壹拾圆零伍分"},
        {0.5, "伍角整"},
        {0.05, "零伍分"},
        {100005000, "壹亿伍仟圆整"},
        {-12.3, "负壹拾贰圆叁角整"},
        {0, "零"},
        {0.0012, "零"},
        {-0.004, "零"},
        {1000000, "壹佰万圆整"},
        {20.4, "贰拾圆肆角整"},
        {2.675, "贰圆陆角捌分"},
        {-1.005, "负壹圆零壹分"},
        {999999999999.99, "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖圆玖角玖分"},
    };
    for (auto [amount, text] : cases) EXPECT_EQ(amount_in_capitals(amount), QString(text)) << amount;
}

TEST(AmountInCapitals, TooLargeIsRefusedWithAMessage) {
    tl::ui::MessageScript script;
    // One fen above the largest amount in the table before.
    EXPECT_EQ(amount_in_capitals(1e12), "");
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, "数据太大了，不对吧");
    EXPECT_EQ(script.shown()[0].title, "提示信息");
}

TEST(Pinyin, InitialsOfFirstLevelCharactersOnly) {
    EXPECT_EQ(pinyin_initial("张"), "Z");
    EXPECT_EQ(pinyin_initial("啊"), "A");   // first code of the table
    EXPECT_EQ(pinyin_initial("亍"), "亍");  // second GB2312 level: unchanged
    // Outer blanks go, inner ones stay, and Latin letters become lower case.
    EXPECT_EQ(pinyin_code(" 联想ThinkPad 笔记本E14 "), "lxthinkpad bjbe14");
    EXPECT_EQ(pinyin_code("亍A"), "亍a");
    EXPECT_EQ(pinyin_code("\t\n"), "");
}
