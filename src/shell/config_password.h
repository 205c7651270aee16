#pragma once
#include <QByteArray>
#include <QString>

namespace tl::shell {

// config.ini keeps the database password scrambled: a random seed pair of hex digits,
// then one pair per password byte, each byte added to the previous scrambled byte
// (mod 255) and mixed with the key. The bytes are the password's GB18030 (for Chinese
// text the same as GBK) bytes, so any text without U+0000 survives.

// The key both programs pass; a setting (environment TRADELOOM_CONFIG_KEY) whose
// default is the key every existing config.ini was written with.
QString config_password_key();

QString decode_config_password(const QString& stored, const QString& key);
// With a random seed.
QString encode_config_password(const QString& password, const QString& key);
// With a given seed.
QString encode_config_password(const QString& password, const QString& key, int seed);

}  // namespace tl::shell
