// The update comparison, the list's first line and the updater's arguments.

#include "online/update_check.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;
using online::UpdateVerdict;

// Registering the enum lets QTest::addColumn and QFETCH carry an UpdateVerdict through a QVariant
// in the data-driven compare test below.
Q_DECLARE_METATYPE(UpdateVerdict)

class UpdateCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void parseBankDate_data()
    {
        QTest::addColumn<QString>("text");
        // A default QDateTime is the "expected failure" marker: the test only checks that parsing
        // gives no value for it.
        QTest::addColumn<QDateTime>("expected"); // invalid: not a date
        const QDate day(2012, 3, 5);
        QTest::newRow("date alone is midnight") << u"2012-03-05"_s << QDateTime(day, QTime(0, 0));
        QTest::newRow("with a time") << u"2012-03-05 10:00:00"_s << QDateTime(day, QTime(10, 0));
        QTest::newRow("time without seconds") << u"2012-03-05 9:30"_s << QDateTime(day, QTime(9, 30));
        // Leading zeros are optional, so "2012-3-5" reads as the same day as "2012-03-05".
        QTest::newRow("short month and day") << u"2012-3-5"_s << QDateTime(day, QTime(0, 0));
        QTest::newRow("slashes") << u"2012/03/05"_s << QDateTime(day, QTime(0, 0));
        QTest::newRow("blanks around") << u"  2012-03-05 \t"_s << QDateTime(day, QTime(0, 0));
        QTest::newRow("text") << u"abc"_s << QDateTime();
        QTest::newRow("empty") << QString() << QDateTime();
        // The parse must reject impossible calendar values rather than roll them over, so 30
        // February gives no value.
        QTest::newRow("no such day") << u"2012-02-30"_s << QDateTime();
        QTest::newRow("no such hour") << u"2012-03-05 25:00"_s << QDateTime();
        // Each row uses one separator throughout, so mixing "-" and "/" in one date must fail.
        QTest::newRow("mixed separators") << u"2012-03/05"_s << QDateTime();
        QTest::newRow("date then words") << u"2012-03-05 new bank"_s << QDateTime();
    }
    void parseBankDate()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        // When the result is empty, only the empty case is checked; the value is compared only
        // when both sides hold a date.
        const std::optional<QDateTime> parsed = online::parseBankDate(text);
        QCOMPARE(parsed.has_value(), expected.isValid());
        if (parsed)
            QCOMPARE(*parsed, expected);
    }

    void compare_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<UpdateVerdict>("verdict");
        QTest::newRow("equal dates") << u"2012-03-05"_s << u"2012-03-05"_s << UpdateVerdict::UpToDate;
        QTest::newRow("list a day newer") << u"2012-03-06"_s << u"2012-03-05"_s << UpdateVerdict::Newer;
        // Only a strictly later list date counts as Newer; an older list is reported as UpToDate,
        // not as an error.
        QTest::newRow("installed newer") << u"2012-03-04"_s << u"2012-03-05"_s << UpdateVerdict::UpToDate;
        // A date with no time reads as midnight, so 10:00 on the same day is later than the
        // installed date alone.
        QTest::newRow("same day, later hour")
            << u"2012-03-05 10:00:00"_s << u"2012-03-05"_s << UpdateVerdict::Newer;
        QTest::newRow("list is text") << u"abc"_s << u"2012-03-05"_s << UpdateVerdict::ListUnreadable;
        QTest::newRow("empty list") << QString() << u"2012-03-05"_s << UpdateVerdict::ListUnreadable;
        // The installed side has its own verdict, so an unreadable setting is told apart from an
        // unreadable list.
        QTest::newRow("setting is text")
            << u"2012-03-05"_s << u"yesterday"_s << UpdateVerdict::SettingUnreadable;
    }
    void compare()
    {
        QFETCH(QString, list);
        QFETCH(QString, installed);
        QFETCH(UpdateVerdict, verdict);
        QCOMPARE(online::compareBankDates(list, installed), verdict);
    }

    void firstLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("line");
        QTest::newRow("rest ignored") << QByteArray("2012-03-06\nbank.zip\n") << u"2012-03-06"_s;
        QTest::newRow("windows line ends") << QByteArray("2012-03-06\r\nx\r\n") << u"2012-03-06"_s;
        // The UTF-8 byte-order mark before the date is dropped, so the line compares equal to a
        // plain date.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "2012-03-06\n") << u"2012-03-06"_s;
        QTest::newRow("no line end") << QByteArray("2012-03-06 08:00") << u"2012-03-06 08:00"_s;
        QTest::newRow("empty file") << QByteArray() << QString();
        // An empty first line yields an empty string; the parser does not skip ahead to the date
        // on the second line.
        QTest::newRow("empty first line") << QByteArray("\n2012-03-06\n") << QString();
    }
    void firstLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, line);
        QCOMPARE(online::firstLine(content), line);
    }

    void updaterGetsThreeArguments()
    {
        // The last list is joined with underscores into one argument, so {"X", "Y"} becomes "X_Y"
        // and the call still gives three arguments.
        QCOMPARE(online::updaterArguments(u"A"_s, u"2012-03-05"_s, {u"X"_s, u"Y"_s}),
                 (QStringList{u"A"_s, u"2012-03-05"_s, u"X_Y"_s}));
        // An address with blanks stays one argument.
        QCOMPARE(online::updaterArguments(u"http://h/my area/"_s, u"2012-03-05"_s, {u"X"_s}).size(), 3);
        // The list file name "up.txt" is appended directly to the area address, which already ends
        // with a slash.
        QCOMPARE(online::updateListAddress(u"http://h/area/"_s), u"http://h/area/up.txt"_s);
    }
};

CORVASSE_TEST_CLASS(UpdateCheckTest)
#include "tst_update_check.moc"
