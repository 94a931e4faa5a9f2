#pragma once

#include <QString>

namespace corvasse::platform {
class Database;
}

namespace corvasse::users {

// A login passes when exactly one row of user_logon holds both texts as typed.
bool checkLogin(const platform::Database &db, const QString &name, const QString &password);

// The first row of user_logon, or empty texts when there is none.
struct StoredLogin
{
    QString name;
    QString password;
};
StoredLogin firstLogin(const platform::Database &db);

// Whether the login settings show the switch ticked: anything but "F".
bool loginSwitchShownOn(const QString &userLogonSetting);

// The user_logon setting as main.ini holds it now (it may have changed since
// the start); fallback when the file cannot be read or has no such key.
QString storedLoginSetting(const QString &iniPath, const QString &fallback);

// Applies the login settings as one unit: when enabled, the name and password
// go into the first row of user_logon (a row is added when there is none),
// and main.ini gets user_logon "T" or "F". Both happen or neither: the row is
// committed only once main.ini is written. Throws DbError or ProfileError.
void applyLoginSettings(const platform::Database &db, const QString &iniPath, bool enabled,
                        const QString &name, const QString &password);

inline constexpr char16_t loginFailedText[] =
    u"错误用户名或是密码,请重新输入...\r\n\n如果您是本机使用用户,请勿操作,以免影响该机学习计划";

} // namespace corvasse::users
