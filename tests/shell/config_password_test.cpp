#include "platform/os/gbk.h"
#include "shell/config_password.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace tl::shell;

namespace {

// Any character but U+0000, from every plane, Chinese most often.
QString random_text(int length) {
    auto* rnd = QRandomGenerator::global();
    QString text;
    for (int i = 0; i < length; ++i) {
        const char32_t ranges[][2] = {
            {0x1, 0x7F}, {0x80, 0xFF}, {0x4E00, 0x9FA5}, {0x100, 0xD7FF}, {0x10000, 0x10FFFF}};
        const auto& r = ranges[rnd->bounded(5)];
        const char32_t c = r[0] + rnd->bounded(r[1] - r[0] + 1);
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

}  // namespace

TEST(ConfigPassword, AnyTextRoundTripsWithEveryKeyAndSeed) {
    for (const QString& key : {QString("pelturvask"), QString(), QString("钥匙key")}) {
        for (const QString& pw :
             {QString("密码pw"), QString("pässwörd"), QString("😀 x"), QString(QChar(0xFF)) + "\x7F"})
            for (int seed = 0; seed < 256; ++seed)
                ASSERT_EQ(decode_config_password(encode_config_password(pw, key, seed), key), pw)
                    << pw.toStdString() << " seed " << seed;
        for (int len = 0; len <= 20; ++len) {
            const QString pw = random_text(len);
            const QString stored = encode_config_password(pw, key);
            EXPECT_EQ(stored.size(), 2 + 2 * tl::os::to_gb18030(pw).size());
            EXPECT_EQ(decode_config_password(stored, key), pw);
        }
    }
}

TEST(ConfigPassword, FixedTextsAndShortInput) {
    // Seed 0x10, key "ab": 's' (0x73): (0x73+0x10)%255=0x83 ^ 'a'(0x61)=0xE2.
    EXPECT_EQ(encode_config_password("s", "ab", 0x10), "10E2");
    EXPECT_EQ(decode_config_password("10E2", "ab"), "s");
    EXPECT_EQ(decode_config_password("", "pelturvask"), "");
    EXPECT_EQ(decode_config_password("7F", "pelturvask"), "");  // a seed and no bytes
    // Lower-case hex digits read the same.
    EXPECT_EQ(decode_config_password("10e2", "ab"), "s");
}

// What a writer on Chinese Windows stored: the GBK bytes of "密" (C3 DC), seed 0x10, key "ab":
// (0xC3+0x10)%255=0xD3 ^ 0x61=0xB2; (0xDC+0xB2)%255=0x8F ^ 0x62=0xED.
TEST(ConfigPassword, ChineseTextIsScrambledAsItsGbkBytes) {
    EXPECT_EQ(decode_config_password("10B2ED", "ab"), "密");
    EXPECT_EQ(encode_config_password("密", "ab", 0x10), "10B2ED");
}

TEST(ConfigPassword, KeyDefaultsToTheExistingKey) {
    qunsetenv("TRADELOOM_CONFIG_KEY");
    EXPECT_EQ(config_password_key(), "pelturvask");
    qputenv("TRADELOOM_CONFIG_KEY", "other");
    EXPECT_EQ(config_password_key(), "other");
    qunsetenv("TRADELOOM_CONFIG_KEY");
}
