/*
 * Tests ProfileFile, the reader and writer of INI-style settings files. Reading matches sections
 * and keys without regard to case, lets the first of duplicate keys win, and gives defaults for
 * missing files or keys. It also cuts long values, and decodes UTF-8, UTF-8 with a byte order
 * mark, and GBK. The write tests show that one key is changed in place while every other byte,
 * line ending and the encoding stay as they were. A missing file is created, and a file that
 * cannot be written throws ProfileError with the folder left untouched.
 */
#include "platform/profile.h"
#include "support/files.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using corvasse::platform::ProfileError;
using corvasse::platform::ProfileFile;

namespace {
} // namespace

class ProfileTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWithoutRegardToCase()
    {
        // The bytes hold a comment line, CRLF line ends, spaces around key and value, a repeated
        // key and a quoted value, each checked below.
        const ProfileFile p = ProfileFile::fromBytes(
            "; comment\r\n[Config]\r\n  Auto_Time = 45 \r\nbeep=1\r\nbeep=2\r\n[main]\r\nnews_url=\"6C6D\"\r\n");
        // The value " 45 " is trimmed to "45" on reading.
        QCOMPARE(p.read(u"config"_s, u"AUTO_TIME"_s), u"45"_s);
        QCOMPARE(p.read(u"CONFIG"_s, u"beep"_s), u"1"_s); // the first one wins
        QCOMPARE(p.read(u"main"_s, u"news_url"_s), u"6C6D"_s); // surrounding quotes dropped
        // Keys belong to their section: auto_time exists only under Config.
        QVERIFY(!p.contains(u"main"_s, u"auto_time"_s));
        // The third argument is returned only when the key is absent.
        QCOMPARE(p.read(u"config"_s, u"e_time_total"_s, u"120"_s), u"120"_s);
    }

    void missingFileGivesDefaults()
    {
        // A file in a folder that does not exist gives an empty profile rather than an error.
        const ProfileFile p = ProfileFile::load(u"/nonexistent/folder/main.ini"_s);
        QVERIFY(!p.contains(u"config"_s, u"auto_time"_s));
        QCOMPARE(p.read(u"config"_s, u"auto_time"_s, u"30"_s), u"30"_s);
    }

    void cutsValuesAt2047Characters()
    {
        const QByteArray value(3000, 'x');
        // The value is 3000 characters long and reads back as 2047.
        const ProfileFile p = ProfileFile::fromBytes("[main]\nk=" + value + "\n");
        QCOMPARE(p.read(u"main"_s, u"k"_s).size(), 2047);
    }

    void readsUtf8AndGbkFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = u"[config]\r\nname=中文考试系统\r\n"_s;
        QTest::newRow("utf-8") << text.toUtf8();
        // EF BB BF is the UTF-8 byte order mark; it must be skipped so that the first line still
        // reads as "[config]".
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QStringEncoder gbk("GBK");
        // The same text in GBK: the reader is not told the encoding and must still decode the
        // name.
        QTest::newRow("gbk") << QByteArray(gbk.encode(text));
    }
    void readsUtf8AndGbkFiles()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(ProfileFile::fromBytes(bytes).read(u"config"_s, u"name"_s), u"中文考试系统"_s);
    }

    void writeReplacesAddsAndKeepsTheRest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"main.ini"_s);
        // The section header is "Config" and the key is "User_Logon", both in mixed case; the file
        // uses CRLF line ends and has a blank line between sections.
        corvasse::test::writeFile(path, "[main]\r\nnews_url=6C6D\r\n\r\n[Config]\r\nauto_time=30\r\nUser_Logon=F\r\nbeep=0\r\n");

        ProfileFile::write(path, u"config"_s, u"user_logon"_s, u"T"_s);
        // Only the changed line differs: the key takes the spelling given to write, the header
        // keeps "Config", and the other lines, the blank line and the CRLF ends come back byte for
        // byte.
        QCOMPARE(corvasse::test::readFile(path),
                 QByteArray("[main]\r\nnews_url=6C6D\r\n\r\n[Config]\r\nauto_time=30\r\nuser_logon=T\r\nbeep=0\r\n"));

        ProfileFile::write(path, u"main"_s, u"ftp_url"_s, u"6C6D"_s);   // new key in a section
        ProfileFile::write(path, u"extra"_s, u"k"_s, u"v"_s);           // new section
        const ProfileFile p = ProfileFile::load(path);
        QCOMPARE(p.read(u"main"_s, u"ftp_url"_s), u"6C6D"_s);
        QCOMPARE(p.read(u"main"_s, u"news_url"_s), u"6C6D"_s);
        QCOMPARE(p.read(u"extra"_s, u"k"_s), u"v"_s);
        // Keys that were there before the additions are still readable.
        QCOMPARE(p.read(u"config"_s, u"beep"_s), u"0"_s);

        // A missing file is made.
        const QString fresh = dir.filePath(u"new.ini"_s);
        ProfileFile::write(fresh, u"config"_s, u"user_logon"_s, u"F"_s);
        QCOMPARE(ProfileFile::load(fresh).read(u"config"_s, u"user_logon"_s), u"F"_s);
    }

    void writeKeepsGbkFilesGbk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"main.ini"_s);
        QStringEncoder gbk("GBK");
        corvasse::test::writeFile(path, gbk.encode(u"[config]\nnote=题库\nuser_logon=F\n"_s));
        ProfileFile::write(path, u"config"_s, u"user_logon"_s, u"T"_s);
        // The comparison is byte for byte, so write must encode back to GBK and keep the LF-only
        // line ends.
        QCOMPARE(corvasse::test::readFile(path), QByteArray(gbk.encode(u"[config]\nnote=题库\nuser_logon=T\n"_s)));
    }

    // A settings file the learner marked read-only is refused as he asked;
    // one that cannot be written at all (a file where its folder should be,
    // a folder in its place: refused whoever runs the test, root included)
    // fails the same way. Either way nothing is left changed.
    void unwritableFileIsRefusedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("marked read-only") << u"read-only"_s;
        QTest::newRow("a file where its folder should be") << u"file for folder"_s;
        QTest::newRow("a folder in its place") << u"folder for file"_s;
    }
    void unwritableFileIsRefusedAndLeftAlone()
    {
        QFETCH(QString, way);
        QTemporaryDir dir;
        QString path = dir.filePath(u"main.ini"_s);
        const QByteArray before("[config]\nuser_logon=F\n");
        if (way == u"read-only"_s) {
            corvasse::test::writeFile(path, before);
            // Read bits only, so the owner has no write permission.
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        } else if (way == u"file for folder"_s) {
            corvasse::test::blockFolder(dir.filePath(u"blocked"_s));
            path = dir.filePath(u"blocked/main.ini"_s);
        } else {
            // A folder named main.ini stands where the file should be.
            QVERIFY(QDir(dir.path()).mkdir(u"main.ini"_s));
        }
        const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY_THROWS_EXCEPTION(ProfileError,
                                 ProfileFile::write(path, u"config"_s, u"user_logon"_s, u"T"_s));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
        if (way == u"read-only"_s)
            QCOMPARE(corvasse::test::readFile(path), before);
        else if (way == u"folder for file"_s)
            QVERIFY(QFileInfo(path).isDir());
    }
};

CORVASSE_TEST_CLASS(ProfileTest)
#include "tst_profile.moc"
