#pragma once
#include <QByteArray>
#include <QString>

namespace tl::shell {

// config.ini keeps the database password scrambled: a random seed pair of hex digits,
// then one pair per password byte, each byte added to the previous scrambled byte
// (mod 255) and mixed with the key. Bytes 1 to 255 survive; a zero byte does not.

// The key both programs pass; a setting (environment TRADELOOM_CONFIG_KEY) whose
// default is the key every existing config.ini was written with.
QString config_password_key();

QString decode_config_password(const QString& stored, const QString& key);
// With a random seed for which the text decodes to the password again.
QString encode_config_password(const QString& password, const QString& key);
// With a given seed (the text may not decode when the password holds byte 255).
QString encode_config_password(const QString& password, const QString& key, int seed);

}  // namespace tl::shell
