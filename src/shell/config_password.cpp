#include "shell/config_password.h"

#include <QRandomGenerator>

namespace tl::shell {

namespace {

// Stands in for an empty key: the position never advances past its first character.
const QByteArray kDefaultKey = "Broad   Quilt";

// The key character for the next byte: cycles through the key from its first
// character; an empty key uses the default key's first character every time.
class KeyCycle {
public:
    explicit KeyCycle(const QString& key) : key_(key.isEmpty() ? kDefaultKey : key.toLatin1()), len_(key.size()) {}
    int next() {
        j_ = j_ < len_ ? j_ + 1 : 1;
        return static_cast<unsigned char>(key_.at(j_ - 1));
    }

private:
    QByteArray key_;
    int len_;
    int j_ = 0;
};

// Password bytes are the text's Latin-1 bytes: the scrambler works on single bytes.
QString from_bytes(const QByteArray& b) { return QString::fromLatin1(b); }

}  // namespace

QString config_password_key() {
    const QString key = qEnvironmentVariable("TRADELOOM_CONFIG_KEY");
    return key.isEmpty() ? QStringLiteral("pelturvask") : key;
}

QString decode_config_password(const QString& stored, const QString& key) {
    // Odd lengths and non-hex digits are never written; a bad pair reads as 0.
    const QByteArray s = stored.toLatin1();
    if (s.size() < 2) return {};
    KeyCycle k(key);
    int prev = s.mid(0, 2).toInt(nullptr, 16);
    QByteArray out;
    for (int p = 2; p < s.size(); p += 2) {
        const int c = s.mid(p, 2).toInt(nullptr, 16);
        const int t = c ^ k.next();
        out.append(static_cast<char>(t > prev ? t - prev : t + 255 - prev));
        prev = c;
    }
    return from_bytes(out);
}

QString encode_config_password(const QString& password, const QString& key, int seed) {
    KeyCycle k(key);
    QString out = QString::asprintf("%02X", seed & 0xFF);
    int prev = seed & 0xFF;
    for (const char ch : password.toLatin1()) {
        const int b = static_cast<unsigned char>(ch);
        const int v = ((b + prev) % 255) ^ k.next();
        out += QString::asprintf("%02X", v);
        prev = v;
    }
    return out;
}

QString encode_config_password(const QString& password, const QString& key) {
    // The scrambler cannot carry a byte 255 that follows a scrambled 255: the decoder
    // reads it as 0. Another seed changes every scrambled byte, so try seeds from a
    // random one until the text reads back.
    const int first = static_cast<int>(QRandomGenerator::global()->bounded(256));
    for (int i = 0; i < 256; ++i) {
        const QString stored = encode_config_password(password, key, (first + i) % 256);
        if (decode_config_password(stored, key) == password) return stored;
    }
    return encode_config_password(password, key, first);
}

}  // namespace tl::shell
