#pragma once

#include "shell/settings.h"
#include "store/locations.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace corvasse::platform {
class Clock;
class Database;
class Display;
class HttpClient;
class Launcher;
class MessageBoxes;
class OnlineTest;
} // namespace corvasse::platform

namespace corvasse::shell {

// The main window's shared state, read and written by the subsystems.
struct SharedState
{
    QString app_title = QStringLiteral("Corvasse");
    QString single_score_text = QStringLiteral("0.5分");
    QString multi_score_text = QStringLiteral("1分");
    QString judge_score_text = QStringLiteral("0.5分");
    QString current_page_id;
    QString page_title;
    QString course_mode;
    QStringList course_ids;
    QString current_chapter_id;
    QString last_sql;
    QList<int> shuffle_order;
    int full_score = 0;
    bool resolution_changed = false;
    int saved_screen_width = 0;
    int saved_screen_height = 0;
};

// The outside world as the windows reach it; tests hand in fakes.
struct Services
{
    platform::MessageBoxes *messages = nullptr;
    platform::Clock *clock = nullptr;
    platform::OnlineTest *online = nullptr;
    platform::Display *display = nullptr;
    store::Locations files; // where the shipped files and the learner's files live
    platform::Launcher *launcher = nullptr; // opens addresses, starts the updater
    platform::HttpClient *http = nullptr;   // the one HTTP client, with its transfer progress
};

// Everything the subsystems share with the main window: settings, state, the
// one bank connection (empty until the bank is opened) and the services.
struct AppContext
{
    AppContext();
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    Services services;
    Settings settings;
    QString connection_string;
    SharedState state;
    std::unique_ptr<platform::Database> db;

    // The learner's main.ini.
    QString iniPath() const;
};

} // namespace corvasse::shell
