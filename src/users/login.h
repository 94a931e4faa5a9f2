#pragma once

#include <QString>

#include <optional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::users {

// A login passes when exactly one row of user_logon has the typed name and a
// password the typed one verifies against. Passwords are stored as hashes
// (store/password_hash.h); a row of an older bank that still holds a plain
// password passes when the typed text equals it, and a row whose hash is of
// an earlier form or cost passes too: either is then rewritten as a new hash
// in the same transaction as the check.
bool checkLogin(const platform::Database &db, const QString &name, const QString &password);

// The first row of user_logon: its name, and whether it holds a password
// (the password itself is never shown again). Empty when there is no row.
struct StoredLogin
{
    QString name;
    bool hasPassword = false;
};
StoredLogin firstLogin(const platform::Database &db);

// Whether the login settings show the switch ticked: anything but "F".
bool loginSwitchShownOn(const QString &userLogonSetting);

// The user_logon setting as main.ini holds it now (it may have changed since
// the start); fallback when the file cannot be read or has no such key.
QString storedLoginSetting(const QString &iniPath, const QString &fallback);

// Applies the login settings as one unit: when enabled, the name and the hash
// of newPassword go into the first row of user_logon (a row is added when
// there is none), and main.ini gets user_logon "T" or "F". Without
// newPassword the stored password is kept (a plain one of an older bank is
// hashed; a new row gets the hash of the empty password). Both happen or
// neither: the row is committed only once main.ini is written. Throws DbError
// or ProfileError.
void applyLoginSettings(const platform::Database &db, const QString &iniPath, bool enabled,
                        const QString &name, const std::optional<QString> &newPassword);

inline constexpr char16_t loginFailedText[] =
    u"错误用户名或是密码,请重新输入...\r\n\n如果您是本机使用用户,请勿操作,以免影响该机学习计划";

} // namespace corvasse::users
