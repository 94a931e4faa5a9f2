// The information pop-up: where it appears, how it rises, its label's
// height, its button and its countdown.

#include "online/notice_label.h"
#include "online/tad_page.h"
#include "support/app_fixture.h"
#include "support/test_main.h"

#include <QFontMetrics>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvasse;
using online::Tad_page;

namespace {

QTimer *timer(const Tad_page &page, const QString &name)
{
    return page.findChild<QTimer *>(name);
}

// A notice that wraps to exactly lines lines in 250 pixels of the label's
// font: full lines of one wide character, then one more on the last line.
QString textOfLines(const QFont &font, int lines)
{
    const QChar wide = u'通';
    const int perLine = 250 / QFontMetrics(font).horizontalAdvance(wide);
    return QString(perLine * (lines - 1) + 1, wide);
}

} // namespace

class TadPageTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { test::flushDeletes(); }

    void risesFromTheLowerRightCornerOf1024x768()
    {
        test::AppFixture app;
        app.display.size = QSize(1024, 768);
        QPointer<Tad_page> page = new Tad_page(app.shell, {u"通知"_s, QString()});
        QCOMPARE(page->size(), QSize(258, 184));
        QVERIFY(page->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(page->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(page->pos(), QPoint(756, 718));
        page->show();
        QVERIFY(timer(*page, u"Timer2"_s)->isActive());
        QCOMPARE(timer(*page, u"Timer2"_s)->interval(), 100);
        for (int step = 1; step <= 59; ++step)
            page->on_Timer2_timeout();
        QCOMPARE(page->pos(), QPoint(756, 541));
        QVERIFY(timer(*page, u"Timer2"_s)->isActive());
        page->on_Timer2_timeout(); // risen: it stops where it is
        QCOMPARE(page->pos(), QPoint(756, 541));
        QVERIFY(!timer(*page, u"Timer2"_s)->isActive());
        page->close();
    }

    // On any screen the pop-up (258x184) starts 10 pixels in from the right
    // edge with its top 50 pixels above the bottom, and rises 3 pixels a tick
    // until its top is above the line 40 pixels over where its bottom would
    // touch the screen's bottom: 50 + 184 + 40 - 50 = 174 pixels to climb,
    // which 58 steps reach but do not pass, so 59 steps whatever the screen.
    // On 1024x768: from 718 to 541, the first top below 544.
    void risesUntilClearOfTheBottom_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("start");
        QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(756, 718);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(1652, 1030);
        QTest::newRow("800x600") << QSize(800, 600) << QPoint(532, 550);
    }
    void risesUntilClearOfTheBottom()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, start);
        test::AppFixture app;
        app.display.size = screen;
        QPointer<Tad_page> page = new Tad_page(app.shell, {u"通知"_s, QString()});
        QCOMPARE(page->pos(), start);
        page->show();
        int steps = 0;
        for (int tick = 0; tick < 100 && timer(*page, u"Timer2"_s)->isActive(); ++tick) {
            const QPoint before = page->pos();
            page->on_Timer2_timeout();
            if (page->pos() != before) {
                QCOMPARE(page->pos(), before - QPoint(0, 3));
                ++steps;
            }
        }
        QVERIFY(!timer(*page, u"Timer2"_s)->isActive()); // it stops where it is
        QCOMPARE(steps, 59);
        QCOMPARE(page->pos(), start - QPoint(0, 3 * 59));
        page->close();
    }

    void captionCountsDownAndTheWindowGoesOnThe21stTick()
    {
        test::AppFixture app;
        QPointer<Tad_page> page = new Tad_page(app.shell, {u"通知"_s, QString()});
        QCOMPARE(page->windowTitle(), u"信息提示窗"_s);
        page->show();
        QVERIFY(timer(*page, u"Timer1"_s)->isActive());
        for (int shown = 20; shown >= 1; --shown) {
            page->on_Timer1_timeout();
            QCOMPARE(page->windowTitle(), u"信息提示窗(%1)"_s.arg(shown));
        }
        QVERIFY(page->isVisible());
        page->on_Timer1_timeout();
        test::flushDeletes();
        QVERIFY(!page); // destroyed, not merely hidden
    }

    void closedByHandIsDestroyed()
    {
        test::AppFixture app;
        QPointer<Tad_page> page = new Tad_page(app.shell, {u"通知"_s, QString()});
        page->show();
        page->close();
        test::flushDeletes();
        QVERIFY(!page);
    }

    void labelHeightIs15PixelsALine_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("one") << 1;
        QTest::newRow("four") << 4;
        QTest::newRow("seven, the most the box shows") << 7;
    }
    void labelHeightIs15PixelsALine()
    {
        QFETCH(int, lines);
        test::AppFixture app;
        auto *page = new Tad_page(app.shell, {u"x"_s, QString()});
        const QFont font = page->findChild<QLabel *>(u"Label1"_s)->font();
        delete page;
        page = new Tad_page(app.shell, {textOfLines(font, lines), QString()});
        auto *label = page->findChild<QLabel *>(u"Label1"_s);
        QCOMPARE(label->height(), 15 * lines);
        QCOMPARE(label->width(), 250);
        QCOMPARE(label->y(), 8);
        delete page;
    }

    void longNoticeScrollsAndIsNotCut()
    {
        test::AppFixture app;
        auto *probe = new Tad_page(app.shell, {u"x"_s, QString()});
        const QFont font = probe->findChild<QLabel *>(u"Label1"_s)->font();
        delete probe;
        const QString text = textOfLines(font, 12);
        Tad_page page(app.shell, {text, QString()});
        auto *label = page.findChild<online::NoticeLabel *>(u"Label1"_s);
        auto *box = page.findChild<QScrollArea *>(u"ScrollBox1"_s);
        page.show();
        // Narrowed beside the scroll bar, and as high as its lines at that width.
        QVERIFY(label->width() < 250);
        QVERIFY(label->x() + label->width() <= box->viewport()->width());
        QCOMPARE(label->height(), 15 * online::NoticeLabel::lineCount(text, font, label->width()));
        QVERIFY(label->height() > 15 * 12 - 1);
        QVERIFY(box->widget()->height() >= label->y() + label->height());
        page.close();
    }

    void buttonOpensTheAddressOrIsDisabled()
    {
        test::AppFixture app;
        auto *withAddress = new Tad_page(app.shell, {u"通知"_s, u"http://h/detail.htm"_s});
        withAddress->show();
        auto *button = withAddress->findChild<QToolButton *>(u"SpeedButton1"_s);
        QCOMPARE(button->text(), u"点击查看详细内容.."_s);
        QCOMPARE(button->toolTip(), u"http://h/detail.htm"_s);
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(app.launcher.opened, QStringList{u"http://h/detail.htm"_s});
        QVERIFY(withAddress->isVisible()); // it stays open
        withAddress->close();

        app.launcher.succeeds = false;
        auto *refused = new Tad_page(app.shell, {u"通知"_s, u"http://h/detail.htm"_s});
        refused->show();
        refused->findChild<QToolButton *>(u"SpeedButton1"_s)->click();
        QCOMPARE(app.messages.shown.size(), 1);
        refused->close();

        auto *without = new Tad_page(app.shell, {u"通知"_s, QString()});
        without->show();
        QVERIFY(!without->findChild<QToolButton *>(u"SpeedButton1"_s)->isEnabled());
        without->close();
    }

    // The detail address comes from a server: only a web page is handed to
    // the desktop; a program, a file or another scheme is refused.
    void onlyAWebAddressIsOpened_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << u"http://h/detail.htm"_s << true;
        QTest::newRow("https, blanks around") << u" https://h/a?b=1 "_s << true;
        QTest::newRow("a file of this computer") << u"file:///etc/passwd"_s << false;
        QTest::newRow("a bare path") << u"/usr/bin/xterm"_s << false;
        QTest::newRow("another scheme") << u"javascript:alert(1)"_s << false;
        QTest::newRow("a web scheme without a host") << u"http:///detail.htm"_s << false;
        QTest::newRow("a scheme that only starts like http") << u"httpx://h/"_s << false;
    }
    void onlyAWebAddressIsOpened()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        test::AppFixture app;
        auto *page = new Tad_page(app.shell, {u"通知"_s, address});
        page->show();
        page->findChild<QToolButton *>(u"SpeedButton1"_s)->click();
        QCOMPARE(app.launcher.opened.size(), opened ? 1 : 0);
        QCOMPARE(app.messages.shown.size(), opened ? 0 : 1);
        page->close();
    }
};

CORVASSE_TEST_CLASS(TadPageTest)
#include "tst_tad_page.moc"
