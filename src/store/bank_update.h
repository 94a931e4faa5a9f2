#pragma once

#include "store/bank_package.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// Applying a bank update package (store/bank_package.h) to the learner's
// bank keeps everything of his. In one transaction:
// - courses, chapters and papers, and questions are matched by their ids;
//   what is new is added after what the bank holds, what changed is updated
//   in place (the learner's marks and stars stay);
// - a question whose stem, options, answer, analysis, score or type changed
//   gets a row in question_changes, so that answers given before show a note;
// - a question (chapter, course) the package no longer has is retired
//   (bank_retired) while an answer row names it (a chapter while a question
//   of it is kept, a course while a chapter): history and reviews still show
//   it, new pages never draw it; otherwise it is deleted;
// - the content tables are replaced by the package's;
// - the records (answer rows, results, login, every table of ours) are not
//   touched, and the update is written down in bank_updates.
// A kill at any moment leaves the old bank or the new one.

struct UpdateSummary
{
    QString date; // the package's
    int coursesAdded = 0;
    int chaptersAdded = 0;
    int questionsAdded = 0;
    int questionsChanged = 0;
    int questionsRetired = 0;
    int questionsRemoved = 0;
};

// The date of the newest update applied to the bank; empty when none was.
QString bankUpdateDate(const platform::Database &bank);

// The manifest of the package file, when it may be applied to the bank;
// throws PackageError when it is not a package of ours, belongs to another
// bank (no course in common) or is older than the bank's last update, and
// platform::DbError when the bank is not a bank of ours. Only reads.
PackageManifest checkPackage(const platform::Database &bank, const QString &packagePath);

// Applies the package file to the bank (not inside a transaction). progress
// gets how much is done, 0 to 100. Throws PackageError when the file is not
// a package of ours, belongs to another bank (no course in common) or is
// older than the bank's last update, platform::DbError when the bank cannot
// take it; either way the bank is as it was.
UpdateSummary applyPackage(const platform::Database &bank, const QString &packagePath, const QDateTime &now,
                           const std::function<void(int)> &progress = {});

// Conditions a statement adds (" and ...") so that new pages draw only what
// no update retired: the question, chapter or course whose id is in column.
QString drawableQuestion(const QString &column);
QString drawableChapter(const QString &column);
QString drawableCourse(const QString &column);

// Whether the answer the row of page pageId shows for question pId (its
// own, or an earlier one carried over, as the practice sets carry it) was
// given before an update changed the question.
bool answeredBeforeChange(const platform::Database &db, const QString &pageId, const QString &pId);

inline constexpr char16_t changedNoteText[] = u"本题在您作答后已更新";

} // namespace corvasse::store
