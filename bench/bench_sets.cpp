// The practice sets drawn from the learner's records over a long history:
// about 1,000,000 answer-sheet rows (the bank tool's synthetic bank, 33,334
// pages of 30 questions). Each set is computed as the panel computes it (the
// set statement into tmp_id, then the counts by type), beside a full scan of
// test_page in the same run. The scan is the baseline because it is what a
// set would cost without its indexes: every answer-sheet row read once. A
// set must take at most half of it.
//
//   corvasse_bench_sets [PAGES]

#include "bench_table.h"
#include "platform/database.h"
#include "practice/special_sets.h"
#include "store/bank.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;
using namespace corvasse;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const bench::LongHistory history(QString::fromUtf8(CORVASSE_BANK_TOOL),
                                     {u"--courses"_s, u"20"_s, u"--chapters"_s, u"10"_s, u"--questions"_s, u"200"_s});
    if (!history.made()) {
        out << "the bank tool failed\n";
        return 1;
    }
    const platform::Database db = platform::Database::open(history.bank());
    const int rows = db.scalar(u"select count(*) from test_page"_s).toInt();
    // The synthetic history runs a page a minute; "now" is its last page.
    const QString newest = db.scalar(u"select max(page_id) from test_page"_s).toString();
    const QDateTime now = QDateTime::fromString(newest, u"yyyyMMddHHmmss"_s);

    const double scan = bench::medianMs([&] { db.scalar(bench::fullScanStatement); });

    const struct
    {
        const char *name;
        practice::SetRequest request;
    } sets[] = {
        {"wrong answers, all periods",
         {practice::SpecialSet::WrongAnswers, u"M0001"_s, practice::DateWindow::All, QString(), now}},
        {"wrong answers, last week",
         {practice::SpecialSet::WrongAnswers, u"M0001"_s, practice::DateWindow::Week, QString(), now}},
        {"search", {practice::SpecialSet::Search, u"M0001"_s, practice::DateWindow::All, u"题干"_s, now}},
        {"starred", {practice::SpecialSet::Starred, u"M0001"_s, practice::DateWindow::All, QString(), now}},
    };
    out << "test_page rows: " << rows << ", full scan " << scan << " ms\n";
    for (const auto &set : sets) {
        const practice::SetQuery query = practice::setQuery(set.request);
        practice::SetCounts counts;
        const double ms = bench::medianMs([&] { counts = practice::computeSet(db, query); });
        out << set.name << ": " << counts.total << " questions, " << ms << " ms\n";
        const platform::RowSet plan = db.query(u"explain query plan "_s + query.statement, query.params);
        for (const QVariantList &step : plan.rows())
            out << "    " << step.value(3).toString() << '\n';
        bench::addRow(u"special set: %1 (%2 test_page rows)"_s.arg(QString::fromUtf8(set.name)).arg(rows), ms,
                      bench::fullScanName, scan, 0.5);
    }
    return 0;
}
