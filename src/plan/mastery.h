#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::plan {

// One cell of the mastery grid: the questions of a chapter (or paper) and
// type, how many the learner has seen, how many of those his latest answer
// got right, and the day he last practised one of them.
struct MasteryCell
{
    int total = 0;
    int seen = 0;
    int right = 0;                 // latest answer right, among the seen
    std::optional<qint64> lastDay; // Julian day

    void add(const MasteryCell &other);
    // Accuracy of the latest answers in per cent; none before a question is seen.
    std::optional<int> accuracy() const;
};

// A row of the grid: a practice chapter or an exam paper of the course.
struct MasteryRow
{
    QString chapterId;
    QString name;
    bool paper = false;
    std::array<MasteryCell, 3> types; // single, multiple, true/false
    MasteryCell all;
};

// The grid of a course: its chapters, then its papers, in table order. It
// reads the review schedule and the questions, never the answer rows.
QList<MasteryRow> masteryGrid(const platform::Database &db, const QString &courseId);

// The cell's text, "18/40" with the accuracy and the days since last
// practised ("18/40 · 83% · 3天前"), "未做 0/40" before any is seen, "—"
// for a cell without questions. beforeDays goes between the accuracy and the
// days (a line break where the cell is narrow).
QString cellText(const MasteryCell &cell, const QDate &today, const QString &beforeDays = QStringLiteral(" · "));
// The level a cell's colour shows: 0 no questions, 1 none seen, 2 weak
// (accuracy below 60%), 3 fair (below 85%), 4 good.
int cellLevel(const MasteryCell &cell);
// The level in words, the same as the colour says ("未开始", "薄弱", ...).
QString levelName(int level);

// The questions the plan and its figures count, as a condition on the
// question id column that follows a where or join clause (it begins with
// " and"): those still in the bank's pages (not retired by an update) and
// not left out of the learner's statistics by a problem report.
QString plannedQuestion(const QString &column);

// The questions of a targeted practice of a chapter and a type (empty type:
// every type), at most count: those never answered first (in table order),
// then those whose latest answer is wrong, then the rest (the longest
// unpractised first).
QStringList targetedQuestions(const platform::Database &db, const QString &chapterId, const QString &type,
                              int count);
// The same over every chapter and paper of a course.
QStringList courseTargetedQuestions(const platform::Database &db, const QString &courseId, int count);

// The questions of a course due for review on `today` (due that day or
// before), the longest overdue first, at most count.
QStringList dueQuestions(const platform::Database &db, const QString &courseId, qint64 today, int count);
int dueCount(const platform::Database &db, const QString &courseId, qint64 today);

// A question of the wrong-answer book: answered wrong and not yet right on
// two days since.
struct WrongBookEntry
{
    QString questionId;
    QString text;
    QString chapterName;
    QString type;
    int misses = 0;
    qint64 lastWrongDay = 0;
    QStringList missDays; // "yyyy-MM-dd" of the pages it was missed on, newest first
    QString note;         // the learner's own note on it, if any
    // For the printed book: where it stands, what it offers, what the
    // learner answered the last time he missed it (as shown: 对/错 for a
    // true/false question), the right answer and the analysis.
    QString courseId;
    QString courseName;
    QString chapterId;
    QStringList options; // "A. text", the options the question shows
    QString lastAnswer;
    QString rightAnswer;
    QString analysis;
};
// MostMissed and MostRecent as the study plan lists it; ByChapter as the
// printed book goes: course, chapter and question in the bank's order.
enum class WrongBookOrder { MostMissed, MostRecent, ByChapter };
// Which part of the book: a course, one chapter (or paper) of it, or with
// both empty the whole book over every course.
struct WrongBookScope
{
    QString courseId;
    QString chapterId;
};
QList<WrongBookEntry> wrongBook(const platform::Database &db, const WrongBookScope &scope, WrongBookOrder order);
inline QList<WrongBookEntry> wrongBook(const platform::Database &db, const QString &courseId, WrongBookOrder order)
{
    return wrongBook(db, WrongBookScope{courseId, {}}, order);
}

// The kinds of the pages built here, as page_total's p_type names them.
inline constexpr char16_t targetedKind[] = u"薄弱练习";
inline constexpr char16_t dueKind[] = u"到期复习";
inline constexpr char16_t wrongBookKind[] = u"错题本";

// Builds a practice page of the given questions in one transaction, as the
// special sets do: a page id of its own (store::newPageId from now), one
// answer-sheet row per question still in the bank, in the order given within
// each type, and the page's joined rows in tmp. Gives the page id and the
// number of its questions.
struct ListPage
{
    QString pageId;
    int questions = 0;
};
ListPage buildListPage(const platform::Database &db, const QStringList &questionIds, const QDateTime &now);

// What a view says instead of empty numbers when the learner has no answers.
inline constexpr char16_t noRecordsText[] =
    u"还没有做题记录。先点任意一格开始该章节的练习,或到「章节练习」做一章,这里就会显示掌握情况。";

} // namespace corvasse::plan
