#pragma once

#include "content/pages.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::content {

struct Course
{
    QString id;
    QString name;
};

// Every course of ma_id, in table order (the order of the practice panel's
// course list).
QList<Course> allCourses(const platform::Database &db);

// One of a course's two package downloads (m_speaker, m_down): a button
// enabled with its hint and address, or disabled when the course has none.
struct Package
{
    bool enabled = false;
    QString address;
    QString hint;
};

// A lesson of ks_net, known by its row id so that two lessons of the same
// name in chapters of the same name stay apart.
struct CourseItem
{
    qint64 id = 0;
    QString name;
};

struct CourseChapter
{
    QString id;
    QString name;
    QList<CourseItem> items;
};

// What loading a course shows: its practice chapters with their lessons, in
// the order the bank returns them, and its two package buttons.
struct CourseOutline
{
    QList<CourseChapter> chapters;
    Package audio;
    Package notes;
};

CourseOutline loadCourse(const platform::Database &db, const Course &course);

// What opening a lesson does: play its media (or hide the player) and show
// its lecture page (its own, or data/ks_jy.htm).
struct LessonPlan
{
    std::optional<QUrl> media;
    QUrl page;
};

// The plan for the lesson with this row id; nothing when the row is gone.
std::optional<LessonPlan> lessonPlan(const platform::Database &db, const QString &programFolder,
                                     qint64 itemId);

// A media address of ks_net: "0" for none; an address with a scheme
// (http:, file:, ...) is used as it stands; anything else names a file under
// the program's data/ folder.
std::optional<QUrl> mediaUrl(const QString &programFolder, const QString &speaker);

// The demo videos of the operation demo: data/mpg/<stem>.* (any format the
// player reads), or nothing when no such file is there.
std::optional<QUrl> demoVideo(const QString &programFolder, const QString &stem);

inline constexpr char16_t defaultLecturePage[] = u"ks_jy.htm";
inline constexpr char16_t offlineCoursesText[] = u"当前未联网,请先确定可以联网后再重新偿试.....";
inline constexpr char16_t offlineCoursesCaption[] = u"网络连接问题";
inline constexpr char16_t noCoursesText[] = u"当前课程记录为零,无法进行讲义开列,即将退出....";
inline constexpr char16_t unplayableText[] = u"当前格式无法播放...";
inline constexpr char16_t unplayableCaption[] = u"媒体格式错误";

} // namespace corvasse::content
