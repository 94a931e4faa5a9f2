// The bank tool's publish: a package and its update list in the update area,
// each whole; publishing the same content again writes nothing.

#include "bank_tool_run.h"
#include "platform/database.h"
#include "store/bank_package.h"
#include "support/files.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"
#include "support/update_fixture.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

class PublishTest : public QObject
{
    Q_OBJECT

private slots:
    void publishThenNothingChanged()
    {
        QTemporaryDir dir;
        const QString area = dir.filePath(u"area"_s);
        test::FixtureBank master;
        test::update::fillVersionOne(master);
        // Truncating the WAL puts every change into the bank file itself before the tool reads it.
        master.db().exec(u"pragma wal_checkpoint(truncate)"_s);

        const auto [status, said] = test::bankTool(
            {u"publish"_s, master.path(), u"--date"_s, u"2026-02-01"_s, u"--out"_s, area});
        QCOMPARE(status, 0);
        // The package name is built from the --date value.
        QVERIFY2(said.contains(u"published bank-2026-02-01.cvb"_s), qPrintable(said));
        // The list: the date first (the update check reads only that), then the package.
        const store::UpdateList list = store::parseUpdateList(test::readFile(area + u"/up.txt"_s));
        QCOMPARE(list.date, u"2026-02-01"_s);
        QCOMPARE(list.package, u"bank-2026-02-01.cvb"_s);
        const QString package = area + u'/' + list.package;
        // The list's size and SHA-256 must match the package file as written.
        QCOMPARE(list.size, QFileInfo(package).size());
        QCOMPARE(list.sha256, store::fileSha256(package));
        QCOMPARE(list.bank, u"M1"_s);
        {
            // The package is a database. This scope closes it before the area is listed.
            const platform::Database db = platform::Database::openReadOnly(package);
            QCOMPARE(store::readManifest(db).questions, 7);
        }
        // Nothing left half-written beside them.
        QCOMPARE(QDir(area).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u"bank-2026-02-01.cvb"_s, u"up.txt"_s}));

        // The same content again, even under a later date: nothing written.
        const QByteArray listBefore = test::readFile(area + u"/up.txt"_s);
        // Running again under a later date with unchanged content reports the earlier package,
        // leaves the list byte for byte the same, and adds no file.
        const auto [again, saidAgain] = test::bankTool(
            {u"publish"_s, master.path(), u"--date"_s, u"2026-03-01"_s, u"--out"_s, area});
        QCOMPARE(again, 0);
        QVERIFY2(saidAgain.contains(u"nothing changed since the package of 2026-02-01"_s),
                 qPrintable(saidAgain));
        QCOMPARE(test::readFile(area + u"/up.txt"_s), listBefore);
        QCOMPARE(QDir(area).entryList(QDir::Files | QDir::Hidden).size(), 2);

        // Changed content needs a later date; with one, the list moves on.
        master.db().exec(u"update ex_page_id set p_anwser_memo='新的解析' where p_id='q1'"_s);
        master.db().exec(u"pragma wal_checkpoint(truncate)"_s);
        // Changed content under the same date is refused with 1, and the list stays as it was.
        QCOMPARE(test::bankTool(
                     {u"publish"_s, master.path(), u"--date"_s, u"2026-02-01"_s, u"--out"_s, area})
                     .first,
                 1);
        QCOMPARE(test::readFile(area + u"/up.txt"_s), listBefore);
        // A later date is accepted, and the list now names the new package.
        QCOMPARE(test::bankTool(
                     {u"publish"_s, master.path(), u"--date"_s, u"2026-03-01"_s, u"--out"_s, area})
                     .first,
                 0);
        QCOMPARE(store::parseUpdateList(test::readFile(area + u"/up.txt"_s)).package,
                 u"bank-2026-03-01.cvb"_s);
    }

    void refusesWhatIsNotABankOrADate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("bank");
        // Month 13 is not a valid date, and 2026-02 has no day. Both are refused like a file that
        // is not a bank.
        QTest::newRow("not a date") << u"2026-13-01"_s << true;
        QTest::newRow("no day") << u"2026-02"_s << true;
        QTest::newRow("not a bank") << u"2026-02-01"_s << false;
    }
    void refusesWhatIsNotABankOrADate()
    {
        QFETCH(QString, date);
        QFETCH(bool, bank);
        QTemporaryDir dir;
        test::FixtureBank master;
        test::update::fillVersionOne(master);
        QString path = master.path();
        // In the not-a-bank case the tool is pointed at an HTML file instead of the fixture.
        if (!bank) {
            path = dir.filePath(u"notes.htm"_s);
            test::writeFile(path, "<html>not a bank</html>");
        }
        const auto [status, said] = test::bankTool(
            {u"publish"_s, path, u"--date"_s, date, u"--out"_s, dir.filePath(u"area"_s)});
        QVERIFY2(status != 0, qPrintable(said));
        // A refused publish writes no update list.
        QVERIFY(!QFileInfo::exists(dir.filePath(u"area/up.txt"_s)));
    }
};

CORVASSE_TEST_CLASS(PublishTest)
#include "tst_publish.moc"
