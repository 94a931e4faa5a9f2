/*
 * Hashes and verifies login passwords. New hashes are Argon2id texts made by libsodium;
 * verifyPassword also accepts the earlier PBKDF2-SHA256 form, computed here from Qt's HMAC, and
 * passwordNeedsRehash tells the caller when to replace a verified text. Stored texts are parsed
 * and their costs checked against the header's maximums before any hashing runs.
 * hashPlainPasswords replaces plain passwords left in user_logon through replacingPassword, with
 * secure delete on.
 */
#include "store/password_hash.h"

#include "platform/database.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include <array>
#include <cstring>
#include <mutex>

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace corvasse::store {

namespace {

constexpr char16_t method[] = u"pbkdf2-sha256";
constexpr char argon2Prefix[] = "$argon2id$";
constexpr int saltBytes = 16;
constexpr int keyBytes = 32;

// call_once runs sodium_init a single time, even with concurrent first callers; a failed init ends
// the program.
void initSodium()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (sodium_init() < 0)
            qFatal("libsodium cannot be initialised");
    });
}

// The costs an Argon2id text asks for ("m=65536,t=4,p=1"); false when it
// does not say them in the form libsodium writes.
bool argon2Costs(const QByteArray &text, unsigned long long *memoryKiB, unsigned long long *passes)
{
    // The leading "$" makes the first part empty, so a well-formed text has exactly six parts.
    const QList<QByteArray> parts = text.split('$');
    // "", "argon2id", "v=19", "m=..,t=..,p=..", salt, hash
    if (parts.size() != 6 || parts[1] != "argon2id" || !parts[2].startsWith("v="))
        return false;
    const QList<QByteArray> costs = parts[3].split(',');
    if (costs.size() != 3 || !costs[0].startsWith("m=") || !costs[1].startsWith("t=") || !costs[2].startsWith("p="))
        return false;
    bool memoryOk = false, passesOk = false, lanesOk = false;
    *memoryKiB = costs[0].mid(2).toULongLong(&memoryOk);
    *passes = costs[1].mid(2).toULongLong(&passesOk);
    const unsigned long long lanes = costs[2].mid(2).toULongLong(&lanesOk);
    // Only one lane is accepted, and each of the three numbers must parse fully.
    return memoryOk && passesOk && lanesOk && lanes == 1;
}

bool verifyArgon2(const QString &password, const QString &stored)
{
    const QByteArray text = stored.toLatin1();
    unsigned long long memoryKiB = 0, passes = 0;
    // A text that could not fit libsodium's string buffer with its terminating zero is refused
    // before parsing.
    if (text.size() >= crypto_pwhash_STRBYTES || !argon2Costs(text, &memoryKiB, &passes))
        return false;
    // Memory in the text is in KiB and the limit is in bytes, so 128 MiB allows m up to 131072;
    // zero passes are refused too.
    if (passes < 1 || passes > maxPasswordHashPasses || memoryKiB > maxPasswordHashMemory / 1024)
        return false;
    initSodium();
    const QByteArray typed = password.toUtf8();
    return crypto_pwhash_str_verify(text.constData(), typed.constData(), quint64(typed.size())) == 0;
}

// PBKDF2 with HMAC-SHA-256 (RFC 8018), from the toolkit's HMAC.
QByteArray deriveKey(const QString &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    QByteArray key;
    for (quint32 block = 1; key.size() < keyBytes; ++block) {
        // The block index is appended big-endian: block 1 is the bytes 00 00 00 01.
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        // reset clears only the data and keeps the password as key, so each round is an HMAC under
        // the same key.
        mac.reset();
        mac.addData(salt);
        mac.addData(index, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        // Each later round hashes the previous U and XORs it into T, so a single iteration leaves
        // T equal to U1.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype b = 0; b < t.size(); ++b)
                t[b] = char(t[b] ^ u[b]);
        }
        key += t;
    }
    return key.left(keyBytes);
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // Every byte is compared without stopping early, so the time depends on the length, not on
    // where the texts differ.
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QByteArray decodeBase64(const QString &text)
{
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Invalid base64 gives an empty array, which verifyPassword rejects as a missing salt or a
    // wrong-length key.
    return decoded ? decoded.decoded : QByteArray();
}

} // namespace

QString hashPassword(const QString &password)
{
    initSodium();
    const QByteArray typed = password.toUtf8();
    char text[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(text, typed.constData(), quint64(typed.size()), passwordHashPasses,
                          size_t(passwordHashMemory)) != 0)
        throw std::bad_alloc(); // the only way it fails: no memory for the hash
    return QString::fromLatin1(text);
}

QString pbkdf2PasswordHash(const QString &password, int iterations)
{
    std::array<quint32, saltBytes / 4> words;
    QRandomGenerator::system()->generate(words.begin(), words.end());
    const QByteArray salt(reinterpret_cast<const char *>(words.data()), saltBytes);
    const QByteArray key = deriveKey(password, salt, iterations);
    // With 40000 iterations the text is "pbkdf2-sha256$40000$", a 24-character salt, "$" and a
    // 44-character key.
    return QString::fromUtf16(method) + u'$' + QString::number(iterations) + u'$' +
           QString::fromLatin1(salt.toBase64()) + u'$' + QString::fromLatin1(key.toBase64());
}

bool isPasswordHash(const QString &stored)
{
    return stored.startsWith(QString::fromUtf16(method) + u'$') || stored.startsWith(QLatin1String(argon2Prefix));
}

bool verifyPassword(const QString &password, const QString &stored)
{
    if (stored.startsWith(QLatin1String(argon2Prefix)))
        return verifyArgon2(password, stored);
    if (!isPasswordHash(stored))
        return false;
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > maxPbkdf2Iterations)
        return false;
    const QByteArray salt = decodeBase64(parts[2]);
    const QByteArray key = decodeBase64(parts[3]);
    if (salt.isEmpty() || key.size() != keyBytes)
        return false;
    return sameBytes(deriveKey(password, salt, iterations), key);
}

bool passwordNeedsRehash(const QString &stored)
{
    // Every PBKDF2 text needs rehashing; an Argon2 text does when its passes or memory differ from
    // today's.
    if (!stored.startsWith(QLatin1String(argon2Prefix)))
        return true;
    initSodium();
    const QByteArray text = stored.toLatin1();
    return crypto_pwhash_str_needs_rehash(text.constData(), passwordHashPasses, size_t(passwordHashMemory)) != 0;
}

bool plainPasswordMatches(const QString &password, const QString &stored)
{
    // Digesting both sides gives 32 bytes each, so sameBytes always compares equal lengths.
    return sameBytes(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256),
                     QCryptographicHash::hash(stored.toUtf8(), QCryptographicHash::Sha256));
}

void replacingPassword(const platform::Database &db, const std::function<void()> &work)
{
    // The setting is read first and restored on both the normal and the exception path.
    const QVariant before = db.scalar(u"pragma secure_delete"_s);
    db.exec(u"pragma secure_delete=1"_s);
    try {
        work();
    } catch (...) {
        db.exec(u"pragma secure_delete="_s + QString::number(before.toInt()));
        throw;
    }
    db.exec(u"pragma secure_delete="_s + QString::number(before.toInt()));
}

int hashPlainPasswords(const platform::Database &db)
{
    const auto plainRows = [&db] {
        QList<std::pair<qint64, QString>> rows;
        for (const QVariantList &row : db.query(u"select rowid, user_pass from user_logon"_s).rows()) {
            // A row without a password accepts nothing and stays so.
            if (!row[1].isNull() && !isPasswordHash(row[1].toString()))
                rows.append({row[0].toLongLong(), row[1].toString()});
        }
        return rows;
    };
    // This first read, outside any transaction, only decides whether to write; the rows are read
    // again inside the transaction, and those are the ones rewritten.
    if (plainRows().isEmpty())
        return 0; // the usual case: nothing written
    int replaced = 0;
    replacingPassword(db, [&] {
        db.transaction([&] {
            for (const auto &[rowid, plain] : plainRows()) {
                db.exec(u"update user_logon set user_pass=? where rowid=?"_s, {hashPassword(plain), rowid});
                ++replaced;
            }
        });
    });
    // The old texts leave the bank file now, not at some later checkpoint.
    db.exec(u"pragma wal_checkpoint(truncate)"_s);
    return replaced;
}

} // namespace corvasse::store
