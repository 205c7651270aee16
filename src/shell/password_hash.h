#pragma once
#include <QString>

namespace tl::shell {

// Operators' passwords are kept as a salted, stretched hash:
// "pbkdf2-sha256$<iterations>$<salt hex>$<key hex>". The sign-in compares against it;
// the operator windows store what hash_password gives.
QString hash_password(const QString& password);
// True when `stored` is a hash made from `password`; false for anything else,
// including an empty or malformed stored text.
bool password_matches(const QString& password, const QString& stored);

}  // namespace tl::shell
