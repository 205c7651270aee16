#include "shell/config_password.h"

#include "platform/os/gbk.h"

#include <QRandomGenerator>

namespace tl::shell {

namespace {

// The scrambler works on bytes. Files written on Chinese Windows hold the GBK bytes of the
// password (the system's code page); GB18030 gives those same bytes for every character GBK
// holds and four-byte codes for the rest, so old files decode and any password round-trips.
// GB18030 never yields byte 255, the one byte the scrambler cannot carry (after a scrambled
// 255 the decoder reads it as 0), so every seed gives a text that decodes.
QByteArray to_bytes(const QString& text) { return tl::os::to_gb18030(text); }
QString from_bytes(const QByteArray& bytes) { return tl::os::from_gb18030(bytes); }

// Stands in for an empty key: the position never advances past its first character.
const QByteArray kDefaultKey = "Broad   Quilt";

// The key character for the next byte: cycles through the key from its first
// character; an empty key uses the default key's first character every time.
class KeyCycle {
public:
    explicit KeyCycle(const QString& key) : KeyCycle(to_bytes(key)) {}
    int next() {
        j_ = j_ < len_ ? j_ + 1 : 1;
        return static_cast<unsigned char>(key_.at(j_ - 1));
    }

private:
    explicit KeyCycle(const QByteArray& key) : key_(key.isEmpty() ? kDefaultKey : key), len_(key.size()) {}
    QByteArray key_;
    int len_;
    int j_ = 0;
};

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
    for (const char ch : to_bytes(password)) {
        const int b = static_cast<unsigned char>(ch);
        const int v = ((b + prev) % 255) ^ k.next();
        out += QString::asprintf("%02X", v);
        prev = v;
    }
    return out;
}

QString encode_config_password(const QString& password, const QString& key) {
    return encode_config_password(password, key, static_cast<int>(QRandomGenerator::global()->bounded(256)));
}

}  // namespace tl::shell
