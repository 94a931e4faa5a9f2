/*
 * Tests of store::Locations. forProgram decides, from the files it finds beside the program and a
 * predicate that says which folders can be written, whether a copy is portable, with everything
 * beside the program, or per user, under the XDG data and config folders. Separate tests cover
 * UserFolders::standard reading those variables, folderWritable, and prepare(), which makes the
 * folders, copies the shipped bank and main.ini once, and narrows file rights to the owner. Each
 * case builds its layout in a temporary directory and checks every path as a cleaned absolute path
 * under it.
 */
#include "store/locations.h"
#include "support/files.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace corvasse;

class LocationsTest : public QObject
{
    Q_OBJECT

private slots:
    // Which folder holds what, by the layout the program finds itself in and
    // the folders the user may write. Paths in the table are relative to a
    // temporary root: "D" and "C" stand for $XDG_DATA_HOME and $XDG_CONFIG_HOME.
    void rule_data()
    {
        // Relative paths of files written under the root; making the files also makes their
        // folders.
        QTest::addColumn<QStringList>("layout");   // files made under the root
        QTest::addColumn<QString>("executable");   // folder of the program
        // Folders the writable predicate reports as not writable, in place of real permission
        // checks.
        QTest::addColumn<QStringList>("readOnly"); // folders the user may not write
        // The expected paths follow; each is relative to the root, and D and C stand for the data
        // and config homes passed to forProgram.
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QString>("shipped");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("log");

        // A copy unpacked in one folder: main.ini and data sit beside the program.
        const QStringList programFolder = {u"app/main.ini"_s, u"app/data/sys.htm"_s, u"app/skin/bg.bmp"_s};
        // An installed copy: the program in usr/bin and the shipped files in usr/share/corvasse.
        const QStringList installed = {u"usr/bin/corvasse"_s, u"usr/share/corvasse/main.ini"_s,
                                       u"usr/share/corvasse/data/sys.htm"_s};
        // All per-user rows expect the same learner paths under D and C and are not portable; only
        // the layout, program folder, read-only set and shipped folder differ.
        const auto perUser = [](const char *name, const QStringList &files, const QString &executable,
                                const QStringList &readOnly, const QString &shipped) {
            QTest::newRow(name) << files << executable << readOnly << false << shipped
                                << u"D/corvasse/data/sys.htm"_s << u"C/corvasse/main.ini"_s
                                << u"D/corvasse/update"_s << u"D/corvasse/data/backup"_s
                                << u"D/corvasse/data/corvasse.log"_s;
        };

        // Portable needs the program-folder layout and write access to it; then every path, the
        // update folder included, sits beside the program.
        QTest::newRow("writable program folder: everything beside the program")
            << programFolder << u"app"_s << QStringList() << true << u"app"_s << u"app/data/sys.htm"_s
            << u"app/main.ini"_s << u"app/update"_s << u"app/data/backup"_s << u"app/data/corvasse.log"_s;
        perUser("program folder the user may not write: his files in his folders", programFolder,
                u"app"_s, {u"app"_s}, u"app"_s);
        // A single read-only data folder is enough to move the learner's files to his own folders,
        // though the program folder itself can be written.
        perUser("writable program folder with a read-only data folder", programFolder, u"app"_s,
                {u"app/data"_s}, u"app"_s);
        perUser("installed read-only: shipped files in share", installed, u"usr/bin"_s,
                {u"usr/bin"_s, u"usr/share/corvasse"_s}, u"usr/share/corvasse"_s);
        // With the installed layout the copy stays per user even when every folder can be written,
        // so only the program-folder layout can make a copy portable.
        perUser("installed where the user may write (a staged copy): still his folders", installed,
                u"usr/bin"_s, {}, u"usr/share/corvasse"_s);
        // With neither layout found the program's own folder is used as if portable, so the
        // missing bank is looked for, and reported, beside the program.
        QTest::newRow("nothing found: the program's folder, where the missing bank is reported")
            << QStringList{u"bin/corvasse"_s} << u"bin"_s << QStringList() << true << u"bin"_s
            << u"bin/data/sys.htm"_s << u"bin/main.ini"_s << u"bin/update"_s << u"bin/data/backup"_s
            << u"bin/data/corvasse.log"_s;
    }
    void rule()
    {
        QFETCH(QStringList, layout);
        QFETCH(QString, executable);
        QFETCH(QStringList, readOnly);
        QFETCH(bool, portable);
        QFETCH(QString, shipped);
        QFETCH(QString, bank);
        QFETCH(QString, ini);
        QFETCH(QString, update);
        QFETCH(QString, backup);
        QFETCH(QString, log);
        QTemporaryDir root;
        const QDir dir(root.path());
        for (const QString &file : std::as_const(layout))
            test::writeFile(dir.filePath(file), "x");
        // Read-only folders are cleaned once so that they match the cleaned paths the predicate is
        // asked about.
        const QSet<QString> readOnlyFolders = [&] {
            QSet<QString> set;
            for (const QString &folder : std::as_const(readOnly))
                set.insert(QDir::cleanPath(dir.filePath(folder)));
            return set;
        }();
        // Writability comes from the table rather than the file system, so each rule can be
        // checked whatever rights the test runs with.
        const auto writable = [&](const QString &folder) {
            return !readOnlyFolders.contains(QDir::cleanPath(folder));
        };

        const store::Locations files = store::Locations::forProgram(
            dir.filePath(executable), {dir.filePath(u"D"_s), dir.filePath(u"C"_s)}, writable);

        // Expected paths are cleaned the same way, so the comparison does not depend on separators
        // or dot segments.
        const auto at = [&](const QString &relative) { return QDir::cleanPath(dir.filePath(relative)); };
        QCOMPARE(files.isPortable(), portable);
        QCOMPARE(files.shippedFolder(), at(shipped));
        QCOMPARE(files.bankPath(), at(bank));
        QCOMPARE(files.iniPath(), at(ini));
        QCOMPARE(files.updateFolder(), at(update));
        QCOMPARE(files.backupFolder(), at(backup));
        QCOMPARE(files.logPath(), at(log));
        // The shipped bank and ini are always data/sys.htm and main.ini under the shipped folder,
        // in every layout.
        QCOMPARE(files.shippedBankPath(), QDir(at(shipped)).filePath(u"data/sys.htm"_s));
        QCOMPARE(files.shippedIniPath(), QDir(at(shipped)).filePath(u"main.ini"_s));
    }

    // The user folders follow QStandardPaths, which follows the XDG variables.
    void userFoldersFollowTheXdgVariables()
    {
        QTemporaryDir home;
        const QByteArray data = QFile::encodeName(home.filePath(u"data"_s));
        const QByteArray config = QFile::encodeName(home.filePath(u"config"_s));
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // The variables are set only around the call to standard() and restored right after, so
        // the other tests read the original environment.
        qputenv("XDG_DATA_HOME", data);
        qputenv("XDG_CONFIG_HOME", config);
        const store::Locations::UserFolders user = store::Locations::UserFolders::standard();
        qputenv("XDG_DATA_HOME", oldData);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QCOMPARE(user.data, home.filePath(u"data"_s));
        QCOMPARE(user.config, home.filePath(u"config"_s));
    }

    void folderWritable()
    {
        QTemporaryDir dir;
        // A folder that exists and has owner write rights counts as writable.
        QVERIFY(store::Locations::folderWritable(dir.path()));
        // A missing path and a plain file are both not writable, even though the file itself could
        // be written.
        QVERIFY(!store::Locations::folderWritable(dir.filePath(u"missing"_s)));
        test::writeFile(dir.filePath(u"file"_s), "x");
        QVERIFY(!store::Locations::folderWritable(dir.filePath(u"file"_s)));
        // Owner read and search but no write.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Permissions do not hold root back; there the layout alone decides.
        if (::geteuid() != 0)
            QVERIFY(!store::Locations::folderWritable(dir.path()));
        // Write access is given back so that QTemporaryDir can remove the folder.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // First start of an installed copy: the shipped bank and main.ini become
    // the learner's own, writable even when the shipped ones are read-only.
    void prepareCopiesTheShippedFilesOnce()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        test::writeFile(dir.filePath(u"share/data/sys.htm"_s), "demo bank");
        test::writeFile(dir.filePath(u"share/main.ini"_s), "[config]\n");
        // The shipped files are made read-only, so the copies must get their own write rights
        // instead of inheriting these.
        for (const QString &file : {u"share/data/sys.htm"_s, u"share/main.ini"_s})
            QFile::setPermissions(dir.filePath(file), QFileDevice::ReadOwner | QFileDevice::ReadOther);
        // A per-user copy built from the shipped folder and the two user folders, without
        // forProgram's detection.
        const store::Locations files =
            store::Locations::perUser(dir.filePath(u"share"_s), {dir.filePath(u"D"_s), dir.filePath(u"C"_s)});
        // A journal left without its bank must not be read as the copy's.
        test::writeFile(files.bankPath() + u"-wal"_s, "stray");

        // prepare returns a list of problem texts; an empty list means everything was made.
        QCOMPARE(files.prepare(), QStringList());
        QCOMPARE(test::readFile(files.bankPath()), "demo bank");
        QCOMPARE(test::readFile(files.iniPath()), "[config]\n");
        QVERIFY(!QFile::exists(files.bankPath() + u"-wal"_s));
        // No file with the .new suffix is left behind.
        QVERIFY(!QFile::exists(files.bankPath() + u".new"_s));
        QVERIFY(QDir(files.updateFolder()).exists());
        // Both copies can be written by the owner even though their sources could not.
        for (const QString &path : {files.bankPath(), files.iniPath()})
            QVERIFY(QFile::permissions(path).testFlag(QFileDevice::WriteOwner));

        // His records and settings are never replaced by the shipped ones.
        test::writeFile(files.bankPath(), "bank with records");
        test::writeFile(files.iniPath(), "[config]\nbeep=1\n");
        QCOMPARE(files.prepare(), QStringList());
        QCOMPARE(test::readFile(files.bankPath()), "bank with records");
        QCOMPARE(test::readFile(files.iniPath()), "[config]\nbeep=1\n");
        QCOMPARE(test::readFile(files.shippedBankPath()), "demo bank");
    }

    // In his own folders the learner's files are his alone: made so, and
    // closed when an older version left them open to others.
    void learnersFilesAreHisAlone()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        test::writeFile(dir.filePath(u"share/data/sys.htm"_s), "demo bank");
        test::writeFile(dir.filePath(u"share/main.ini"_s), "[config]\n");
        const store::Locations files =
            store::Locations::perUser(dir.filePath(u"share"_s), {dir.filePath(u"D"_s), dir.filePath(u"C"_s)});
        // Read access for group and others, as an older version could have left the files.
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::ReadOther;
        const QString backup = QDir(files.backupFolder()).filePath(u"sys-20260101000000.htm"_s);
        test::writeFile(files.logPath(), "old log");
        test::writeFile(backup, "old backup");
        for (const QString &file : {files.logPath(), backup})
            QFile::setPermissions(file, open);
        // The backup folder is also opened to everyone, so prepare must close folders as well as
        // files.
        QFile::setPermissions(files.backupFolder(), open | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                        QFileDevice::ExeOther);

        QCOMPARE(files.prepare(), QStringList());
        const auto ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // The User bits describe the current user and are masked out; what remains must be exactly
        // owner read and write on every file, the old log and backup included.
        for (const QString &file : {files.bankPath(), files.iniPath(), files.logPath(), backup})
            QVERIFY2((QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) == ownerFile,
                     qPrintable(file));
        // Every folder prepare makes or uses must end as owner-only read, write and search.
        for (const QString &folder : {files.recordsFolder(), QFileInfo(files.bankPath()).path(), files.backupFolder(),
                                      files.updateFolder(), QFileInfo(files.iniPath()).path()}) {
            const QFileDevice::Permissions permissions =
                QFile::permissions(folder) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
            QVERIFY2(permissions == (ownerFile | QFileDevice::ExeOwner), qPrintable(folder));
        }
    }

    // Without a shipped bank nothing is made in its place: the start-up then
    // reports the missing bank as it does for a program folder without one.
    void prepareWithoutAShippedBankSaysSo()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        test::writeFile(dir.filePath(u"share/main.ini"_s), "[config]\n");
        const store::Locations files =
            store::Locations::perUser(dir.filePath(u"share"_s), {dir.filePath(u"D"_s), dir.filePath(u"C"_s)});
        // A missing shipped bank is one problem, and its text names the shipped path.
        const QStringList problems = files.prepare();
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems[0].contains(files.shippedBankPath()));
        // No bank is made in its place, but main.ini is still copied.
        QVERIFY(!QFile::exists(files.bankPath()));
        QVERIFY(QFile::exists(files.iniPath()));
    }

    // A portable copy copies nothing onto itself; it only gets its folders.
    void preparePortableMakesOnlyFolders()
    {
        QTemporaryDir root;
        const store::Locations files = store::Locations::portable(root.path());
        // A portable copy gets only its data and update folders; no bank and no main.ini are made.
        QCOMPARE(files.prepare(), QStringList());
        QVERIFY(QDir(root.filePath(u"data"_s)).exists());
        QVERIFY(QDir(root.filePath(u"update"_s)).exists());
        QVERIFY(!QFile::exists(files.bankPath()));
        QVERIFY(!QFile::exists(files.iniPath()));
    }
};

CORVASSE_TEST_CLASS(LocationsTest)
#include "tst_locations.moc"
