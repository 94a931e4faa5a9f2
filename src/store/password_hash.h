#pragma once

#include <QString>

#include <functional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// Passwords are kept as a salted slow hash in one text that names its method
// and costs, so that stronger settings can come later while the texts
// already stored still verify. New texts are Argon2id (libsodium's
// crypto_pwhash_str):
//
//     $argon2id$v=19$m=<memory, KiB>,t=<passes>,p=1$<salt>$<hash>
//
// Texts of earlier versions still verify, and are replaced after a login:
//
//     pbkdf2-sha256$<iterations>$<salt, base64>$<derived key, base64>

// The costs of new hashes: about a tenth of a second on an ordinary desktop,
// slow enough to make guessing from a copied bank file expensive.
inline constexpr unsigned long long passwordHashPasses = 4;
inline constexpr unsigned long long passwordHashMemory = 64ULL << 20; // bytes

// What a stored text may ask for at most; a text asking more verifies
// nothing, so a damaged or hostile bank cannot make a login take seconds.
inline constexpr unsigned long long maxPasswordHashPasses = 10;
inline constexpr unsigned long long maxPasswordHashMemory = 128ULL << 20;
inline constexpr int maxPbkdf2Iterations = 200'000;

// A new Argon2id hash of password with a fresh random salt.
QString hashPassword(const QString &password);
// A text of the earlier form (for tests and the benchmark of the old cost).
QString pbkdf2PasswordHash(const QString &password, int iterations);
inline constexpr int pbkdf2Iterations = 40000; // what earlier versions used

// Whether stored is a hash text of either form (as opposed to a plain
// password kept by an older version of the program).
bool isPasswordHash(const QString &stored);

// Whether password is the one hashed into stored. A malformed hash text, or
// one that asks for more than the maximum costs, verifies nothing. The
// comparison takes the same time wherever the texts differ.
bool verifyPassword(const QString &password, const QString &stored);

// Whether a verified text should be replaced by a new hash: an earlier form,
// or costs other than today's.
bool passwordNeedsRehash(const QString &stored);

// Whether a typed password equals a plain stored one, compared in constant
// time (the texts are digested first, so their lengths do not show either).
bool plainPasswordMatches(const QString &password, const QString &stored);

// Runs work (which replaces a password) with SQLite's secure delete on, so
// that the space the old text leaves is overwritten rather than kept in the
// file; the connection's setting is restored after.
void replacingPassword(const platform::Database &db, const std::function<void()> &work);

// Replaces every plain password of user_logon by its hash, in one
// transaction with secure delete; the number of rows replaced. Done when a
// bank is opened, before anything copies it.
int hashPlainPasswords(const platform::Database &db);

} // namespace corvasse::store
