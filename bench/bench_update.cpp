// Applying a bank update beside the bare inserts of the package's rows into
// empty tables, measured in the same run (bench_table.h). The learner's bank
// is made by the bank tool: 5 courses x (18 chapters + 2 papers) x 1,000
// questions (100,000) with 5,000 answer pages; the package is that bank with
// a tenth of its questions changed.
//
//   corvasse_bench_update

#include "bench_table.h"

#include "platform/database.h"
#include "store/bank_package.h"
#include "store/bank_update.h"
#include "store/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "corvasse_bench_update: %s\n", qPrintable(why));
    std::exit(1);
}

void removeBank(const QString &path)
{
    for (const QString &suffix : {QString(), u"-wal"_s, u"-shm"_s})
        QFile::remove(path + suffix);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Beside the program: the system's temporary folder may be in memory.
    QTemporaryDir dir(QCoreApplication::applicationDirPath() + u"/bench-update-XXXXXX"_s);
    const QString old = dir.filePath(u"old.htm"_s);
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QString::fromUtf8(CORVASSE_BANK_TOOL),
               {u"synthetic"_s, old, u"--courses"_s, u"5"_s, u"--chapters"_s, u"18"_s, u"--papers"_s, u"2"_s,
                u"--questions"_s, u"1000"_s, u"--pages"_s, u"5000"_s});
    if (!tool.waitForFinished(600000) || tool.exitCode() != 0)
        fail(u"the bank tool failed"_s);

    // The publisher's next version: a tenth of the questions changed.
    const QString master = dir.filePath(u"master.htm"_s);
    QFile::copy(old, master);
    {
        const platform::Database db = platform::Database::open(master);
        db.exec(u"update ex_page_id set p_anwser_memo = p_anwser_memo || ' (修订)' where rowid % 10 = 0"_s);
        db.exec(u"pragma wal_checkpoint(truncate)"_s);
    }
    const QString package = dir.filePath(u"package.cvb"_s);
    const store::PackageManifest manifest = store::writePackage(master, package, u"2026-02-01"_s);
    if (manifest.questions != 100000)
        fail(u"the package holds %1 questions"_s.arg(manifest.questions));

    const QString bank = dir.filePath(u"bank.htm"_s);
    std::unique_ptr<platform::Database> db;
    const QDateTime now(QDate(2026, 2, 1), QTime(10, 0));

    // Baseline: the package's rows into the empty tables of a new bank.
    const double bare = bench::medianMs(
        [&] {
            db->exec(u"attach database ? as pkg"_s, {store::readOnlyUri(package)});
            db->transaction([&] {
                for (const QString &table : store::packageTables())
                    db->exec(u"insert into main.%1 select * from pkg.%1"_s.arg(table));
            });
            db->exec(u"detach database pkg"_s);
        },
        [&] {
            db.reset();
            removeBank(bank);
            db = std::make_unique<platform::Database>(platform::Database::create(bank));
            db->execScript(store::schemaSql());
        },
        5);

    const double apply = bench::medianMs(
        [&] {
            const store::UpdateSummary summary = store::applyPackage(*db, package, now);
            if (summary.questionsChanged != 10000)
                fail(u"%1 questions changed, not 10,000"_s.arg(summary.questionsChanged));
        },
        [&] {
            db.reset();
            removeBank(bank);
            QFile::copy(old, bank);
            db = std::make_unique<platform::Database>(platform::Database::open(bank));
        },
        5);
    db.reset();
    bench::addRow(u"applying an update: 100,000 questions, a tenth changed, 5,000 pages kept"_s, apply,
                  u"bare inserts of the package's rows into empty tables"_s, bare, 1.5);
    return 0;
}
