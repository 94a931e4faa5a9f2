/*
 * Reads courses, their chapters and their lessons from the bank, and turns stored text into
 * addresses for the course panel. allCourses and loadCourse query ma_id, cap_id and ks_net;
 * lessonPlan reads one ks_net row and uses mediaUrl and the page helpers to choose a lesson's
 * media and page. A stored "0" or a blank value means none throughout. demoVideo looks on disk,
 * not in the bank.
 */
#include "content/courses.h"

#include "content/pages.h"

#include "platform/database.h"
#include "store/bank_update.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace corvasse::content {

namespace {

// "0" or blank gives a default, disabled package; any other value is kept as stored, untrimmed,
// with the hint.
Package package(const QString &value, const QString &hint)
{
    if (value == u"0"_s || value.trimmed().isEmpty())
        return {};
    return {true, value, hint};
}

} // namespace

QList<Course> allCourses(const platform::Database &db)
{
    QList<Course> courses;
    // A course an update retired keeps only the history of its questions.
    const platform::RowSet rows =
        db.query(u"select * from ma_id where 1=1"_s + store::drawableCourse(u"m_id"_s) + u" order by rowid"_s);
    // Relies on ma_id's first two columns being the id and the name.
    for (const QVariantList &row : rows.rows())
        courses.append({row.value(0).toString(), row.value(1).toString()});
    return courses;
}

CourseOutline loadCourse(const platform::Database &db, const Course &course)
{
    CourseOutline outline;
    // Only chapters with m_type '1' of this course, in cap_id order; the package columns come back
    // with each chapter row.
    const platform::RowSet chapters =
        db.query(u"select c_id,c_name,m_speaker,m_down from cap_id a,ma_id b"
                 "  where a.m_id=b.m_id and m_type='1' and b.m_id=? order by a.rowid"_s,
                 {course.id});
    // Without a practice chapter the course has no package either: both
    // buttons stay disabled.
    if (!chapters.isEmpty()) {
        outline.audio = package(chapters.text(2), u"下载所有"_s + course.name + u"音视频文件"_s);
        outline.notes = package(chapters.text(3), u"下载所有"_s + course.name + u"讲义打包文件"_s);
    }
    for (const QVariantList &row : chapters.rows()) {
        CourseChapter chapter{row.value(0).toString(), row.value(1).toString(), {}};
        // One query per chapter for its lessons, each known by its ks_net row id.
        const platform::RowSet items =
            db.query(u"select a.rowid,a.n_name from ks_net a,cap_id b"
                     " where a.c_id=b.c_id and b.c_id=? order by a.rowid"_s,
                     {chapter.id});
        for (const QVariantList &item : items.rows())
            chapter.items.append({item.value(0).toLongLong(), item.value(1).toString()});
        outline.chapters.append(std::move(chapter));
    }
    return outline;
}

std::optional<QUrl> mediaUrl(const QString &programFolder, const QString &speaker)
{
    const QString text = speaker.trimmed();
    if (text.isEmpty() || text == u"0"_s)
        return std::nullopt;
    // "D:/media/a.mp3" parses with scheme "d", one letter long, so it goes to dataFile as a path;
    // "http:..." has a four-letter scheme and is used as it is.
    const QUrl url(text, QUrl::TolerantMode);
    // One letter before the colon is a drive, not a scheme.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    const QString file = dataFile(programFolder, text);
    if (file.isEmpty())
        return std::nullopt; // it would lead out of data/
    return QUrl::fromLocalFile(file);
}

std::optional<LessonPlan> lessonPlan(const platform::Database &db, const QString &programFolder,
                                     qint64 itemId)
{
    // Lesson rows are found by rowid, the same id the tree keeps for each lesson.
    const platform::RowSet rows =
        db.query(u"select n_speaker,n_url,n_file from ks_net where rowid=?"_s, {itemId});
    if (rows.isEmpty())
        return std::nullopt;
    LessonPlan plan;
    plan.media = mediaUrl(programFolder, rows.text(0));
    const QString page = rows.text(1);
    // n_file is passed as a flag next to n_url for pageUrl to use.
    plan.page = page == u"0"_s || page.trimmed().isEmpty()
                    ? dataPage(programFolder, QString::fromUtf16(defaultLecturePage))
                    : pageUrl(programFolder, {page, rows.field(2).toBool()});
    // A page that would lead out of data/ is not shown: the usual lecture page is.
    if (plan.page.isEmpty())
        plan.page = dataPage(programFolder, QString::fromUtf16(defaultLecturePage));
    return plan;
}

std::optional<QUrl> demoVideo(const QString &programFolder, const QString &stem)
{
    const QDir folder(QDir(programFolder).filePath(u"data/mpg"_s));
    // Only readable files, sorted by name, with the first one taken: for stem "intro", intro.avi
    // is chosen before intro.mp4.
    const QFileInfoList files =
        folder.entryInfoList({stem + u".*"_s}, QDir::Files | QDir::Readable, QDir::Name);
    if (files.isEmpty())
        return std::nullopt;
    return QUrl::fromLocalFile(files.first().absoluteFilePath());
}

} // namespace corvasse::content
