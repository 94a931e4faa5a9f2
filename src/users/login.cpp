#include "users/login.h"

#include "platform/database.h"
#include "platform/profile.h"

using namespace Qt::StringLiterals;

namespace corvasse::users {

bool checkLogin(const platform::Database &db, const QString &name, const QString &password)
{
    return db.scalar(u"select count(*) from user_logon where user_name=? and user_pass=?"_s,
                     {name, password})
               .toInt() == 1;
}

StoredLogin firstLogin(const platform::Database &db)
{
    const platform::RowSet rows =
        db.query(u"select top 1 user_name,user_pass from user_logon order by rowid"_s);
    if (rows.isEmpty())
        return {};
    return {rows.text(0), rows.text(1)};
}

bool loginSwitchShownOn(const QString &userLogonSetting)
{
    return userLogonSetting != u"F"_s;
}

void applyLoginSettings(const platform::Database &db, const QString &iniPath, bool enabled,
                        const QString &name, const QString &password)
{
    db.transaction([&] {
        if (enabled) {
            const int changed = db.exec(u"update user_logon set user_name=?, user_pass=?"
                                        " where rowid=(select min(rowid) from user_logon)"_s,
                                        {name, password});
            if (changed == 0)
                db.exec(u"insert into user_logon (user_name, user_pass) values (?, ?)"_s,
                        {name, password});
        }
        // Written whole or not at all; a failure rolls the row back.
        platform::ProfileFile::write(iniPath, u"config"_s, u"user_logon"_s,
                                     enabled ? u"T"_s : u"F"_s);
    });
}

QString storedLoginSetting(const QString &iniPath, const QString &fallback)
{
    return platform::ProfileFile::load(iniPath).read(u"config"_s, u"user_logon"_s, fallback);
}

} // namespace corvasse::users
