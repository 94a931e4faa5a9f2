#pragma once

#include <QString>

namespace corvasse::users {

// Passwords are kept as a salted slow hash in one text that names its method,
// iteration count and salt, so that a stronger setting can be introduced later
// while the texts already stored still verify:
//
//     pbkdf2-sha256$<iterations>$<salt, base64>$<derived key, base64>

// Iterations for new hashes: about 60 ms on an ordinary desktop, slow enough
// to make guessing from a copied bank file expensive.
inline constexpr int passwordHashIterations = 40000;

// A new hash of password with a fresh random 16-byte salt.
QString hashPassword(const QString &password, int iterations = passwordHashIterations);

// Whether stored is a hash text (as opposed to a plain password kept by an
// older version of the program).
bool isPasswordHash(const QString &stored);

// Whether password is the one hashed into stored. A malformed hash text
// verifies nothing. The comparison takes the same time wherever the texts
// differ.
bool verifyPassword(const QString &password, const QString &stored);

// Whether a typed password equals a plain stored one, compared in constant
// time (the texts are digested first, so their lengths do not show either).
bool plainPasswordMatches(const QString &password, const QString &stored);

} // namespace corvasse::users
