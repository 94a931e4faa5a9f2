/*
 * Makes and checks password texts of the form method$iterations$salt$key. hashPassword draws a
 * 16-byte salt from the system generator, derives a 32-byte key with deriveKey and joins the four
 * parts. verifyPassword splits a stored text, checks the iteration bound and the decoded salt and
 * key, derives again and compares with sameBytes; plainPasswordMatches compares SHA-256 digests of
 * both texts with that same function.
 */
#include "users/password_hash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace corvasse::users {

namespace {

constexpr char16_t method[] = u"pbkdf2-sha256";
constexpr int saltBytes = 16;
constexpr int keyBytes = 32;
// Bounds on what a stored text may ask for: a damaged or hostile bank must
// not make a login run for minutes.
constexpr int maxIterations = 10'000'000;

// PBKDF2 with HMAC-SHA-256 (RFC 8018), from the toolkit's HMAC.
QByteArray deriveKey(const QString &password, const QByteArray &salt, int iterations)
{
    // The UTF-8 password is the HMAC key of every round; reset() clears the data but keeps the
    // key.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    QByteArray key;
    // Each block yields 32 bytes, the size of a SHA-256 result, so with keyBytes 32 the loop runs
    // once. The block number goes in big-endian.
    for (quint32 block = 1; key.size() < keyBytes; ++block) {
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(index, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        // With iterations 1 the block is the first MAC alone; each further round MACs the previous
        // result and XORs it into t.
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
    // Every byte is visited and the differences ORed, with no early exit; only a size mismatch
    // returns at once.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QByteArray decodeBase64(const QString &text)
{
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? decoded.decoded : QByteArray();
}

} // namespace

QString hashPassword(const QString &password, int iterations)
{
    std::array<quint32, saltBytes / 4> words;
    // Four 32-bit words fill the 16 salt bytes.
    QRandomGenerator::system()->generate(words.begin(), words.end());
    const QByteArray salt(reinterpret_cast<const char *>(words.data()), saltBytes);
    const QByteArray key = deriveKey(password, salt, iterations);
    return QString::fromUtf16(method) + u'$' + QString::number(iterations) + u'$' +
           QString::fromLatin1(salt.toBase64()) + u'$' + QString::fromLatin1(key.toBase64());
}

bool isPasswordHash(const QString &stored)
{
    // Checks the prefix only; verifyPassword rejects a malformed rest.
    return stored.startsWith(QString::fromUtf16(method) + u'$');
}

bool verifyPassword(const QString &password, const QString &stored)
{
    if (!isPasswordHash(stored))
        return false;
    const QStringList parts = stored.split(u'$');
    // Any other count of $-separated fields verifies nothing.
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > maxIterations)
        return false;
    const QByteArray salt = decodeBase64(parts[2]);
    const QByteArray key = decodeBase64(parts[3]);
    // An empty salt or a key of any length but 32 bytes verifies nothing.
    if (salt.isEmpty() || key.size() != keyBytes)
        return false;
    return sameBytes(deriveKey(password, salt, iterations), key);
}

bool plainPasswordMatches(const QString &password, const QString &stored)
{
    return sameBytes(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256),
                     QCryptographicHash::hash(stored.toUtf8(), QCryptographicHash::Sha256));
}

} // namespace corvasse::users
