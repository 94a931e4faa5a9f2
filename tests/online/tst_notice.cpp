// The notice file, the address check's address and the pop-up's caption
// countdown (its rise is tested on the pop-up itself).

#include "online/notice.h"
#include "support/test_main.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

class NoticeTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows cover UTF-8 and GBK files, capitalised section and key names, an empty text, and a
    // file with no [main] section.
    void readNotice_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        const QString text = u"新题库已发布，欢迎升级"_s;
        QTest::newRow("utf-8 with address")
            << (u"[main]\nalter_con="_s + text + u"\nalter_url=http://h/x.htm\n"_s).toUtf8() << true
            << text << u"http://h/x.htm"_s;
        QStringEncoder gbk("GBK");
        // The GBK row also uses CRLF line ends, so the reader must handle both the encoding and
        // the line ends.
        const QByteArray gbkFile = gbk.encode(u"[MAIN]\r\nALTER_CON="_s + text + u"\r\n"_s);
        QTest::newRow("gbk, no address, keys in capitals") << gbkFile << true << text << QString();
        // A notice with an empty text is not shown, even when it has an address.
        QTest::newRow("empty text") << QByteArray("[main]\nalter_con=\nalter_url=http://h/\n") << false
                                    << QString() << QString();
        QTest::newRow("no section main") << QByteArray("[other]\nalter_con=x\n") << false << QString()
                                         << QString();
    }
    void readNotice()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(QString, address);
        QTemporaryDir dir;
        QFile out(dir.filePath(u"alter.ini"_s));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        const std::optional<online::Notice> notice = online::readNotice(out.fileName());
        QCOMPARE(notice.has_value(), shown);
        if (notice) {
            QCOMPARE(notice->text, text);
            QCOMPARE(notice->address, address);
        }
        // A missing file yields no notice.
        QVERIFY(!online::readNotice(dir.filePath(u"missing.ini"_s)));
    }

    void checkedAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("checked");
        QTest::newRow("plain host gets http") << u"Host/Area/alter.ini"_s << u"http://Host/Area/alter.ini"_s;
        // An existing scheme is kept with its case, so HTTP is not lowered.
        QTest::newRow("http kept, case kept") << u"HTTP://Host/alter.ini"_s << u"HTTP://Host/alter.ini"_s;
        QTest::newRow("https kept") << u"https://host/alter.ini"_s << u"https://host/alter.ini"_s;
        QTest::newRow("a file: area kept") << u"file:///srv/area/alter.ini"_s << u"file:///srv/area/alter.ini"_s;
    }
    void checkedAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, checked);
        QCOMPARE(online::checkedAddress(address), checked);
    }

    void captionCountsDownThenCloses()
    {
        online::CaptionCountdown countdown;
        // Each of the first 20 ticks gives a caption with the seconds left, from 20 down to 1.
        for (int shown = 20; shown >= 1; --shown) {
            const std::optional<QString> caption = countdown.tick();
            QVERIFY(caption);
            QCOMPARE(*caption, u"信息提示窗(%1)"_s.arg(shown));
        }
        // The 21st tick returns no caption, which is the signal to close.
        QVERIFY(!countdown.tick()); // the 21st tick closes
    }
};

CORVASSE_TEST_CLASS(NoticeTest)
#include "tst_notice.moc"
