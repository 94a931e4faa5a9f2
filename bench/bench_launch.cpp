// The program's start beside a bare window of the same toolkit: the time from
// starting the process to the first paint of its main window (the program
// with the demo bank), and its resident memory a few seconds after the start
// (the program with a bank of 100,000 questions). Both are run in turn in
// the same run on the same display, so the ratios compare like with like.
//
//   corvasse_bench_launch   (on a display: `make bench` gives it a virtual one)

#include "bench_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A copy of the program folder (program, web module, main.ini, data/, skin/),
// so that its runs leave the build's own folder as it was.
bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target))
            return false;
        QFile::setPermissions(target, QFile::permissions(file));
    }
    return true;
}

// Milliseconds from starting program until it says its window is up; scale
// is the toolkit's scale factor it is started with (none: the screen's own).
double timeToWindow(const QString &program, QStringList arguments = {}, const QString &scale = {})
{
    // Each start is made on a quiet system, as a learner's is. Started right
    // after another program has ended, a start takes some 10 ms longer (the
    // display server and the system are still clearing up after it), and
    // the program run before it would weigh on its figure.
    QThread::msleep(150);
    QProcess process;
    if (!scale.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_SCALE_FACTOR"_s, scale);
        process.setProcessEnvironment(environment);
    }
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments << u"--self-test"_s);
    QByteArray seen;
    while (!seen.contains("is up")) {
        if (!process.waitForReadyRead(60000)) {
            std::fprintf(stderr, "%s did not come up:\n%s\n", qPrintable(program), seen.constData());
            std::exit(1);
        }
        seen += process.readAll();
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    process.waitForFinished(60000);
    return ms;
}

// Resident memory of program in megabytes, read settle milliseconds after its start.
double residentMemory(const QString &program, int settle, const QStringList &arguments = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        std::fprintf(stderr, "%s did not start\n", qPrintable(program));
        std::exit(1);
    }
    QThread::msleep(settle);
    QFile status(u"/proc/%1/status"_s.arg(process.processId()));
    double megabytes = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                megabytes = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
        }
    }
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished();
    if (megabytes == 0) {
        std::fprintf(stderr, "no memory figure for %s\n", qPrintable(program));
        std::exit(1);
    }
    return megabytes;
}

// A start takes tens of milliseconds and this varies much more from one
// start to the next than a statement's time does: more runs than the other
// tables, so that a row's verdict does not turn on a few slow ones.
constexpr int launchRuns = 2 * corvasse::bench::defaultRuns + 1;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("corvasse_bench_launch needs a display (make bench starts a virtual one)\n", stderr);
        return 1;
    }
    QTemporaryDir work;
    const QString demo = work.filePath(u"demo"_s);
    const QString large = work.filePath(u"large"_s);
    const QString appFolder = QString::fromUtf8(CORVASSE_APP_FOLDER);
    if (!copyFolder(appFolder, demo) || !copyFolder(appFolder, large)) {
        std::fputs("could not copy the program folder\n", stderr);
        return 1;
    }
    // 10 courses x (8 chapters + 2 papers) x 1,000 questions, and some history.
    const QString bank = large + u"/data/sys.htm"_s;
    QFile::remove(bank);
    QProcess tool;
    tool.start(QString::fromUtf8(CORVASSE_BANK_TOOL),
               {u"synthetic"_s, bank, u"--courses"_s, u"10"_s, u"--chapters"_s, u"8"_s, u"--papers"_s,
                u"2"_s, u"--questions"_s, u"1000"_s, u"--pages"_s, u"200"_s});
    if (!tool.waitForFinished(600000) || tool.exitCode() != 0) {
        std::fputs("the bank tool failed\n", stderr);
        return 1;
    }

    const QString bare = QString::fromUtf8(CORVASSE_BARE_WINDOW);
    const QString demoProgram = demo + u"/corvasse"_s;
    const QString largeProgram = large + u"/corvasse"_s;

    // In turn, so that a noisy moment weighs on both alike. The first start
    // of each fills the system's file cache and is not counted.
    timeToWindow(bare);
    timeToWindow(demoProgram);
    const QStringList chinese{u"--chinese"_s};
    QList<double> bareLaunch, chineseLaunch, programLaunch;
    for (int i = 0; i < launchRuns; ++i) {
        bareLaunch.append(timeToWindow(bare));
        chineseLaunch.append(timeToWindow(bare, chinese));
        programLaunch.append(timeToWindow(demoProgram));
    }
    corvasse::bench::addRow(u"launch to the first paint (demo bank)"_s, median(programLaunch),
                            u"a bare window"_s, median(bareLaunch), 1.5);
    corvasse::bench::addRow(u"launch to the first paint (demo bank)"_s, median(programLaunch),
                            u"a bare window with Chinese text"_s, median(chineseLaunch), 1.5);

    // The other looks and sizes, as main.ini sets them, each beside the
    // bare window with Chinese text at the same scale.
    QFile ini(demo + u"/main.ini"_s);
    if (!ini.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray shipped = ini.readAll();
    ini.close();
    const struct
    {
        const char *look;
        int size;
    } variants[] = {{"dark", 100}, {"contrast", 100}, {"standard", 125}, {"standard", 150}, {"standard", 175}};
    for (const auto &v : variants) {
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        ini.write(shipped + "\n[config]\nui_size=" + QByteArray::number(v.size) + "\nui_look=" + v.look + '\n');
        ini.close();
        const QString scale = QString::number(v.size / 100.0);
        QList<double> bareScaled, programScaled;
        for (int i = 0; i < launchRuns; ++i) {
            bareScaled.append(timeToWindow(bare, chinese, scale));
            programScaled.append(timeToWindow(demoProgram));
        }
        corvasse::bench::addRow(u"launch to the first paint, %1 at %2 %"_s.arg(QString::fromLatin1(v.look)).arg(v.size),
                                median(programScaled), u"a bare window with Chinese text"_s, median(bareScaled), 1.5);
    }
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    ini.write(shipped);
    ini.close();

    // Four seconds after the start: the window up, the start-up backup of
    // the new bank done.
    constexpr int settle = 4000;
    constexpr int memoryRuns = 5;
    // SQLite's page cache of the bank's connection (its default, 2,000 KiB),
    // which the target allows beyond the ratio.
    constexpr double pageCache = 2000.0 / 1024;
    QList<double> bareMemory, chineseMemory, programMemory;
    for (int i = 0; i < memoryRuns; ++i) {
        bareMemory.append(residentMemory(bare, settle));
        chineseMemory.append(residentMemory(bare, settle, chinese));
        programMemory.append(residentMemory(largeProgram, settle) - pageCache);
    }
    corvasse::bench::addRow(u"resident memory (100,000 questions)"_s, median(programMemory),
                            u"a bare window"_s, median(bareMemory), 1.5, u"MB"_s,
                            u"less the 2 MB page cache"_s);
    corvasse::bench::addRow(u"resident memory (100,000 questions)"_s, median(programMemory),
                            u"a bare window with Chinese text"_s, median(chineseMemory), 1.5, u"MB"_s,
                            u"less the 2 MB page cache"_s);
    return 0;
}
