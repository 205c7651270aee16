/*
 * Checks how passwords are hashed, matched and judged outdated. New hashes are argon2id at one
 * fixed cost; pbkdf2 hashes and argon2id hashes of other costs still match but are reported as
 * outdated. Two helpers make such foreign hashes, so that password_matches is tried on texts
 * hash_password would not write. The last test keeps the cost named inside a stored text within
 * caps, with time as the measure.
 */
#include "shell/password_hash.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPasswordDigestor>

#include <sodium.h>

using namespace tl::shell;

namespace {

// What the seed rows held for the system operator's empty password before argon2id.
const QString kSeedAdmin = "pbkdf2-sha256$20000$93e6e88678073f7e1a740042027ded02$"
                           "bb3f7291b04c0bc37c53f5fcd139f5bcb69e06cf02387626c8a28e71ff3a6606";

// A hash of the earlier scheme, as it was written.
QString pbkdf2_hash(const QString& password, int iterations) {
    // A fixed salt makes the hash the same on every run.
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray key =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, 32);
    // Four fields parted by dollar signs: scheme, iterations, salt and key in hex. The 32-byte key
    // takes 64 digits.
    return QString("pbkdf2-sha256$%1$%2$%3").arg(iterations).arg(salt.toHex()).arg(key.toHex());
}

// An argon2id hash of the given cost, as another writer might have made it.
QString argon2_hash(const QString& password, unsigned long long passes, size_t memoryKiB) {
    char out[crypto_pwhash_argon2id_STRBYTES];
    const QByteArray pw = password.toUtf8();
    // sodium_init gives 1 when the library is already set up, so only a negative result is a
    // failure. libsodium wants the memory in bytes, hence the factor 1024.
    if (sodium_init() < 0 || crypto_pwhash_argon2id_str(out, pw.constData(), pw.size(), passes, memoryKiB * 1024) != 0)
        return {};
    return QString::fromLatin1(out);
}

}  // namespace

TEST(PasswordHash, MatchesOnlyItsOwnPassword) {
    const QString stored = hash_password("秘密 pass");
    // Memory is counted in KiB: 19456 is 19 MiB, with two passes and one lane.
    EXPECT_TRUE(stored.startsWith("$argon2id$v=19$m=19456,t=2,p=1$")) << stored.toStdString();
    EXPECT_FALSE(stored.contains("秘密"));
    EXPECT_NE(stored, hash_password("秘密 pass")) << "each hash has its own salt";
    EXPECT_TRUE(password_matches("秘密 pass", stored));
    EXPECT_TRUE(password_matches("", hash_password("")));
    EXPECT_FALSE(password_hash_outdated(stored));
    for (const QString& wrong : {QString("秘密 Pass"), QString("秘密 pass "), QString()})
        EXPECT_FALSE(password_matches(wrong, stored));
    // Among these are a count that is no number, an empty salt and key, a hash cut by two
    // characters, one relabelled as another variant, and one far too long. An empty key must not
    // pass as equal to a derived key of no length.
    for (const QString& malformed : {QString(), QString("秘密 pass"), QString("pbkdf2-sha256$x$00$00"),
                                     QString("pbkdf2-sha256$1$$"), stored.left(stored.size() - 2),
                                     QString(stored).replace("argon2id", "argon2i"), stored + QString(200, 'A')})
        EXPECT_FALSE(password_matches("秘密 pass", malformed)) << malformed.toStdString();
}

TEST(PasswordHash, EarlierSchemeAndOtherCostsStillMatchAndAreOutdated) {
    const struct {
        const char* name;
        QString stored;
        QString password;
    } cases[] = {
        {"seed admin", kSeedAdmin, ""},
        {"pbkdf2", pbkdf2_hash("密码pw", 20000), "密码pw"},
        {"pbkdf2 at its cap", pbkdf2_hash("pw", 100000), "pw"},
        {"argon2id at its cap", argon2_hash("pw", 4, 64 * 1024), "pw"},
        {"argon2id lighter", argon2_hash("pw", 1, 8 * 1024), "pw"},
    };
    // Matching and being outdated are separate answers: an old hash still lets its owner in. The
    // caps themselves are allowed, 100000 iterations or 4 passes over 64 MiB, and even a hash
    // costlier than the present one counts as outdated.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(password_matches(c.password, c.stored));
        EXPECT_FALSE(password_matches(c.password + "x", c.stored));
        EXPECT_TRUE(password_hash_outdated(c.stored));
    }
    EXPECT_TRUE(password_hash_outdated("garbage"));
    EXPECT_TRUE(password_hash_outdated(""));
}

// A stored text that asks for more than a sign-in may spend is refused before any work:
// otherwise it would hold the sign-in for minutes or exhaust memory.
TEST(PasswordHash, AbsurdCostsAreRefusedAtOnce) {
    const QString fresh = hash_password("pw");
    const QString cost = "m=19456,t=2,p=1";
    // Without this text the replacements below would change nothing, and the unedited hash would
    // match.
    ASSERT_TRUE(fresh.contains(cost));
    // The first and third lie just past the caps of 65536 KiB and 4 passes, and 100001 just past
    // the iteration cap. The 20-digit memory value does not fit in 64 bits. The pbkdf2 texts are
    // computed with one iteration and relabelled, so building them costs little.
    const QString refused[] = {
        QString(fresh).replace(cost, "m=65537,t=2,p=1"),
        QString(fresh).replace(cost, "m=4194304,t=2,p=1"),
        QString(fresh).replace(cost, "m=19456,t=5,p=1"),
        QString(fresh).replace(cost, "m=19456,t=4294967295,p=1"),
        QString(fresh).replace(cost, "m=99999999999999999999,t=2,p=1"),
        pbkdf2_hash("pw", 1).replace("$1$", "$100001$"),
        pbkdf2_hash("pw", 1).replace("$1$", "$2000000000$"),
    };
    QElapsedTimer clock;
    // Started after the hashes are built, so only the refusals are timed: seven of them within 100
    // ms.
    clock.start();
    for (const QString& stored : refused) EXPECT_FALSE(password_matches("pw", stored)) << stored.toStdString();
    EXPECT_LT(clock.elapsed(), 100);
}
