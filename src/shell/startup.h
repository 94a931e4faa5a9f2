#pragma once

#include "platform/database.h"
#include "shell/app_context.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvasse::shell {

// The screen-size step: a screen narrower than 1024 or lower than 768 is
// switched to 1024x768 (recorded in the state so that exit restores it).
// The platform may refuse; the screen is then left alone.
void adjustScreen(AppContext &ctx);
// Switches the screen back when start-up changed it.
void restoreScreen(AppContext &ctx);

// Opens the bank of the program folder into ctx.db; false when it cannot,
// with the user's message of the failure in *failure when asked for (one of
// platform::DbError's texts; empty for a file that is not a bank of ours).
bool openBank(AppContext &ctx, QString *failure = nullptr);

// What opening a bank learns first, only reading it on a connection of its
// own: what keeps the file from being a bank of ours (nothing when it is
// one), or why it could not be read.
struct BankCheck
{
    QStringList mismatches;
    std::optional<platform::DbError> error;
};
// The check of the bank at path; safe off the main thread.
BankCheck checkBank(const QString &path);
// Starts the check of the bank at path on another thread, for the next
// openBank of that path to take, so that the start goes on meanwhile.
void checkBankAhead(const QString &path);

// A bank another program holds locked at start-up: it is neither replaced by
// a backup nor called broken; the learner is asked to close the other program.
inline constexpr char16_t bankBusyAtStartText[] =
    u"题库正被其他程序使用,本程序无法打开它。\n请关闭正在使用题库的程序后再启动本程序。";

// A bank that cannot be opened at start-up: the question that offers the
// newest good backup in its place.
QString restoreAtStartQuestion(const QDateTime &backupTime, int pages);

// What the status bar shows and whether the timers start, by the online test.
struct NetworkStart
{
    bool online = false;
    QString networkText;          // first status panel
    QString updateText;           // third status panel
    std::optional<QString> page;  // welcome page to show, when there is one
    bool startTimers = false;
};
NetworkStart networkStart(bool online, const Settings &settings);

inline constexpr char16_t offlineText[] = u"未联网,网络功能暂不可用";

// A welcome label from a soft_text row.
struct WelcomeLabel
{
    QString name; // "sla" + n
    QString text;
    int left = 0;
    int top = 0;
};
QList<WelcomeLabel> welcomeLabels(const platform::Database &db);

// Only the exact text "T" asks for a login.
bool loginRequired(const Settings &settings);

} // namespace corvasse::shell
