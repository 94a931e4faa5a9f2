#include "users/login.h"

#include "platform/database.h"
#include "platform/profile.h"
#include "store/password_hash.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace corvasse::users {

using store::hashPassword;
using store::isPasswordHash;
using store::plainPasswordMatches;
using store::replacingPassword;
using store::verifyPassword;

namespace {

// The rows of user_logon that accept the typed entries.
struct LoginMatches
{
    int count = 0;
    // The rowid of the one match when its text is to be replaced: a plain
    // password, or a hash of an earlier form or cost.
    std::optional<qint64> plainRow;
};

LoginMatches findMatches(const platform::Database &db, const QString &name, const QString &password)
{
    LoginMatches found;
    const platform::RowSet rows =
        db.query(u"select rowid,user_pass from user_logon where user_name=?"_s, {name});
    for (const QVariantList &row : rows.rows()) {
        if (row[1].isNull())
            continue; // a row without a password accepts nothing, as before
        const QString stored = row[1].toString();
        if (isPasswordHash(stored)) {
            if (verifyPassword(password, stored)) {
                ++found.count;
                if (store::passwordNeedsRehash(stored))
                    found.plainRow = row[0].toLongLong();
            }
        } else if (plainPasswordMatches(password, stored)) {
            ++found.count;
            found.plainRow = row[0].toLongLong();
        }
    }
    if (found.count != 1)
        found.plainRow.reset();
    return found;
}

} // namespace

bool checkLogin(const platform::Database &db, const QString &name, const QString &password)
{
    LoginMatches found = findMatches(db, name, password);
    if (found.plainRow) {
        // Check again inside the transaction that replaces the plain password,
        // so the row rewritten is the row that let the learner in.
        replacingPassword(db, [&] {
            db.transaction([&] {
                found = findMatches(db, name, password);
                if (found.plainRow)
                    db.exec(u"update user_logon set user_pass=? where rowid=?"_s,
                            {hashPassword(password), *found.plainRow});
            });
        });
    }
    return found.count == 1;
}

StoredLogin firstLogin(const platform::Database &db)
{
    const platform::RowSet rows =
        db.query(u"select top 1 user_name,user_pass from user_logon order by rowid"_s);
    if (rows.isEmpty())
        return {};
    return {rows.text(0), !rows.field(1).isNull()};
}

bool loginSwitchShownOn(const QString &userLogonSetting)
{
    return userLogonSetting != u"F"_s;
}

void applyLoginSettings(const platform::Database &db, const QString &iniPath, bool enabled,
                        const QString &name, const std::optional<QString> &newPassword)
{
    replacingPassword(db, [&] {
        db.transaction([&] {
            if (enabled) {
                const platform::RowSet first =
                    db.query(u"select top 1 rowid,user_pass from user_logon order by rowid"_s);
                if (first.isEmpty()) {
                    db.exec(u"insert into user_logon (user_name, user_pass) values (?, ?)"_s,
                            {name, hashPassword(newPassword.value_or(QString()))});
                } else {
                    QVariant pass = first.field(1);
                    if (pass.isNull())
                        pass = QVariant(); // kept as NULL, not as an empty text
                    if (newPassword)
                        pass = hashPassword(*newPassword);
                    else if (!pass.isNull() && !isPasswordHash(pass.toString()))
                        pass = hashPassword(pass.toString()); // a plain one of an older bank
                    db.exec(u"update user_logon set user_name=?, user_pass=? where rowid=?"_s,
                            {name, pass, first.field(0)});
                }
            }
            // Written whole or not at all; a failure rolls the row back.
            platform::ProfileFile::write(iniPath, u"config"_s, u"user_logon"_s,
                                         enabled ? u"T"_s : u"F"_s);
        });
    });
}

QString storedLoginSetting(const QString &iniPath, const QString &fallback)
{
    return platform::ProfileFile::load(iniPath).read(u"config"_s, u"user_logon"_s, fallback);
}

} // namespace corvasse::users
