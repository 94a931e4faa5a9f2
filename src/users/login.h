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

// Applies the login settings: when enabled, the name and password go into the
// first row of user_logon (a row is added when there is none); then main.ini
// gets user_logon "T" or "F". The row is written first so that a login is
// never switched on without it. Throws DbError or ProfileError on failure.
void applyLoginSettings(const platform::Database &db, const QString &iniPath, bool enabled,
                        const QString &name, const QString &password);

inline constexpr char16_t loginFailedText[] =
    u"错误用户名或是密码,请重新输入...\r\n\n如果您是本机使用用户,请勿操作,以免影响该机学习计划";

} // namespace corvasse::users
