#pragma once

#include <QList>
#include <QString>

#include "store/bank.h"

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

struct Course
{
    QString id;
    QString name;
};
// Every course, in table order.
QList<Course> loadCourses(const platform::Database &db);

struct Chapter
{
    QString id;
    QString name;
};
// The rows of cap_id of a course of one kind (kind::chapter, the practice
// chapters, or kind::paper, the exam papers), in table order.
QList<Chapter> loadChapters(const platform::Database &db, const QString &courseId,
                            const QString &kind);

// A chapter or paper button's caption: the trimmed name cut after its 28th GBK byte
// (after the 29th when a double-byte character starts at byte 28), padded
// with blanks to exactly 32 bytes.
QString chapterCaption(const QString &name);

// The name of a chapter or paper of the kind and its questions counted by type.
struct ChapterCounts
{
    QString name;
    int total = 0;
    int single = 0;
    int multiple = 0;
    int judge = 0;
};
ChapterCounts countChapter(const platform::Database &db, const QString &chapterId,
                           const QString &kind);

// "题,每题" + the type's score text, or "题" for an empty chapter.
QString countSuffix(int total, const QString &scoreText);

} // namespace corvasse::store
