#include "shell/config_password.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace tl::shell;

TEST(ConfigPassword, DecodesWhatTheEncoderWroteForEveryByteAndLength) {
    for (const QString& key : {QString("pelturvask"), QString()}) {
        for (int b = 1; b <= 255; ++b) {
            const QString pw = QString(QChar(b)) + QChar(b) + "x";
            for (int i = 0; i < 8; ++i)  // random seeds, 255 among them sooner or later
                ASSERT_EQ(decode_config_password(encode_config_password(pw, key), key), pw) << "byte " << b;
        }
        auto* rnd = QRandomGenerator::global();
        for (int len = 0; len <= 20; ++len) {
            QString pw;
            for (int i = 0; i < len; ++i) pw += QChar(1 + rnd->bounded(255));
            const QString stored = encode_config_password(pw, key);
            EXPECT_EQ(stored.size(), 2 + 2 * len);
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

TEST(ConfigPassword, KeyDefaultsToTheExistingKey) {
    qunsetenv("TRADELOOM_CONFIG_KEY");
    EXPECT_EQ(config_password_key(), "pelturvask");
    qputenv("TRADELOOM_CONFIG_KEY", "other");
    EXPECT_EQ(config_password_key(), "other");
    qunsetenv("TRADELOOM_CONFIG_KEY");
}
