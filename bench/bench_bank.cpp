// The bank's work, each beside a baseline of the bare statements or file work
// it grows from, measured in the same run (bench_table.h). Four banks, made
// by the bank tool:
//  - a long history: 20 courses x (10 chapters + 2 papers) x 200 questions
//    and 20,000 answer pages (and 100,000 questions imported into new banks);
//  - large chapters: 2 courses x (2 chapters + 1 paper) x 1,000 questions,
//    for a page of 1,000 questions and for answering on it;
//  - a large exam pool: 2 courses x (1 chapter + 4 papers) x 25,000
//    questions, so that a course's papers hold 100,000 questions;
//  - the tool's default bank (6,000 questions), into copies of which the
//    tool imports files of 150,000 questions, for the import's memory.
// The banks live in a folder beside the program rather than in the system's
// temporary folder, which may be in memory, where syncing a file costs nothing.
//
//   corvasse_bench_bank [GROUP...]
//
// With groups named (history, import, memory, password, chapter, exam) only
// their rows are measured; with none, every row.

#include "bench_table.h"

#include "exam/exam_builder.h"
#include "platform/database.h"
#include "practice/page_builder.h"
#include "practice/practice_session.h"
#include "store/answer_layer.h"
#include "store/backups.h"
#include "store/bank.h"
#include "store/bank_io.h"
#include "store/page_records.h"
#include "store/review_schedule.h"
#include "store/password_hash.h"
#include "store/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace corvasse;
using bench::addRow;
using bench::medianMs;

namespace {

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "corvasse_bench_bank: %s\n", qPrintable(why));
    std::exit(1);
}

// A synthetic bank from the bank tool, a file alone.
void writeBank(const QString &path, const QStringList &size)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QString::fromUtf8(CORVASSE_BANK_TOOL), QStringList{u"synthetic"_s, path} + size);
    if (!tool.waitForFinished(600000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        fail(u"the bank tool failed for "_s + path);
}

// A synthetic bank from the bank tool, opened as the program opens a bank
// (WAL, synchronous=FULL).
platform::Database makeBank(const QString &path, const QStringList &size)
{
    writeBank(path, size);
    return platform::Database::open(path);
}

// A page id far from the banks' own (their history starts in 2026), n seconds on.
QString spareId(int n)
{
    return store::pageId(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(n));
}

void chapterPageRow(const platform::Database &db, const QString &chapter, const std::array<QString, 3> &counts,
                    const QString &figure, double target);

// ---- The long history ----------------------------------------------------

QList<store::QuestionRecord> importRecords()
{
    QList<store::QuestionRecord> records;
    for (int i = 0; i < 100000; ++i) {
        store::QuestionRecord r;
        r.line = i + 2;
        r.course = u"课程"_s + QString::number(i / 10000);
        r.chapter = u"章节"_s + QString::number(i / 500);
        r.kind = u"1"_s;
        r.type = u"1"_s;
        r.stem = u"第%1题: 下列说法中正确的是哪一项?"_s.arg(i);
        r.options = {u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s, QString(), QString()};
        r.answer = u"A"_s;
        r.explanation = u"解析"_s;
        r.score = 0.5;
        records.append(r);
    }
    return records;
}

void historyRows(const QTemporaryDir &dir)
{
    const platform::Database db = makeBank(
        dir.filePath(u"history.htm"_s), {u"--courses"_s, u"20"_s, u"--chapters"_s, u"10"_s, u"--papers"_s,
                                         u"2"_s, u"--questions"_s, u"200"_s, u"--pages"_s, u"20000"_s});
    const QString page = db.scalar(u"select max(page_id) from page_total"_s).toString();

    // The figures of a page are five aggregates over its rows, each through
    // the page_id index as the count is, but each also reads the page's rows
    // from the table where the count reads the index alone: five counts'
    // worth and more, and the result window waits a fraction of a millisecond.
    // Both are a few microseconds: each run does them a hundred times, so
    // that the clock's grain does not weigh on the ratio.
    constexpr int times = 100;
    const double count = medianMs([&] {
        for (int i = 0; i < times; ++i)
            db.scalar(u"select count(*) from test_page where page_id=?"_s, {page});
    });
    const double figures = medianMs([&] {
        for (int i = 0; i < times; ++i)
            store::pageFigures(db, page);
    });
    addRow(u"figures of one answer page (30 questions)"_s, figures * 1000 / times, u"count of the page's rows"_s,
           count * 1000 / times, 12, u"µs"_s);

    // The wrong-answer set of a course reads the newest wrong answer of each
    // of its questions over the whole history; the history list reads every
    // result row. Both are read when their panel opens, and one course's
    // wrong answers should not keep the learner waiting longer than twice the
    // list of everything done.
    const double history = medianMs([&] {
        db.query(u"select * from page_total order by page_id DESC"_s);
    });
    const QString wrong =
        u"select k.* from test_page k , (select p_id,max(page_id) as p from test_page where p_do_yn=true"
        " and p_real_yn=false and p_id in(select bb.p_id from ex_page_id bb,cap_id cc,test_page dd where "
        " bb.c_id=cc.c_id and bb.p_id=dd.p_id and cc.m_id=? and  page_id like ? group by bb.p_id) and page_id like ?"
        " group by p_id) as pp where k.p_id=pp.p_id and k.page_id=pp.p"_s;
    const double wrongAnswers = medianMs([&] { db.query(wrong, {u"M0001"_s, u"%"_s, u"%"_s}); });
    addRow(u"wrong answers of a course over 20,000 pages"_s, wrongAnswers,
           u"the whole history list (page_total)"_s, history, 2);

    // The automatic backup first reads every answer row to see whether the
    // records changed. The count is the least reading of all those rows (the
    // engine walks its smallest index); the fingerprint must read each row's
    // values, once, in one statement. It runs on the window's thread after
    // the first paint, where the window must not stand still for more than
    // 100 ms: the count takes a few milliseconds, so 25 times it.
    const double countAll = medianMs([&] { db.scalar(u"select count(*) from test_page"_s); });
    const double fingerprint = medianMs([&] { store::recordsFingerprint(db); });
    addRow(u"records fingerprint (600,000 answer rows)"_s, fingerprint, u"count of all answer rows"_s, countAll,
           25);

    // A backup when the records did change: the engine's consistent copy
    // beside copying the bank's file as it lies (the least a copy can cost;
    // the WAL is folded in first, so both copy the same bytes). The engine
    // writes every table and index anew, which a copy of a bank in use needs;
    // it comes at most once a start, and may take five times the bare copy.
    db.exec(u"pragma wal_checkpoint(truncate)"_s);
    int copies = 0;
    QString copy;
    const auto nextCopy = [&] {
        if (!copy.isEmpty())
            QFile::remove(copy);
        copy = dir.filePath(u"copy-%1.htm"_s.arg(++copies));
    };
    const double fileCopy = medianMs([&] { QFile::copy(db.path(), copy); }, nextCopy, 7);
    const double bankCopy = medianMs([&] { db.copyTo(copy); }, nextCopy, 7);
    QFile::remove(copy);
    addRow(u"backup copy of the whole bank"_s, bankCopy, u"a file copy of the bank"_s, fileCopy, 5);

    chapterPageRow(db, u"M0001C0001"_s, {u"40"_s, u"30"_s, u"30"_s}, u"building a 100-question chapter page"_s,
                   2.5);
}

// Importing 100,000 questions beside bare bound inserts of the same rows in
// one transaction, each into a fresh bank: the import adds the courses and
// chapters, checks each row and gives it an id, which the target allows for.
void importRows(const QTemporaryDir &dir)
{
    const QList<store::QuestionRecord> records = importRecords();
    QList<platform::Params> rows;
    for (const store::QuestionRecord &r : records)
        rows.append(platform::Params{u"C1"_s, QString(u"Q"_s + QString::number(r.line)), r.type, r.stem,
                                     r.options[0], r.options[1], r.options[2], r.options[3], u"-"_s, u"-"_s,
                                     r.answer, r.explanation, r.score});
    int banks = 0;
    std::optional<platform::Database> db;
    const auto freshBank = [&] {
        db.reset();
        db.emplace(platform::Database::create(dir.filePath(u"import-%1.htm"_s.arg(++banks))));
        db->execScript(store::schemaSql());
    };
    constexpr int runs = 5;
    const double inserts = medianMs(
        [&] {
            db->transaction([&] {
                db->execMany(u"insert into ex_page_id (c_id, p_id, p_type, p_subject_name, p_a, p_b, p_c,"
                             " p_d, p_e, p_f, p_anwser, p_anwser_memo, p_score)"
                             " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                             rows);
            });
        },
        freshBank, runs);
    const double import = medianMs([&] { store::importQuestions(*db, records); }, freshBank, runs);
    db.reset();
    addRow(u"import of 100,000 questions"_s, import, u"bare inserts of the same rows"_s, inserts, 1.5);
}

// A question file of n questions as a teacher's spreadsheet gives them, one
// a line: CSV with a header row, or a JSON array of objects.
void writeQuestionFile(const QString &path, int n)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(u"cannot write "_s + path);
    const bool json = path.endsWith(u".json"_s);
    file.write(json ? "{\"questions\": [\n" : "course,chapter,kind,type,stem,a,b,c,d,e,f,answer,explanation,score\n");
    for (int i = 0; i < n; ++i) {
        const int type = i % 3; // single, multiple, true/false
        const QStringList options = type == 2 ? QStringList{QString(), QString(), QString(), QString()}
                                              : QStringList{u"传输层负责端到端传输"_s, u"网络层负责路由选择"_s,
                                                            u"链路层负责成帧"_s, u"物理层传输比特"_s};
        const QStringList fields = {u"课程%1"_s.arg(i / 15000), u"章节%1"_s.arg(i / 500), i % 5 ? u"练习"_s : u"考试"_s,
                                    QStringList{u"单选"_s, u"多选"_s, u"判断"_s}[type],
                                    u"第%1题: 下列关于计算机网络分层模型的说法中哪一项正确?"_s.arg(i)};
        const QString answer = QStringList{u"A"_s, u"ACD"_s, u"对"_s}[type];
        const QString explanation = u"解析: 考查分层模型%1"_s.arg(i);
        const QString score = type == 1 ? u"1"_s : u"0.5"_s;
        if (json) {
            QJsonObject item{{u"course"_s, fields[0]}, {u"chapter"_s, fields[1]}, {u"kind"_s, fields[2]},
                             {u"type"_s, fields[3]},   {u"stem"_s, fields[4]},    {u"answer"_s, answer},
                             {u"explanation"_s, explanation}, {u"score"_s, score.toDouble()}};
            if (type != 2)
                item.insert(u"options"_s, QJsonArray::fromStringList(options));
            file.write("  " + QJsonDocument(item).toJson(QJsonDocument::Compact) + (i + 1 < n ? ",\n" : "\n"));
        } else {
            file.write((QStringList(fields) + options + QStringList{QString(), QString(), answer, explanation, score})
                           .join(u',')
                           .toUtf8() +
                       '\n');
        }
    }
    if (json)
        file.write("]}\n");
}

// Run as "corvasse_bench_bank --peak PROGRAM ARGUMENT...": runs the program,
// its output thrown away, and prints its peak resident memory in kilobytes
// as the system counted it. A process starts with the peak of the one that
// started it, so the bench, large by the time it measures, has this small
// process of its own start the program.
int runForPeak(char *argv[])
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

// The peak resident memory in megabytes of the bank tool importing file
// into a fresh copy of bank.
double importPeak(const QString &file, const QString &bank, const QString &copy)
{
    QFile::remove(copy);
    if (!QFile::copy(bank, copy))
        fail(u"cannot copy "_s + bank);
    QProcess launcher;
    launcher.start(QCoreApplication::applicationFilePath(),
                   {u"--peak"_s, QString::fromUtf8(CORVASSE_BANK_TOOL), u"import"_s, file, u"--bank"_s, copy});
    bool read = false;
    const double kilobytes =
        launcher.waitForFinished(600000) && launcher.exitStatus() == QProcess::NormalExit && launcher.exitCode() == 0
            ? launcher.readAllStandardOutput().trimmed().toDouble(&read)
            : 0;
    if (!read)
        fail(u"the bank tool failed to import "_s + file);
    return kilobytes / 1024;
}

// The import's peak memory beside the size of the file it reads: a file of
// 150,000 questions, CSV and JSON, through the bank tool's import (the same
// two readings as the window's preview and import) into a copy of a bank of
// 6,000 questions. What the tool needs alone (importing a file of one
// question) is taken off: the rest is what the file costs, which should not
// pass the file's own size.
void importMemoryRows(const QTemporaryDir &dir)
{
    const QString bank = dir.filePath(u"target.htm"_s);
    writeBank(bank, {u"--pages"_s, u"0"_s});
    const QString copy = dir.filePath(u"import-target.htm"_s);
    constexpr int runs = 3;
    const auto medianPeak = [&](const QString &file) {
        QList<double> peaks;
        for (int i = 0; i < runs; ++i)
            peaks.append(importPeak(file, bank, copy));
        std::sort(peaks.begin(), peaks.end());
        return peaks[runs / 2];
    };
    const QString small = dir.filePath(u"one.csv"_s);
    writeQuestionFile(small, 1);
    const double alone = medianPeak(small);
    for (const QString &name : {u"questions.csv"_s, u"questions.json"_s}) {
        const QString file = dir.filePath(name);
        writeQuestionFile(file, 150000);
        const double size = double(QFileInfo(file).size()) / (1 << 20);
        const double peak = medianPeak(file);
        addRow(u"import's peak memory beyond the tool's own, 150,000 questions (%1)"_s.arg(
                   name.endsWith(u".csv"_s) ? u"CSV"_s : u"JSON"_s),
               peak - alone, u"the file's size"_s, size, 1, u"MB"_s,
               u"peak %1 MB, the tool alone %2 MB"_s.arg(peak, 0, 'f', 1).arg(alone, 0, 'f', 1));
        QFile::remove(file);
    }
    QFile::remove(copy);
}

// The hash a login computes (Argon2id), beside the PBKDF2 hash earlier
// versions made, for the record: about a tenth of a second is intended.
void passwordRows()
{
    constexpr int runs = 5;
    const QString password = u"密码 pw'1"_s;
    const double argon2 = medianMs([&] { (void)store::hashPassword(password); }, {}, runs);
    const double pbkdf2 =
        medianMs([&] { (void)store::pbkdf2PasswordHash(password, store::pbkdf2Iterations); }, {}, runs);
    addRow(u"password hash (Argon2id, 64 MB, 4 passes)"_s, argon2,
           u"PBKDF2-SHA256, 40,000 rounds (earlier versions)"_s, pbkdf2, 3, u"ms"_s, u"about 100 ms intended"_s);
}

// ---- A chapter of 1,000 questions ----------------------------------------

// A practice page built by the program beside bare bound inserts of the same
// rows (tmp_id, test_page, tmp) in one transaction. The builder also chooses
// the questions and empties tmp and tmp_id of the page before; the baseline
// starts with them empty. The rows are the least any builder must write, so
// they are the baseline; the builder copies tmp's rows inside the engine
// (insert ... select) where the baseline binds their 38 values one by one,
// so its ratio may well be below 1.
void chapterPageRow(const platform::Database &db, const QString &chapter, const std::array<QString, 3> &counts,
                    const QString &figure, double target)
{
    QRandomGenerator random(1);
    int built = 0;
    QString lastPage;
    const double build = medianMs([&] {
        const practice::BuildRequest request{chapter, counts, true,
                                             QDateTime(QDate(2030, 1, 1), QTime(0, 0)).addSecs(++built)};
        const practice::BuildResult result = practice::buildChapterPage(db, request, random);
        if (result.status != practice::BuildResult::Status::Built || result.questions == 0)
            fail(u"no page built for "_s + chapter);
        lastPage = result.pageId;
    });
    // The rows of the last page built, as the builder wrote them.
    const QList<QVariantList> ids = db.query(u"select p_id, p_score from tmp_id"_s).rows();
    const QList<QVariantList> sheet =
        db.query(u"select p_id, p_answer, p_first_answer, p_score from test_page where page_id=? order by rowid"_s,
                 {lastPage})
            .rows();
    const QList<QVariantList> view = db.query(u"select * from tmp order by rowid"_s).rows();
    const QString placeholders = QString(u"?, "_s).repeated(view.value(0).size()).chopped(2);

    static int spare = 0;
    QList<platform::Params> sheetRows;
    const auto empty = [&] {
        db.transaction([&] {
            db.exec(u"delete from tmp"_s);
            db.exec(u"delete from tmp_id"_s);
        });
        const QString page = spareId(++spare);
        sheetRows.clear();
        for (const QVariantList &row : sheet)
            sheetRows.append({page, row[0], row[1], row[2], row[3]});
    };
    const double inserts = medianMs(
        [&] {
            db.transaction([&] {
                db.execMany(u"insert into tmp_id (p_id, p_score) values (?, ?)"_s, ids);
                db.execMany(u"insert into test_page (page_id, p_id, p_answer, p_first_answer, p_score)"
                            " values (?, ?, ?, ?, ?)"_s,
                            sheetRows);
                db.execMany(u"insert into tmp values ("_s + placeholders + u")"_s, view);
            });
        },
        empty);
    addRow(figure, build, u"bare inserts of the same rows"_s, inserts, target,
           u"ms"_s, u"%1 rows each of tmp_id, test_page, tmp"_s.arg(sheet.size()));
}

// Recording an answer as the practice window records it, beside the least a
// durable write can cost: 4 KiB written to a file in the same folder and
// synced, the two measured in turns. The window writes the answer with its
// review schedule, its 没把握 and the time spent on the question, in one
// committed transaction (WAL, synchronous=FULL), so a power loss right after
// the click keeps it all.
void answerRow(const platform::Database &db, const std::array<QString, 3> &counts, const QString &folder)
{
    QRandomGenerator random(2);
    const practice::BuildResult page = practice::buildChapterPage(
        db, {u"M0001C0002"_s, counts, false, QDateTime(QDate(2031, 1, 1), QTime(0, 0))}, random);
    practice::PracticeSession session(db);
    session.open(practice::pageViewQuery(), {page.pageId});
    // Each run answers a question not answered yet, as a learner does.
    constexpr int runs = 4 * bench::defaultRuns + 1;
    if (session.rowCount() < runs + 1)
        fail(u"the practice page is too short"_s);
    int row = 0;
    QFile file(folder + u"/sync-4k.bin"_s);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        fail(u"cannot write "_s + file.fileName());
    const QByteArray block(4096, 'x');
    const bench::Paired times = bench::pairedMedianMs(
        [&] {
            const QString id = session.field(session.current(), u"c_p_id"_s).toString();
            const QString given =
                session.check(store::Ticks{true, false, false, false, false, false}, true, {{id, 4200, 1}});
            if (given.isEmpty())
                fail(u"no answer recorded"_s);
        },
        [&] {
            file.seek(0);
            file.write(block);
            file.flush();
            if (::fsync(file.handle()) != 0)
                fail(u"fsync failed"_s);
        },
        [&] { session.moveTo(row++); }, runs);
    file.close();
    file.remove();
    if (store::questionTimes(db, page.pageId).size() != runs || store::unsureQuestions(db, page.pageId).size() != runs)
        fail(u"the answers' times or flags were not recorded"_s);
    addRow(u"recording one answer with its review schedule, 没把握 and time (practice window)"_s, times.value,
           u"a bare 4 KiB write + fsync"_s, times.baseline, 10);
}

void largeChapterRows(const QTemporaryDir &dir)
{
    const platform::Database db = makeBank(
        dir.filePath(u"chapter1000.htm"_s), {u"--courses"_s, u"2"_s, u"--chapters"_s, u"2"_s, u"--papers"_s,
                                             u"1"_s, u"--questions"_s, u"1000"_s, u"--pages"_s, u"2000"_s});
    // Every question of the chapter: counts above each type's share.
    const std::array<QString, 3> all = {u"1000"_s, u"1000"_s, u"1000"_s};
    chapterPageRow(db, u"M0001C0001"_s, all, u"building a 1,000-question chapter page"_s, 2.5);
    answerRow(db, all, dir.path());
}

// ---- An exam pool of 100,000 questions -----------------------------------

// The random exam over a course's papers, drawn by its number as the exam
// panel draws it, in each way of drawing, beside the statements the draw
// stands on, run bare: the pool of each type, read whole (its ids and
// points). The draws that read the learner's history do so over 1,000,000
// answers, ten to each question of the pool, a third of them right, and the
// review schedule they come to (which the program keeps with every answer).
// A draw adds the shuffle and writing the 160 answer-sheet rows in one
// transaction.
void examRows(const QTemporaryDir &dir)
{
    const platform::Database db = makeBank(
        dir.filePath(u"exam.htm"_s), {u"--courses"_s, u"2"_s, u"--chapters"_s, u"1"_s, u"--papers"_s, u"4"_s,
                                      u"--questions"_s, u"25000"_s, u"--pages"_s, u"200"_s});
    const QString course = u"M0001"_s;
    const int pool = db.scalar(u"select count(*) from ex_page_id c, cap_id b where c.c_id=b.c_id"
                               " and b.m_type='2' and b.m_id=?"_s,
                               {course})
                         .toInt();
    if (pool != 100000)
        fail(u"the exam pool holds %1 questions"_s.arg(pool));
    QList<platform::Params> answers;
    const platform::RowSet ids = db.query(u"select c.p_id from ex_page_id c, cap_id b where c.c_id=b.c_id"
                                          " and b.m_type='2' and b.m_id=?"_s,
                                          {course});
    db.transaction([&] {
        for (int k = 0; k < 10; ++k) {
            answers.clear();
            const QString pageId = u"2029010100%1"_s.arg(k, 4, 10, QChar(u'0'));
            for (const QVariantList &row : ids.rows())
                answers.append({pageId, row[0], (answers.size() + k) % 3 == 0});
            db.execMany(u"insert into test_page (page_id, p_id, p_answer, p_first_answer, p_do_yn, p_real_yn)"
                        " values (?, ?, 'A', 'A', 1, ?)"_s,
                        answers);
        }
    });
    db.exec(u"delete from review_schedule"_s);
    store::fillScheduleFromRecords(db);

    const auto pools = [&] {
        for (int t = 1; t <= 3; ++t)
            db.query(u"select p_id, p_score from ex_page_id where c_id in(select c_id from cap_id"
                     " where m_type='2' and m_id=?) and p_type=? order by rowid"_s,
                     {course, QString::number(t)});
    };
    QRandomGenerator numbers(1);
    int drawn = 0;
    for (int mode = 0; mode < exam::drawModeCount; ++mode) {
        const bench::Paired times = bench::pairedMedianMs(
            [&] {
                const exam::ExamPage page = exam::buildRandomExam(
                    db, course, QDateTime(QDate(2030, 1, 1), QTime(0, 0)).addSecs(++drawn),
                    exam::newDrawNumber(exam::DrawMode(mode), numbers));
                if (page.questions != 160)
                    fail(u"the exam drew %1 questions"_s.arg(page.questions));
            },
            pools);
        addRow(u"random exam draw, %1 (pool of 100,000, 1,000,000 answers)"_s.arg(
                   exam::drawModeName(exam::DrawMode(mode))),
               times.value, u"the bare pool queries"_s, times.baseline, 2);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 2 && std::strcmp(argv[1], "--peak") == 0)
        return runForPeak(argv + 2);
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + u"/bench-bank-XXXXXX"_s);
    if (!dir.isValid())
        fail(u"no folder for the banks"_s);
    const QStringList asked = QCoreApplication::arguments().mid(1);
    const struct
    {
        QString name;
        std::function<void()> rows;
    } groups[] = {
        {u"history"_s, [&] { historyRows(dir); }},   {u"import"_s, [&] { importRows(dir); }},
        {u"memory"_s, [&] { importMemoryRows(dir); }}, {u"password"_s, [] { passwordRows(); }},
        {u"chapter"_s, [&] { largeChapterRows(dir); }}, {u"exam"_s, [&] { examRows(dir); }},
    };
    for (const QString &name : asked) {
        if (std::none_of(std::begin(groups), std::end(groups), [&](const auto &g) { return g.name == name; }))
            fail(u"no group "_s + name);
    }
    try {
        for (const auto &group : groups) {
            if (asked.isEmpty() || asked.contains(group.name))
                group.rows();
        }
    } catch (const platform::DbError &e) {
        fail(e.message() + u' ' + e.detail());
    }
    return 0;
}
