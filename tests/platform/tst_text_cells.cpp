/*
 * Checks how text is measured, encoded, cut and padded in display cells. ASCII takes one cell and
 * each Chinese character or full-width mark takes two, whether measured by gbkWidth or by
 * CodePageWidths with or without its code page. Text must survive a GBK round trip, and cutting or
 * padding must never leave half of a double-byte character.
 */
#include "platform/text_cells.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse::platform;

class TextCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void widths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("ascii") << u"Ver 6.0"_s << 7;
        QTest::newRow("chinese") << u"章节练习"_s << 8;
        // Four Chinese characters at 2 cells and the digit and space at 1 cell each give 8 + 2 =
        // 10.
        QTest::newRow("mixed") << u"第1章 基础"_s << 10;
        QTest::newRow("full-width punctuation") << u"（一）、"_s << 8;
    }
    void widths()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QCOMPARE(gbkWidth(text), width);
        CodePageWidths withCodePage;
        QVERIFY(withCodePage.hasCodePage());
        QCOMPARE(withCodePage.width(text), width);
        // Without the code page the widths come out the same for the texts
        // the program shows.
        CodePageWidths without("no-such-code-page");
        QVERIFY(!without.hasCodePage());
        QCOMPARE(without.width(text), width);
    }

    void gbkBytesRoundTrip()
    {
        const QString text = u"题库 Ver 6.0"_s;
        const QByteArray bytes = toGbk(text);
        QCOMPARE(bytes.left(2), QByteArray("\xCC\xE2")); // 题
        // Two Chinese characters at 2 bytes plus eight ASCII bytes gives 12.
        QCOMPARE(bytes.size(), 12);
        QCOMPARE(fromGbk(bytes), text);
    }

    void cutting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("startingBefore");
        QTest::addColumn<QString>("fitting");
        // 13 Chinese characters and an 'a': a character starts at byte 26,
        // 'a' sits at byte 26 of the second row.
        QTest::newRow("double-byte at the last byte")
            << u"一二三四五六七八九十一二三四五"_s << 27 << u"一二三四五六七八九十一二三四"_s
            << u"一二三四五六七八九十一二三"_s;
        // With n = 28, 四 starts at byte 27 and would end at 29, so the first cut keeps it and the
        // fit drops it.
        QTest::newRow("boundary on a whole character")
            << u"一二三四五六七八九十一二三a四"_s << 28 << u"一二三四五六七八九十一二三a四"_s
            << u"一二三四五六七八九十一二三a"_s;
        QTest::newRow("short text whole") << u"短"_s << 28 << u"短"_s << u"短"_s;
    }
    void cutting()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, startingBefore);
        QFETCH(QString, fitting);
        // The first cut keeps a character whose first byte lies before n even if it runs past n;
        // fitToCells keeps only characters that end by n, which is why the width check below
        // holds.
        QCOMPARE(keepCharsStartingBefore(text, n), startingBefore);
        QCOMPARE(fitToCells(text, n), fitting);
        QVERIFY(gbkWidth(fitToCells(text, n)) <= n);
    }

    void padding()
    {
        QCOMPARE(padToCells(u"帮助"_s, 7), u"帮助   "_s);
        // A character straddling the last cell is dropped and a blank fills it.
        const QString padded = padToCells(u"一二三四五六七八九十一二三"_s, 25);
        // Thirteen characters need 26 cells, so the thirteenth would straddle cell 25; twelve
        // remain (24 cells) and one blank makes 25.
        QCOMPARE(padded, u"一二三四五六七八九十一二 "_s);
        QCOMPARE(gbkWidth(padded), 25);
    }
};

CORVASSE_TEST_CLASS(TextCellsTest)
#include "tst_text_cells.moc"
