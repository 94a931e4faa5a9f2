#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QSet>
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
    QString id;   // the publisher's own id of the question, when the file gives one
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
    QString encoding; // "UTF-8" or "GBK", as the file was read
    QList<QuestionRecord> records;
    QList<RowProblem> problems;
};

// The largest question file read; a larger one is refused before it is read.
inline constexpr qint64 questionFileLimit = 200LL * 1024 * 1024;
// The start of the error of a file in which no question was found.
inline constexpr char16_t nothingFoundText[] = u"文件中没有找到题目";
// How many of the first good rows a check keeps for the preview.
inline constexpr int firstRecordsKept = 5;

// Reads a question file: JSON when its name ends in .json, otherwise CSV
// (comma or tab, with a header row), in UTF-8 (with or without BOM) or, when
// it is not UTF-8, GBK; a file that is neither is refused. Every row is
// checked; the good ones are in records, the others in problems. The file is
// read as a stream, a piece at a time; a file larger than limit is refused
// before it is read. Every record is kept: for small files and tests; a
// file of any size is checked with checkQuestionFile and imported with
// importQuestionFile, which keep none.
ParsedFile parseQuestionFile(QIODevice &file, const QString &fileName,
                             qint64 limit = questionFileLimit);
ParsedFile parseQuestionFile(const QByteArray &bytes, const QString &fileName);

// What a first reading of a question file found: all that the preview shows
// and the import needs, but not the questions themselves, so that its memory
// grows with the file's bad rows and ids only.
struct FileCheck
{
    QString error;    // the whole file is unreadable (then nothing else is set)
    QString encoding; // "UTF-8" or "GBK", as the file was read
    QList<QuestionRecord> firstRecords; // the first good rows, as read
    QList<RowProblem> problems;         // every bad row
    qsizetype recordCount = 0;          // good rows

    // For the second reading: the publisher's ids the good rows give (so
    // that no id of the bank's own takes one of them), the file's size and
    // a fingerprint of its bytes (so that a file changed since is refused).
    QSet<QString> ids;
    qint64 size = 0;
    QByteArray fingerprint;
};

// Reads the file as parseQuestionFile does, keeping only the first
// firstRecordsKept good rows, the bad ones and the counts.
FileCheck checkQuestionFile(QIODevice &file, const QString &fileName, qint64 limit = questionFileLimit);

struct ImportSummary
{
    int coursesAdded = 0;
    int chaptersAdded = 0;
    int questionsAdded = 0;
    int questionsUpdated = 0;
    int questionsUnchanged = 0; // found in the bank (or earlier in the file) as they are
};

// Imports the records in one transaction: courses and chapters are found by
// name (or made, with ids of their own); a question whose chapter already
// holds the same stem is updated in place, so the learner's history of it
// stays; others are added. progress gets the number of records done.
ImportSummary importQuestions(const platform::Database &db, const QList<QuestionRecord> &records,
                              const std::function<void(int)> &progress = {});

// Imports the good rows of a file that check came from, reading it a second
// time, as importQuestions does in one transaction. A file that no longer
// reads as it did (changed since the check) throws DbError, and nothing of
// it is imported.
ImportSummary importQuestionFile(const platform::Database &db, QIODevice &file, const QString &fileName,
                                 const FileCheck &check, const std::function<void(int)> &progress = {});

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

// A CSV file for spreadsheets, as every export writes one: UTF-8 with a byte
// order mark, CRLF lines, RFC 4180 quoting, and a cell that a spreadsheet
// would run as a formula (=, +, -, @, tab, CR first) written with a leading '.
QByteArray csvFile(const QStringList &header, const QList<QStringList> &rows);

} // namespace corvasse::store
