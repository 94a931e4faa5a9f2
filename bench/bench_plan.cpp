// The study plan over a long history: a bank of 104,000 questions (10
// courses of 50 chapters and 2 papers of 200) and about 1,000,000 answer
// rows (bench_table.h's LongHistory, its review schedule filled from them).
// The mastery grid of a course, today's plan and the readiness estimate each
// go beside a full scan of the answer rows in the same run: what they would
// cost if they read the history. Each must take at most half of it.
// (Recording an answer with its schedule is measured in bench_bank.)
//
//   corvasse_bench_plan [PAGES]

#include "bench_table.h"
#include "plan/mastery.h"
#include "plan/readiness.h"
#include "plan/study_plan.h"
#include "platform/database.h"
#include "store/review_schedule.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace corvasse;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const bench::LongHistory history(QString::fromUtf8(CORVASSE_BANK_TOOL),
                                     {u"--courses"_s, u"10"_s, u"--chapters"_s, u"50"_s, u"--questions"_s, u"200"_s});
    if (!history.made()) {
        out << "the bank tool failed\n";
        return 1;
    }
    const platform::Database db = platform::Database::open(history.bank());
    const int rows = db.scalar(u"select count(*) from test_page"_s).toInt();
    const int questions = db.scalar(u"select count(*) from ex_page_id"_s).toInt();
    const int scheduled = db.scalar(u"select count(*) from review_schedule"_s).toInt();
    const QString course = u"M0001"_s;
    const QDate today = store::pageDay(db.scalar(u"select max(page_id) from test_page"_s).toString()).addDays(1);
    out << "questions " << questions << ", test_page rows " << rows << ", scheduled " << scheduled << '\n';

    // Each figure in turns with the scan (bench_table.h).
    const auto scan = [&] { db.scalar(bench::fullScanStatement); };
    const QString size = u"(%1 questions, %2 test_page rows)"_s.arg(questions).arg(rows);

    QList<plan::MasteryRow> grid;
    const bench::Paired gridMs = bench::pairedMedianMs([&] { grid = plan::masteryGrid(db, course); }, scan);
    out << "mastery grid: " << grid.size() << " rows, " << gridMs.value << " ms\n";
    bench::addRow(u"mastery grid of a course "_s + size, gridMs.value, bench::fullScanName, gridMs.baseline, 0.5);

    plan::Goal goal;
    goal.examDay = today.addDays(40);
    goal.startDay = today.addDays(-5);
    plan::writeGoal(db, course, goal);
    plan::Plan todayPlan;
    const bench::Paired planMs = bench::pairedMedianMs(
        [&] { todayPlan = plan::makePlan(plan::planInput(db, course, today, 120)); }, scan);
    out << "today's plan: new " << todayPlan.todayNew << ", reviews " << todayPlan.todayReviews << ", "
        << planMs.value << " ms\n";
    bench::addRow(u"today's plan of a course "_s + size, planMs.value, bench::fullScanName, planMs.baseline, 0.5);

    plan::Projection projection;
    const bench::Paired readyMs =
        bench::pairedMedianMs([&] { projection = plan::project(plan::examBlueprint(db, course), 60); }, scan);
    out << plan::projectionText(projection) << ", " << readyMs.value << " ms\n";
    bench::addRow(u"readiness estimate of a course "_s + size, readyMs.value, bench::fullScanName, readyMs.baseline,
                  0.5);

    return 0;
}
