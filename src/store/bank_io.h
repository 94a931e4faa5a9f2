#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace corvasse::platform {
class Database;
}

namespace corvasse::store {

// One question as the import and export files hold it (see the README for
// the format). Codes as in the bank: kind "1" practice chapter or "2" exam
// paper, type "1" single, "2" multiple, "3" true/false.
struct QuestionRecord
{
    int line = 0; // where it stands in its file, for messages
    QString course;
    QString chapter;
    QString kind;
    QString type;
    QString stem;
    std::array<QString, 6> options; // empty: the question has no such option
    QString answer;                 // letters A-F
    QString explanation;
    double score = 0;
};

// A row of a file that cannot be imported, and why.
struct RowProblem
{
    int line = 0;
    QString reason;
};

struct ParsedFile
{
    QString error; // the whole file is unreadable (then nothing else is set)
    QList<QuestionRecord> records;
    QList<RowProblem> problems;
};

// Reads a question file: JSON when its name ends in .json, otherwise CSV
// (comma or tab, with a header row), in UTF-8 (with or without BOM) or GBK.
// Every row is checked; the good ones are in records, the others in problems.
ParsedFile parseQuestionFile(const QByteArray &bytes, const QString &fileName);

struct ImportSummary
{
    int coursesAdded = 0;
    int chaptersAdded = 0;
    int questionsAdded = 0;
    int questionsUpdated = 0;
};

// Imports the records in one transaction: courses and chapters are found by
// name (or made, with ids of their own); a question whose chapter already
// holds the same stem is updated in place, so the learner's history of it
// stays; others are added. progress gets the number of records done.
ImportSummary importQuestions(const platform::Database &db, const QList<QuestionRecord> &records,
                              const std::function<void(int)> &progress = {});

enum class FileFormat { Csv, Json };
FileFormat formatOf(const QString &fileName);

// The questions of the bank (or of one course, by name) in the import format.
QByteArray exportQuestions(const platform::Database &db, FileFormat format,
                           const QString &courseName = {});
// The wrong-answer book: every question whose latest answer is wrong, with
// that answer, the right one and the explanation (CSV).
QByteArray exportWrongAnswers(const platform::Database &db);
// The history: every finished page with its date, kind, counts and accuracy (CSV).
QByteArray exportHistory(const platform::Database &db);

} // namespace corvasse::store
