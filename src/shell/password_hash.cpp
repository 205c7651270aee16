#include "shell/password_hash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRegularExpression>
#include <QStringList>

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace tl::shell {

namespace {

// New hashes: 19 MiB and two passes, the lightest of the usual argon2id settings; a
// sign-in spends a few tens of milliseconds on it.
constexpr unsigned long long kPasses = 2;
constexpr size_t kMemoryBytes = 19456 * 1024;
// The most a stored hash may ask for. A text of absurd cost (planted or damaged) would
// hold the sign-in for minutes, or exhaust memory, before saying no.
constexpr unsigned long long kMaxPasses = 4;
constexpr unsigned long long kMaxMemoryKiB = 64 * 1024;

// The earlier scheme, matched but never written; its hashes were made with 20000 iterations.
const QString kPbkdf2Scheme = QStringLiteral("pbkdf2-sha256");
constexpr int kMaxPbkdf2Iterations = 100000;
constexpr int kPbkdf2KeyBytes = 32;

using Argon2Text = std::array<char, crypto_pwhash_argon2id_STRBYTES>;

void init_sodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("the password hashing library cannot start");
}

// The stored text as the library reads it: NUL-terminated in a buffer of its size.
bool to_argon2_text(const QString& stored, Argon2Text& text) {
    const QByteArray bytes = stored.toLatin1();
    if (bytes.size() >= static_cast<qsizetype>(text.size())) return false;
    text.fill('\0');
    std::copy(bytes.begin(), bytes.end(), text.begin());
    return true;
}

bool argon2_cost_acceptable(const QString& stored) {
    static const QRegularExpression cost(
        QStringLiteral(R"(^\$argon2id\$v=19\$m=(\d{1,10}),t=(\d{1,10}),p=\d{1,10}\$)"));
    const QRegularExpressionMatch m = cost.match(stored);
    return m.hasMatch() && m.captured(1).toULongLong() <= kMaxMemoryKiB && m.captured(2).toULongLong() <= kMaxPasses;
}

bool argon2_matches(const QString& password, const QString& stored) {
    Argon2Text text;
    if (!argon2_cost_acceptable(stored) || !to_argon2_text(stored, text)) return false;
    init_sodium();
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_argon2id_str_verify(text.data(), pw.constData(), static_cast<unsigned long long>(pw.size())) ==
           0;
}

// Compares in time that does not depend on where the texts first differ.
bool same_bytes(const QByteArray& a, const QByteArray& b) {
    return a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

bool pbkdf2_matches(const QString& password, const QString& stored) {
    const QStringList parts = stored.split('$');
    if (parts.size() != 4 || parts[0] != kPbkdf2Scheme) return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxPbkdf2Iterations) return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromHex(parts[3].toLatin1());
    if (salt.isEmpty() || key.size() != kPbkdf2KeyBytes) return false;
    init_sodium();
    return same_bytes(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                                         iterations, kPbkdf2KeyBytes),
                      key);
}

}  // namespace

QString hash_password(const QString& password) {
    init_sodium();
    const QByteArray pw = password.toUtf8();
    Argon2Text text;
    if (crypto_pwhash_argon2id_str(text.data(), pw.constData(), static_cast<unsigned long long>(pw.size()), kPasses,
                                   kMemoryBytes) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return QString::fromLatin1(text.data());
}

bool password_matches(const QString& password, const QString& stored) {
    if (stored.startsWith(QStringLiteral(crypto_pwhash_argon2id_STRPREFIX))) return argon2_matches(password, stored);
    return pbkdf2_matches(password, stored);
}

bool password_hash_outdated(const QString& stored) {
    Argon2Text text;
    if (!to_argon2_text(stored, text)) return true;
    init_sodium();
    return crypto_pwhash_argon2id_str_needs_rehash(text.data(), kPasses, kMemoryBytes) != 0;
}

}  // namespace tl::shell
