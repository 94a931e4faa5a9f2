#include "platform/profile.h"
#include "support/test_main.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using corvasse::platform::ProfileError;
using corvasse::platform::ProfileFile;

namespace {
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class ProfileTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWithoutRegardToCase()
    {
        const ProfileFile p = ProfileFile::fromBytes(
            "; comment\r\n[Config]\r\n  Auto_Time = 45 \r\nbeep=1\r\nbeep=2\r\n[main]\r\nnews_url=\"6C6D\"\r\n");
        QCOMPARE(p.read(u"config"_s, u"AUTO_TIME"_s), u"45"_s);
        QCOMPARE(p.read(u"CONFIG"_s, u"beep"_s), u"1"_s); // the first one wins
        QCOMPARE(p.read(u"main"_s, u"news_url"_s), u"6C6D"_s); // surrounding quotes dropped
        QVERIFY(!p.contains(u"main"_s, u"auto_time"_s));
        QCOMPARE(p.read(u"config"_s, u"e_time_total"_s, u"120"_s), u"120"_s);
    }

    void missingFileGivesDefaults()
    {
        const ProfileFile p = ProfileFile::load(u"/nonexistent/folder/main.ini"_s);
        QVERIFY(!p.contains(u"config"_s, u"auto_time"_s));
        QCOMPARE(p.read(u"config"_s, u"auto_time"_s, u"30"_s), u"30"_s);
    }

    void cutsValuesAt2047Characters()
    {
        const QByteArray value(3000, 'x');
        const ProfileFile p = ProfileFile::fromBytes("[main]\nk=" + value + "\n");
        QCOMPARE(p.read(u"main"_s, u"k"_s).size(), 2047);
    }

    void readsUtf8AndGbkFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = u"[config]\r\nname=中文考试系统\r\n"_s;
        QTest::newRow("utf-8") << text.toUtf8();
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QStringEncoder gbk("GBK");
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
        writeBytes(path, "[main]\r\nnews_url=6C6D\r\n\r\n[Config]\r\nauto_time=30\r\nUser_Logon=F\r\nbeep=0\r\n");

        ProfileFile::write(path, u"config"_s, u"user_logon"_s, u"T"_s);
        QCOMPARE(readBytes(path),
                 QByteArray("[main]\r\nnews_url=6C6D\r\n\r\n[Config]\r\nauto_time=30\r\nuser_logon=T\r\nbeep=0\r\n"));

        ProfileFile::write(path, u"main"_s, u"ftp_url"_s, u"6C6D"_s);   // new key in a section
        ProfileFile::write(path, u"extra"_s, u"k"_s, u"v"_s);           // new section
        const ProfileFile p = ProfileFile::load(path);
        QCOMPARE(p.read(u"main"_s, u"ftp_url"_s), u"6C6D"_s);
        QCOMPARE(p.read(u"main"_s, u"news_url"_s), u"6C6D"_s);
        QCOMPARE(p.read(u"extra"_s, u"k"_s), u"v"_s);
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
        writeBytes(path, gbk.encode(u"[config]\nnote=题库\nuser_logon=F\n"_s));
        ProfileFile::write(path, u"config"_s, u"user_logon"_s, u"T"_s);
        QCOMPARE(readBytes(path), QByteArray(gbk.encode(u"[config]\nnote=题库\nuser_logon=T\n"_s)));
    }

    void readOnlyFileIsRefusedAndLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"main.ini"_s);
        const QByteArray before("[config]\nuser_logon=F\n");
        writeBytes(path, before);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        QVERIFY_THROWS_EXCEPTION(ProfileError,
                                 ProfileFile::write(path, u"config"_s, u"user_logon"_s, u"T"_s));
        QCOMPARE(readBytes(path), before);
    }
};

CORVASSE_TEST_CLASS(ProfileTest)
#include "tst_profile.moc"
