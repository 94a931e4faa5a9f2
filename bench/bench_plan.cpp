// The study plan over a long history: a bank of 100,000 questions (10
// courses of 50 chapters of 200) and about 1,000,000 answer rows (the bank
// tool's synthetic bank, 33,334 pages of 30 questions, its review schedule
// filled from them). The mastery grid of a course, today's plan and the
// readiness estimate each go beside a full scan of the answer rows in the
// same run: what they would cost if they read the history. Each must take
// at most half of it. Recording an answer, with the schedule's update in the
// same transaction, goes beside a durable 4 KiB write as in bench_bank.
//
//   corvasse_bench_plan [PAGES]

#include "bench_table.h"
#include "plan/mastery.h"
#include "plan/readiness.h"
#include "plan/study_plan.h"
#include "platform/database.h"
#include "practice/page_builder.h"
#include "practice/practice_session.h"
#include "store/review_schedule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace corvasse;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString pages = QCoreApplication::arguments().value(1, u"33334"_s);

    QTemporaryDir folder;
    const QString bank = QDir(folder.path()).filePath(u"sys.htm"_s);
    QProcess tool;
    tool.start(QString::fromUtf8(CORVASSE_BANK_TOOL),
               {u"synthetic"_s, bank, u"--courses"_s, u"10"_s, u"--chapters"_s, u"50"_s, u"--questions"_s,
                u"200"_s, u"--pages"_s, pages, u"--page-size"_s, u"30"_s});
    if (!tool.waitForFinished(3600000) || tool.exitCode() != 0) {
        out << "the bank tool failed\n";
        return 1;
    }
    const platform::Database db = platform::Database::open(bank);
    const int rows = db.scalar(u"select count(*) from test_page"_s).toInt();
    const int questions = db.scalar(u"select count(*) from ex_page_id"_s).toInt();
    const int scheduled = db.scalar(u"select count(*) from review_schedule"_s).toInt();
    const QString course = u"M0001"_s;
    const QDate today = store::pageDay(db.scalar(u"select max(page_id) from test_page"_s).toString()).addDays(1);
    out << "questions " << questions << ", test_page rows " << rows << ", scheduled " << scheduled << '\n';

    // Every row read: p_score has no index, so no index can stand in for the table.
    const double scan = bench::medianMs([&] { db.scalar(u"select count(*) from test_page where p_score>=0"_s); });
    const QString baseline = u"full scan of test_page"_s;
    const QString size = u"(%1 questions, %2 test_page rows)"_s.arg(questions).arg(rows);

    QList<plan::MasteryRow> grid;
    const double gridMs = bench::medianMs([&] { grid = plan::masteryGrid(db, course); });
    out << "mastery grid: " << grid.size() << " rows, " << gridMs << " ms\n";
    bench::addRow(u"mastery grid of a course "_s + size, gridMs, baseline, scan, 0.5);

    plan::Goal goal;
    goal.examDay = today.addDays(40);
    goal.startDay = today.addDays(-5);
    plan::writeGoal(db, course, goal);
    plan::Plan todayPlan;
    const double planMs = bench::medianMs([&] { todayPlan = plan::makePlan(plan::planInput(db, course, today, 120)); });
    out << "today's plan: new " << todayPlan.todayNew << ", reviews " << todayPlan.todayReviews << ", " << planMs
        << " ms\n";
    bench::addRow(u"today's plan of a course "_s + size, planMs, baseline, scan, 0.5);

    plan::Projection projection;
    const double readyMs = bench::medianMs([&] { projection = plan::project(plan::examBlueprint(db, course), 60); });
    out << plan::projectionText(projection) << ", " << readyMs << " ms\n";
    bench::addRow(u"readiness estimate of a course "_s + size, readyMs, baseline, scan, 0.5);

    // Recording an answer with its schedule row, in one committed transaction.
    QRandomGenerator random(2);
    const practice::BuildResult page = practice::buildChapterPage(
        db, {u"M0001C0002"_s, {u"30"_s, u"30"_s, u"30"_s}, false, QDateTime(today, QTime(9, 0))}, random);
    practice::PracticeSession session(db);
    session.open(practice::pageViewQuery(), {page.pageId});
    constexpr int runs = 2 * bench::defaultRuns + 1;
    if (session.rowCount() < runs + 1) {
        out << "the practice page is too short\n";
        return 1;
    }
    int row = 0;
    const double answer = bench::medianMs(
        [&] { session.check(store::Ticks{true, false, false, false, false, false}); },
        [&] { session.moveTo(row++); }, runs);
    QFile file(folder.path() + u"/sync-4k.bin"_s);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return 1;
    const QByteArray block(4096, 'x');
    const double sync = bench::medianMs(
        [&] {
            file.seek(0);
            file.write(block);
            file.flush();
            ::fsync(file.handle());
        },
        {}, runs);
    bench::addRow(u"recording one answer with its review schedule"_s, answer, u"a bare 4 KiB write + fsync"_s, sync,
                  10);
    return 0;
}
