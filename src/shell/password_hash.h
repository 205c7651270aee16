#pragma once
#include <QString>

namespace tl::shell {

// Operators' passwords are kept as a salted, memory-hard hash: argon2id in its standard
// text form "$argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>". Hashes of the
// earlier form "pbkdf2-sha256$<iterations>$<salt hex>$<key hex>" still match, and are
// outdated. The sign-in compares against the stored text; the operator windows store what
// hash_password gives.
QString hash_password(const QString& password);
// True when `stored` is a hash made from `password`; false for anything else, including
// an empty or malformed stored text and a hash whose cost is beyond what a sign-in may
// spend (which would freeze the sign-in rather than protect anything).
bool password_matches(const QString& password, const QString& stored);
// True when `stored` is not what hash_password would make now (another scheme or cost):
// after a successful match the caller may store a fresh hash in its place.
bool password_hash_outdated(const QString& stored);

}  // namespace tl::shell
