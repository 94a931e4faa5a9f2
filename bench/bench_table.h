#pragma once

// The benchmarks' one table. Every figure is measured beside its baseline in
// the same run, as the median of repeated runs, and judged only by their
// ratio: the machines are shared and noisy, so absolute times mean little.
//
// Each benchmark program adds its rows with addRow(); `make bench` gathers
// the rows of every program (the file named by CORVASSE_BENCH_ROWS) and
// prints them as one table. Run alone, a program prints its rows itself.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace corvasse::bench {

constexpr int defaultRuns = 15;

// The times of runs of work in milliseconds, shortest first; setup runs
// before each run, untimed.
inline QList<double> timesMs(const std::function<void()> &work, const std::function<void()> &setup = {},
                             int runs = defaultRuns)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        if (setup)
            setup();
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times;
}

inline double medianMs(const std::function<void()> &work, const std::function<void()> &setup = {},
                       int runs = defaultRuns)
{
    const QList<double> times = timesMs(work, setup, runs);
    return times[times.size() / 2];
}

// A figure and its baseline measured in turns, a run of one then a run of
// the other, so that a load that comes and goes on a shared machine (or a
// disk whose syncs are quick in bursts and slow between them) weighs on both
// alike; their medians in milliseconds. setup runs before each run of work,
// untimed.
struct Paired
{
    double value = 0;
    double baseline = 0;
};
inline Paired pairedMedianMs(const std::function<void()> &work, const std::function<void()> &baseline,
                             const std::function<void()> &setup = {}, int runs = defaultRuns)
{
    QList<double> values;
    QList<double> baselines;
    for (int i = 0; i < runs; ++i) {
        const std::function<void()> *order[2] = {&work, &baseline};
        // Each goes first in half the turns.
        if (i % 2)
            std::swap(order[0], order[1]);
        for (const std::function<void()> *run : order) {
            if (run == &work && setup)
                setup();
            QElapsedTimer timer;
            timer.start();
            (*run)();
            (run == &work ? values : baselines).append(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(values.begin(), values.end());
    std::sort(baselines.begin(), baselines.end());
    return {values[values.size() / 2], baselines[baselines.size() / 2]};
}

// One row: figure and baseline in the same unit (milliseconds, or megabytes
// for memory), the target the ratio must not exceed, and a remark (for
// instance what the target allows beyond the ratio). Tab-separated, so the
// gathering script can align the columns.
inline void addRow(const QString &figure, double value, const QString &baseline, double baselineValue,
                   double target, const QString &unit = QStringLiteral("ms"), const QString &remark = {})
{
    const double ratio = baselineValue > 0 ? value / baselineValue : 0;
    const QString line = QStringLiteral("%1\t%2 %3\t%4\t%5 %3\t%6\t%7\t%8\t%9\n")
                             .arg(figure)
                             .arg(value, 0, 'f', 2)
                             .arg(unit)
                             .arg(baseline)
                             .arg(baselineValue, 0, 'f', 2)
                             .arg(ratio, 0, 'f', 2)
                             .arg(QStringLiteral("≤ %1×").arg(target))
                             .arg(ratio <= target ? QStringLiteral("met") : QStringLiteral("MISSED"))
                             .arg(remark);
    const QString rows = qEnvironmentVariable("CORVASSE_BENCH_ROWS");
    QFile file(rows);
    if (!rows.isEmpty() && file.open(QIODevice::Append | QIODevice::Text)) {
        file.write(line.toUtf8());
        return;
    }
    std::fputs(line.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The long history the practice sets and the study plan are measured over:
// a bank of the bank tool's synthetic form, in a temporary folder of its
// own, with answer pages of 30 questions. Their number is the program's
// first argument, 33,334 when none is given (about 1,000,000 answer rows).
// size gives the rest (--courses, --chapters, --questions).
class LongHistory
{
public:
    LongHistory(const QString &tool, const QStringList &size)
        : m_bank(m_folder.filePath(QStringLiteral("sys.htm")))
    {
        const QString pages = QCoreApplication::arguments().value(1, QStringLiteral("33334"));
        QProcess process;
        process.start(tool, QStringList{QStringLiteral("synthetic"), m_bank} + size +
                                QStringList{QStringLiteral("--pages"), pages, QStringLiteral("--page-size"),
                                            QStringLiteral("30")});
        m_made = process.waitForFinished(3600000) && process.exitStatus() == QProcess::NormalExit &&
                 process.exitCode() == 0;
    }
    bool made() const { return m_made; }
    QString bank() const { return m_bank; }

private:
    QTemporaryDir m_folder;
    QString m_bank;
    bool m_made = false;
};

// The baseline of the figures over a long history: every answer row read
// once. p_score has no index, so no index can stand in for the table; it is
// what a figure would cost without its indexes.
inline const QString fullScanStatement = QStringLiteral("select count(*) from test_page where p_score>=0");
inline const QString fullScanName = QStringLiteral("full scan of test_page");

} // namespace corvasse::bench
