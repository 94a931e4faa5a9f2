// The bank tool: makes a question bank from the schema.
//
//   corvasse-bank demo OUT FILE.sql...
//       a bank filled from SQL files (the demo bank of the program folder)
//   corvasse-bank synthetic OUT [--courses N] [--chapters N] [--papers N]
//                               [--questions N] [--pages N] [--page-size N] [--seed N]
//       a large generated bank with answer history, for benchmarks
//   corvasse-bank import FILE [--bank BANK] [--skip-bad]
//       adds the questions of a CSV or JSON file to the bank (see the
//       README for the format); a file with bad rows changes nothing unless
//       --skip-bad is given, and every bad row is listed with its line
//   corvasse-bank export FILE [--bank BANK] [--course NAME]
//       writes the questions (of one course) as CSV, or JSON for a .json FILE
//   corvasse-bank wrong-answers FILE [--bank BANK]
//   corvasse-bank history FILE [--bank BANK]
//       the learner's wrong-answer book and history as CSV
//       (BANK is data/sys.htm of the current folder when not given; a BANK
//       that is not a question bank is only read, and the exit status is 2)
//   corvasse-bank publish MASTER --date YYYY-MM-DD --out AREA
//       writes the update package of the bank MASTER (only read) into the
//       update area AREA, then the update list AREA/up.txt naming it, each
//       whole or not at all; when the content is the one already published,
//       says so and writes nothing
//   corvasse-bank pdf KIND [ARG...] --bank BANK --out FILE.pdf [--course NAME] [--chapter NAME]
//       a document on paper as PDF (tools/pdf_command.h lists the kinds):
//       wrong-answers, the wrong-answer book of a chapter, a course or the
//       whole bank; exam [PAGE], the report of an exam; progress, the
//       progress report; paper [NUMBER] [PARTS], a mock paper to print
//       (tools/pdf_docs.h)
//   corvasse-bank has-records FILE
//       exit status 0 when the bank holds a record of the learner (a
//       test_page or page_total row), 1 when it holds none, 2 when it cannot
//       be read as a bank (it is only read); the layout of the program folder asks this before
//       it replaces a bank
//
// OUT is written whole: the bank is built in a temporary file beside it and
// renamed over it at the end, so OUT is always the old bank or the new one.
// An OUT with a -wal file beside it may be open, or hold answers not yet
// folded into it; it is left alone.

#include "platform/database.h"
#include "store/bank.h"
#include "store/bank_io.h"
#include "store/bank_package.h"
#include "store/review_schedule.h"
#include "store/problem_reports.h"
#include "store/schema.h"
#include "pdf_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QApplication>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::DbError(u"cannot read %1: %2"_s.arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

struct SyntheticSize
{
    int courses = 5;
    int chapters = 10; // practice chapters per course
    int papers = 2;    // exam papers per course
    int questions = 100; // per chapter or paper
    int pages = 1000;    // answer pages of history
    int pageSize = 30;   // questions per page
    quint32 seed = 1;
};

void fillSynthetic(const platform::Database &db, const SyntheticSize &size)
{
    QRandomGenerator random(size.seed);
    struct Question
    {
        QString id;
        QString type;
        QString answer;
        double score;
    };
    QList<QList<Question>> chapters; // practice chapters only, for the history

    db.transaction([&] {
        QList<platform::Params> courses, caps, questions;
        for (int m = 1; m <= size.courses; ++m) {
            const QString mId = u"M%1"_s.arg(m, 4, 10, QChar(u'0'));
            courses.append({mId, u"课程 %1"_s.arg(m), u"0"_s, u"0"_s});
            for (int c = 1; c <= size.chapters + size.papers; ++c) {
                const bool paper = c > size.chapters;
                const QString cId = u"%1C%2"_s.arg(mId).arg(c, 4, 10, QChar(u'0'));
                caps.append({cId, (paper ? u"试卷 %1"_s : u"第 %1 章"_s).arg(c), mId,
                             paper ? u"2"_s : u"1"_s});
                QList<Question> chapter;
                for (int q = 1; q <= size.questions; ++q) {
                    const int type = 1 + int(random.bounded(3));
                    QString answer;
                    if (type == 1)
                        answer = QString(QChar(char16_t(u'A' + random.bounded(4))));
                    else if (type == 2)
                        answer = u"ACD"_s;
                    else
                        answer = random.bounded(2) ? u"A"_s : u"B"_s;
                    const double score = type == 2 ? 1.0 : 0.5;
                    const QString pId = u"P%1"_s.arg(questions.size() + 1, 9, 10, QChar(u'0'));
                    const bool judge = type == 3;
                    questions.append({cId, pId, QString::number(type),
                                      u"第 %1 题 题干文字,用于测试的合成题目。"_s.arg(q),
                                      judge ? u"对"_s : u"选项一"_s, judge ? u"错"_s : u"选项二"_s,
                                      judge ? u"-"_s : u"选项三"_s, judge ? u"-"_s : u"选项四"_s,
                                      u"-"_s, u"-"_s, answer, u"解析文字。"_s, score});
                    chapter.append({pId, QString::number(type), answer, score});
                }
                if (!paper)
                    chapters.append(chapter);
            }
        }
        db.execMany(u"insert into ma_id (m_id, m_name, m_speaker, m_down) values (?, ?, ?, ?)"_s,
                    courses);
        db.execMany(u"insert into cap_id (c_id, c_name, m_id, m_type) values (?, ?, ?, ?)"_s,
                    caps);
        db.execMany(u"insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c,"
                    " p_d, p_e, p_f, p_anwser, p_anwser_memo, p_score)"
                    " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    questions);
    });

    if (chapters.isEmpty())
        return;
    // Answer history: one page a minute going back from a fixed moment, each
    // on one chapter, answered partly right, partly wrong, partly not at all.
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
    const int batch = 500;
    for (int first = 0; first < size.pages; first += batch) {
        db.transaction([&] {
            QList<platform::Params> rows, totals;
            for (int p = first; p < qMin(size.pages, first + batch); ++p) {
                const QString pageId = store::pageId(start.addSecs(qint64(p) * 60));
                const QList<Question> &chapter = chapters[random.bounded(int(chapters.size()))];
                int right = 0, done = 0;
                double score = 0;
                const int count = qMin(size.pageSize, int(chapter.size()));
                for (int i = 0; i < count; ++i) {
                    const Question &q = chapter[i];
                    const int roll = int(random.bounded(10));
                    const bool answered = roll < 8;
                    const bool correct = roll < 5;
                    const QString given = !answered ? store::unansweredText
                                          : correct  ? q.answer
                                                     : (q.answer == u"B"_s ? u"A"_s : u"B"_s);
                    rows.append({pageId, q.id, given, answered, correct, random.bounded(20) == 0,
                                 random.bounded(30) == 0, given, q.score});
                    done += answered;
                    right += correct;
                    score += correct ? q.score : 0;
                }
                totals.append({pageId, QString::number(right), QString::number(count - right),
                               QString::number(count - done), QString::number(done),
                               u"%1分%2秒"_s.arg(random.bounded(60)).arg(random.bounded(60)),
                               p % 3 ? u"章节练习"_s : u"模拟考试"_s, score});
            }
            db.execMany(u"insert into test_page (page_id, p_id, p_answer, p_do_yn, p_real_yn,"
                        " p_mask, p_ok_mask, p_first_answer, p_score)"
                        " values (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                        rows);
            db.execMany(u"insert into page_total values (?, ?, ?, ?, ?, ?, ?, ?)"_s, totals);
        });
    }
    // The review schedule the answers would have made, as a bank of an
    // older version gets it.
    store::fillScheduleFromRecords(db);
}

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

void removeBank(const QString &path)
{
    for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s})
        QFile::remove(path + suffix);
}

// A file that is not a bank of ours is refused after only being read: not
// even its journal mode changes.
class NotABank : public platform::DbError
{
public:
    using DbError::DbError;
};

void checkIsBank(const QString &path)
{
    const QStringList mismatches = store::schemaMismatches(platform::Database::openReadOnly(path));
    if (!mismatches.isEmpty())
        throw NotABank(u"%1 is not a question bank"_s.arg(path), mismatches.join(u'\n'));
}

int hasRecords(const QString &path)
{
    try {
        checkIsBank(path);
        const platform::Database db = platform::Database::openReadOnly(path);
        const QVariant records =
            db.scalar(u"select exists (select 1 from test_page) or exists (select 1 from page_total)"_s);
        return records.toBool() ? 0 : 1;
    } catch (const platform::DbError &error) {
        err() << "corvasse-bank: " << error.message() << "\n" << error.detail() << Qt::endl;
        return 2;
    }
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw platform::DbError(u"cannot write %1: %2"_s.arg(path, file.errorString()));
}

// Renames from to to in one step, to replacing what was there.
void renameOver(const QString &from, const QString &to)
{
    std::error_code failed;
    std::filesystem::rename(fsPath(from), fsPath(to), failed);
    if (failed)
        throw platform::DbError(u"cannot write %1"_s.arg(to), QString::fromLocal8Bit(failed.message().c_str()));
}

// The package and update list of the bank master in the update area, or
// nothing when the area already offers the same content.
int publish(const QString &master, const QString &date, const QString &area)
{
    const QDate day = QDate::fromString(date, Qt::ISODate);
    if (!day.isValid() || date.size() != 10)
        throw platform::DbError(u"--date needs a date YYYY-MM-DD, not \"%1\""_s.arg(date));
    if (area.isEmpty())
        throw platform::DbError(u"--out needs the update area, a folder"_s);
    checkIsBank(master);
    const QDir folder(area);
    if (!QDir().mkpath(folder.path()))
        throw platform::DbError(u"cannot make the folder %1"_s.arg(area));
    QString content;
    {
        const platform::Database db = platform::Database::openReadOnly(master);
        content = store::contentDigest(db);
    }

    // What the area offers now.
    const QString listPath = folder.filePath(u"up.txt"_s);
    QFile listFile(listPath);
    store::UpdateList published;
    if (listFile.open(QIODevice::ReadOnly))
        published = store::parseUpdateList(listFile.readAll());
    if (!published.package.isEmpty() && QFileInfo::exists(folder.filePath(published.package))) {
        try {
            const platform::Database db = platform::Database::openReadOnly(folder.filePath(published.package));
            if (store::readManifest(db).content == content) {
                QTextStream(stdout) << "nothing changed since the package of " << published.date << " ("
                                    << published.package << "): nothing written" << Qt::endl;
                return 0;
            }
        } catch (const platform::Error &) {
            // Not readable as a package: published again below.
        }
    }
    const QDate before = QDate::fromString(published.date.left(10), Qt::ISODate);
    if (before.isValid() && day <= before)
        throw platform::DbError(u"the date %1 must be later than %2, the date of the bank published in %3"_s.arg(
            date, published.date, area));

    const QString name = store::packageFileName(date);
    const QString partial = folder.filePath(u"."_s + name + u".partial"_s);
    removeBank(partial);
    QFile::remove(partial + u"-journal"_s);
    const store::PackageManifest manifest = store::writePackage(master, partial, date);
    store::UpdateList list;
    list.date = date;
    list.package = name;
    list.size = QFileInfo(partial).size();
    list.sha256 = store::fileSha256(partial);
    list.bank = manifest.bank;
    try {
        renameOver(partial, folder.filePath(name));
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    writeWhole(listPath, store::updateListText(list));
    QTextStream(stdout) << "published " << name << " (" << list.size << " bytes, " << manifest.questions
                        << " questions, bank " << manifest.bank << ") and up.txt dated " << date << Qt::endl;
    return 0;
}

// The import and export commands; -1 when mode is none of them.
int transfer(const QString &mode, const QString &file, const QString &bankPath, bool skipBad,
             const QString &course)
{
    static const QStringList modes = {u"import"_s, u"export"_s, u"wrong-answers"_s, u"history"_s};
    if (!modes.contains(mode))
        return -1;
    checkIsBank(bankPath);
    // Exports only read; an import opens the bank to write once it is known to be one.
    platform::Database db = mode == u"import"_s ? platform::Database::open(bankPath)
                                                : platform::Database::openReadOnly(bankPath);
    if (mode == u"export"_s) {
        writeWhole(file, store::exportQuestions(db, store::formatOf(file), course));
    } else if (mode == u"wrong-answers"_s) {
        writeWhole(file, store::exportWrongAnswers(db));
    } else if (mode == u"history"_s) {
        writeWhole(file, store::exportHistory(db));
    } else {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            throw platform::DbError(u"cannot read %1: %2"_s.arg(file, in.errorString()));
        // Read twice, as the window does: once to check every row, once to
        // import the good ones; no more than a few rows are held at a time.
        const store::FileCheck check = store::checkQuestionFile(in, file);
        if (!check.error.isEmpty())
            throw platform::DbError(check.error);
        for (const store::RowProblem &problem : check.problems)
            err() << file << ":" << problem.line << ": " << problem.reason << Qt::endl;
        if (!check.problems.isEmpty() && !skipBad) {
            err() << "nothing imported: " << check.problems.size()
                  << " bad rows (--skip-bad imports the others)" << Qt::endl;
            return 1;
        }
        const store::ImportSummary done = store::importQuestionFile(db, in, file, check);
        QTextStream(stdout) << "courses added " << done.coursesAdded << ", chapters added "
                            << done.chaptersAdded << ", questions added " << done.questionsAdded
                            << ", updated " << done.questionsUpdated << ", unchanged "
                            << done.questionsUnchanged << Qt::endl;
    }
    return 0;
}

// The learner's problem reports for the publisher, to a file or to the
// standard output.
int writeReports(const QString &bankPath, const QString &format, const QString &out)
{
    if (format != u"csv"_s && format != u"json"_s) {
        err() << "corvasse-bank: --format is csv or json" << Qt::endl;
        return 2;
    }
    checkIsBank(bankPath);
    const platform::Database db = platform::Database::openReadOnly(bankPath);
    // A bank from before the reports has none.
    const bool kept = db.scalar(u"select count(*) from sqlite_master where type='table' and name='question_report'"_s)
                          .toInt() > 0;
    const store::FileFormat kind = format == u"json"_s ? store::FileFormat::Json : store::FileFormat::Csv;
    QByteArray bytes;
    if (kept) {
        bytes = store::exportReports(db, kind);
    } else {
        const platform::Database empty = platform::Database::createInMemory();
        empty.execScript(store::schemaSql());
        bytes = store::exportReports(empty, kind);
    }
    if (out.isEmpty()) {
        QFile stdOut;
        if (!stdOut.open(stdout, QIODevice::WriteOnly) || stdOut.write(bytes) != bytes.size())
            throw platform::DbError(u"cannot write the standard output"_s);
    } else {
        writeWhole(out, bytes);
    }
    return 0;
}

int run(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Makes a question bank from the schema."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"mode"_s, u"demo, synthetic, has-records, import, export, wrong-answers, history,"
                                            u" publish, reports or pdf"_s);
    parser.addPositionalArgument(u"out"_s, u"the bank file to write (has-records: to read)"_s);
    parser.addPositionalArgument(u"sql"_s, u"demo: the SQL files that fill the bank"_s);
    const QCommandLineOption courses(u"courses"_s, u"courses"_s, u"N"_s, u"5"_s);
    const QCommandLineOption chapters(u"chapters"_s, u"practice chapters per course"_s, u"N"_s,
                                      u"10"_s);
    const QCommandLineOption papers(u"papers"_s, u"exam papers per course"_s, u"N"_s, u"2"_s);
    const QCommandLineOption questions(u"questions"_s, u"questions per chapter or paper"_s,
                                       u"N"_s, u"100"_s);
    const QCommandLineOption pages(u"pages"_s, u"answer pages of history"_s, u"N"_s, u"1000"_s);
    const QCommandLineOption pageSize(u"page-size"_s, u"questions per answer page"_s, u"N"_s,
                                      u"30"_s);
    const QCommandLineOption seed(u"seed"_s, u"random seed"_s, u"N"_s, u"1"_s);
    const QCommandLineOption bank(u"bank"_s, u"import, export: the bank"_s, u"BANK"_s, u"data/sys.htm"_s);
    const QCommandLineOption skipBad(u"skip-bad"_s, u"import: leave out the bad rows"_s);
    const QCommandLineOption course(u"course"_s, u"export, pdf: only this course"_s, u"NAME"_s);
    const QCommandLineOption chapter(u"chapter"_s, u"pdf: only this chapter or paper"_s, u"NAME"_s);
    const QCommandLineOption date(u"date"_s, u"publish: the date of the bank"_s, u"YYYY-MM-DD"_s);
    const QCommandLineOption format(u"format"_s, u"reports: csv or json"_s, u"FORMAT"_s, u"csv"_s);
    // publish: the update area; reports: the file to write (none: the standard output).
    const QCommandLineOption area(u"out"_s, u"publish: the update area; reports, pdf: the file to write"_s,
                                  u"AREA|FILE"_s);
    parser.addOptions({courses, chapters, papers, questions, pages, pageSize, seed, bank, skipBad, course, chapter,
                       date, format, area});
    parser.process(args);

    const QStringList positional = parser.positionalArguments();
    if (positional.value(0) == u"reports"_s)
        return writeReports(parser.value(bank), parser.value(format).toLower(), parser.value(area));
    if (positional.size() < 2)
        parser.showHelp(2);
    const QString mode = positional[0];
    const QString out = positional[1];
    if (mode == u"pdf"_s) {
        checkIsBank(parser.value(bank));
        return tools::pdfCommand({.kind = out,
                                  .args = positional.mid(2),
                                  .bankPath = parser.value(bank),
                                  .out = parser.value(area),
                                  .course = parser.value(course),
                                  .chapter = parser.value(chapter),
                                  .today = QDate::currentDate()});
    }
    if (mode == u"has-records"_s)
        return hasRecords(out);
    if (mode == u"publish"_s)
        return publish(out, parser.value(date), parser.value(area));
    if (const int status = transfer(mode, out, parser.value(bank), parser.isSet(skipBad), parser.value(course));
        status >= 0)
        return status;
    if (mode != u"demo"_s && mode != u"synthetic"_s)
        parser.showHelp(2);
    if (QFile::exists(out + u"-wal"_s))
        throw platform::DbError(u"%1 not replaced"_s.arg(out),
                                u"%1-wal is beside it: the bank is open or holds answers not yet"
                                " folded into it"_s.arg(out));
    // Beside OUT, so that the final rename stays within one file system.
    const QString building =
        u"%1.%2.building"_s.arg(out).arg(QCoreApplication::applicationPid());
    removeBank(building);

    try {
        platform::Database db = platform::Database::create(building);
        db.execScript(store::schemaSql());
        if (mode == u"demo"_s) {
            for (const QString &file : positional.mid(2))
                db.execScript(readText(file));
            // Answer rows the files brought get their review schedule.
            store::fillScheduleFromRecords(db);
        } else {
            auto number = [&](const QCommandLineOption &option) {
                bool ok = false;
                const int value = parser.value(option).toInt(&ok);
                if (!ok || value < 0)
                    throw platform::DbError(u"--%1 needs a whole number"_s.arg(option.names()[0]));
                return value;
            };
            SyntheticSize size;
            size.courses = number(courses);
            size.chapters = number(chapters);
            size.papers = number(papers);
            size.questions = number(questions);
            size.pages = number(pages);
            size.pageSize = number(pageSize);
            size.seed = quint32(number(seed));
            fillSynthetic(db, size);
        }
        // Fold the journal into the file so the bank is one file.
        db.exec(u"pragma wal_checkpoint(truncate)"_s);
    } catch (...) {
        removeBank(building);
        throw;
    }
    QFile::remove(building + u"-wal"_s);
    QFile::remove(building + u"-shm"_s);
    // rename() replaces OUT in one step: it is never missing in between.
    std::error_code failed;
    std::filesystem::rename(fsPath(building), fsPath(out), failed);
    if (failed) {
        removeBank(building);
        throw platform::DbError(u"cannot write %1"_s.arg(out),
                                QString::fromLocal8Bit(failed.message().c_str()));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Documents on paper lay out text and draw the learning curve, which
    // take the toolkit's widget application (without a screen unless one is
    // asked for); every other command does with the core.
    // (The command may follow options: any "pdf" argument asks for it.)
    bool paper = false;
    for (int i = 1; i < argc; ++i)
        paper = paper || std::strcmp(argv[i], "pdf") == 0;
    if (paper && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app(paper ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
    try {
        return run(QCoreApplication::arguments());
    } catch (const NotABank &error) {
        err() << "corvasse-bank: " << error.message() << "\n" << error.detail() << Qt::endl;
        return 2;
    } catch (const platform::Error &error) {
        err() << "corvasse-bank: " << error.message();
        if (!error.detail().isEmpty())
            err() << "\n" << error.detail();
        err() << Qt::endl;
        return 1;
    }
}
