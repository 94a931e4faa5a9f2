/*
 * Checks the content layer's logic against a fixture bank: guide captions padded to a fixed width,
 * guide and help items found by name, the rule for when a page may open offline, names kept inside
 * data/, package download buttons, course outlines, lesson plans and demo videos found by stem.
 * The helpers put raw rows into ks_dg, ks_ad, ks_net and ma_id, so each case builds only the data
 * it checks. The bank supplies courses and chapters, and the content functions read them back
 * through bank.db().
 */
#include "content/courses.h"
#include "content/pages.h"
#include "platform/database.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {
// Values go in column order (name, url, local) as bound values, so quotes in a name reach the
// table unchanged.
void addGuide(const test::FixtureBank &bank, const QString &name, const QString &url, bool local)
{
    bank.db().exec(u"insert into ks_dg values (?, ?, ?)"_s, {name, url, local});
}

void addHelp(const test::FixtureBank &bank, const QString &name, const QString &url, bool local)
{
    bank.db().exec(u"insert into ks_ad values (?, ?, ?)"_s, {name, url, local});
}

// Sets a course's two package addresses; the cases use "0", empty or blank text to mean no
// address.
void setPackages(const test::FixtureBank &bank, const QString &mId, const QString &speaker,
                 const QString &down)
{
    bank.db().exec(u"update ma_id set m_speaker=?, m_down=? where m_id=?"_s, {speaker, down, mId});
}

// Returns the new lesson's rowid, the id that loadCourse lists and lessonPlan looks up; max(rowid)
// is that row because the bank starts with no lessons.
qint64 addLesson(const test::FixtureBank &bank, const QString &cId, const QString &name,
                 const QString &speaker, const QString &url, bool file)
{
    bank.db().exec(u"insert into ks_net values (?, ?, ?, ?, ?)"_s, {cId, name, speaker, url, file});
    return bank.db().scalar(u"select max(rowid) from ks_net"_s).toLongLong();
}

// The path under the bank folder's data/ where content looks for pages and media.
QString dataFile(const test::FixtureBank &bank, const QString &name)
{
    return QDir(bank.folder()).filePath(u"data/"_s + name);
}
} // namespace

class ContentLogicTest : public QObject
{
    Q_OBJECT

private slots:
    // A caption fills 25 cells, a Chinese character taking two and an ASCII one. For example, 15
    // Chinese characters need 30 cells, so 12 fit (24 cells) and one blank makes 25. With "ab"
    // first, 11 characters bring the total to 24, and the twelfth would make 26, so it is dropped
    // and a blank pads the caption.
    void guideCaptionsFillTwentyFiveCells_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("15 Chinese characters: 12 and one blank")
            << u"一二三四五六七八九十甲乙丙丁戊"_s << u"一二三四五六七八九十甲乙 "_s;
        QTest::newRow("5 Chinese characters: 15 blanks follow")
            << u"考试简介五"_s << u"考试简介五"_s + QString(15, u' ');
        QTest::newRow("blanks around are trimmed") << u"  备考 "_s << u"备考"_s + QString(21, u' ');
        QTest::newRow("ASCII counts one cell")
            << u"FAQ 2024"_s << u"FAQ 2024"_s + QString(17, u' ');
        QTest::newRow("straddling character dropped")
            << u"ab一二三四五六七八九十甲乙"_s << u"ab一二三四五六七八九十甲 "_s;
    }
    void guideCaptionsFillTwentyFiveCells()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(content::guideCaption(name), caption);
    }

    // The names hold quotes and a duplicate. The lists keep the rows' order, and a lookup by a
    // duplicated name gives the first row.
    void itemsAreFoundByTheirOwnName()
    {
        test::FixtureBank bank;
        addGuide(bank, u"考生's 须知"_s, u"dg/quote.htm"_s, true);
        addGuide(bank, u"考生"_s, u"dg/other.htm"_s, true);
        addGuide(bank, u"在线动态"_s, u"http://127.0.0.1:9/news.htm"_s, false);
        addGuide(bank, u"在线动态"_s, u"dg/second.htm"_s, true);
        addHelp(bank, u"It's help"_s, u"help/q.htm"_s, true);
        addHelp(bank, u"网页帮助"_s, u"http://127.0.0.1:9/help.htm"_s, false);

        QCOMPARE(content::guideNames(bank.db()),
                 (QStringList{u"考生's 须知"_s, u"考生"_s, u"在线动态"_s, u"在线动态"_s}));
        QCOMPARE(content::helpNames(bank.db()), (QStringList{u"It's help"_s, u"网页帮助"_s}));

        auto quote = content::findGuideItem(bank.db(), u"考生's 须知"_s);
        QVERIFY(quote);
        QCOMPARE(quote->reference, u"dg/quote.htm"_s);
        QVERIFY(quote->local);
        auto web = content::findGuideItem(bank.db(), u"在线动态"_s); // the first of two
        QVERIFY(web);
        QVERIFY(!web->local);
        QCOMPARE(web->reference, u"http://127.0.0.1:9/news.htm"_s);
        // A name that would match every row if pasted into SQL text finds nothing, since the name
        // is compared as a whole value.
        QVERIFY(!content::findGuideItem(bank.db(), u"考生' or '1'='1"_s));
        QVERIFY(!content::findGuideItem(bank.db(), u"没有这项"_s));

        auto help = content::findHelpItem(bank.db(), u"It's help"_s);
        QVERIFY(help && help->local && help->reference == u"help/q.htm"_s);
        auto webHelp = content::findHelpItem(bank.db(), u"网页帮助"_s);
        QVERIFY(webHelp && !webHelp->local);
        // A leading part of a name is no match.
        QVERIFY(!content::findHelpItem(bank.db(), u"网页"_s));
    }

    // A local page opens whether or not the computer is online; a web page opens only online.
    void pagesAndTheOnlineTest_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("opens");
        QTest::newRow("local, offline") << true << false << true;
        QTest::newRow("local, online") << true << true << true;
        QTest::newRow("web, online") << false << true << true;
        QTest::newRow("web, offline") << false << false << false;
    }
    void pagesAndTheOnlineTest()
    {
        QFETCH(bool, local);
        QFETCH(bool, online);
        QFETCH(bool, opens);
        const content::PageRef page{local ? u"dg/页 1.htm"_s : u"http://127.0.0.1:9/a?b=1"_s,
                                    local};
        QCOMPARE(content::guideOpening(page, online) == content::GuideOpening::Open, opens);
        // A local reference resolves under /prog/data, blanks and all; a web reference passes
        // through as given, query included.
        const QUrl url = content::pageUrl(u"/prog"_s, page);
        if (local)
            QCOMPARE(url, QUrl::fromLocalFile(u"/prog/data/dg/页 1.htm"_s));
        else
            QCOMPARE(url, QUrl(u"http://127.0.0.1:9/a?b=1"_s));
    }

    // Names from the bank lead only into data/: a step up or an absolute
    // path leads nowhere, for pages and lesson media alike.
    void pageNamesStayInsideData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file"); // under /prog/data; empty: refused
        QTest::newRow("a page") << u"help.htm"_s << u"/prog/data/help.htm"_s;
        QTest::newRow("a folder below") << u"dg/页 1.htm"_s << u"/prog/data/dg/页 1.htm"_s;
        QTest::newRow("a harmless dot") << u"./jy/a.htm"_s << u"/prog/data/jy/a.htm"_s;
        QTest::newRow("up and out") << u"../main.ini"_s << QString();
        QTest::newRow("up inside a path") << u"dg/../../etc/passwd"_s << QString();
        // Backslashes count as separators, so this is a step up like the one before.
        QTest::newRow("up with backslashes") << u"dg\\..\\..\\main.ini"_s << QString();
        // Refused although it would end inside data/: any step up is refused, not resolved.
        QTest::newRow("up and back in") << u"dg/../help.htm"_s << QString();
        QTest::newRow("absolute") << u"/etc/passwd"_s << QString();
        QTest::newRow("a drive") << u"C:/windows/win.ini"_s << QString();
        QTest::newRow("blank") << u" "_s << QString();
    }
    void pageNamesStayInsideData()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        // All three agree: dataFile gives an empty string, pageUrl an empty QUrl and mediaUrl no
        // value for a refused name.
        QCOMPARE(content::dataFile(u"/prog"_s, name), file);
        const QUrl expected = file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
        QCOMPARE(content::pageUrl(u"/prog"_s, {name, true}), expected);
        const std::optional<QUrl> media = content::mediaUrl(u"/prog"_s, name);
        QCOMPARE(media.value_or(QUrl()), expected);
    }

    // Each button is on only when its column holds an address. Its hint is 下载所有, then the course
    // name, then the package kind.
    void packageButtons_data()
    {
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<QString>("down");
        QTest::addColumn<bool>("audioOn");
        QTest::addColumn<bool>("notesOn");
        QTest::newRow("both addresses")
            << u"http://a/s.zip"_s << u"http://a/d.zip"_s << true << true;
        QTest::newRow("no audio") << u"0"_s << u"http://a/d.zip"_s << false << true;
        QTest::newRow("no notes") << u"http://a/s.zip"_s << u"0"_s << true << false;
        QTest::newRow("neither") << u"0"_s << u"0"_s << false << false;
        QTest::newRow("empty texts are no address") << QString() << u" "_s << false << false;
    }
    void packageButtons()
    {
        QFETCH(QString, speaker);
        QFETCH(QString, down);
        QFETCH(bool, audioOn);
        QFETCH(bool, notesOn);
        test::FixtureBank bank;
        bank.addCourse(u"M1"_s, u"网络基础"_s);
        bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        setPackages(bank, u"M1"_s, speaker, down);
        const content::CourseOutline outline =
            content::loadCourse(bank.db(), {u"M1"_s, u"网络基础"_s});
        QCOMPARE(outline.audio.enabled, audioOn);
        QCOMPARE(outline.notes.enabled, notesOn);
        if (audioOn) {
            QCOMPARE(outline.audio.address, speaker);
            QCOMPARE(outline.audio.hint, u"下载所有网络基础音视频文件"_s);
        }
        if (notesOn) {
            QCOMPARE(outline.notes.address, down);
            QCOMPARE(outline.notes.hint, u"下载所有网络基础讲义打包文件"_s);
        }
    }

    // A chapter row of kind "2" is an exam paper, so the course has no chapters, and both buttons
    // stay off although both addresses are set.
    void courseWithoutChaptersHasNoPackages()
    {
        test::FixtureBank bank;
        bank.addCourse(u"M1"_s, u"空课程"_s);
        setPackages(bank, u"M1"_s, u"http://a/s.zip"_s, u"http://a/d.zip"_s);
        bank.addChapter(u"E1"_s, u"试卷"_s, u"M1"_s, u"2"_s); // an exam paper is no chapter
        const content::CourseOutline outline =
            content::loadCourse(bank.db(), {u"M1"_s, u"空课程"_s});
        QVERIFY(outline.chapters.isEmpty());
        QVERIFY(!outline.audio.enabled);
        QVERIFY(!outline.notes.enabled);
    }

    // Lessons in different courses share a chapter name and a lesson name; only their ids tell
    // them apart.
    void courseTreeKeepsLessonsApartByTheirIds()
    {
        // Two courses with a chapter and a lesson of the same names.
        test::FixtureBank bank;
        bank.addCourse(u"M1"_s, u"课程一"_s);
        bank.addCourse(u"M2"_s, u"课程二"_s);
        bank.addChapter(u"C1"_s, u"第一章"_s, u"M1"_s);
        bank.addChapter(u"C2"_s, u"第二章"_s, u"M1"_s);
        bank.addChapter(u"D1"_s, u"第一章"_s, u"M2"_s);
        const qint64 first = addLesson(bank, u"C1"_s, u"1.1 概述"_s, u"0"_s, u"jy/m1.htm"_s, true);
        const qint64 second = addLesson(bank, u"C1"_s, u"1.2 它's"_s, u"0"_s, u"0"_s, false);
        const qint64 other = addLesson(bank, u"D1"_s, u"1.1 概述"_s, u"0"_s, u"jy/m2.htm"_s, true);

        const content::CourseOutline m1 = content::loadCourse(bank.db(), {u"M1"_s, u"课程一"_s});
        QCOMPARE(m1.chapters.size(), 2);
        QCOMPARE(m1.chapters[0].name, u"第一章"_s);
        QCOMPARE(m1.chapters[0].items.size(), 2);
        QCOMPARE(m1.chapters[0].items[0].id, first);
        QCOMPARE(m1.chapters[0].items[1].id, second);
        QCOMPARE(m1.chapters[0].items[1].name, u"1.2 它's"_s);
        QVERIFY(m1.chapters[1].items.isEmpty()); // a childless chapter

        // The plan is found by id alone, without the course, and an id with no row gives none.
        const auto plan = content::lessonPlan(bank.db(), u"/prog"_s, other);
        QVERIFY(plan);
        QCOMPARE(plan->page, QUrl::fromLocalFile(u"/prog/data/jy/m2.htm"_s));
        QVERIFY(!content::lessonPlan(bank.db(), u"/prog"_s, other + 100));
    }

    // "0" in speaker means no media; "0" or an empty url means no page, and ks_jy.htm is shown
    // instead, whatever the file flag says. The file flag tells a local page from a web one, while
    // media is taken as local or web from its text.
    void lessonPlans_data()
    {
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("file");
        QTest::addColumn<QString>("media"); // empty: the player is hidden
        QTest::addColumn<QString>("page");
        QTest::newRow("nothing of its own")
            << u"0"_s << u"0"_s << false << QString() << u"file:///prog/data/ks_jy.htm"_s;
        QTest::newRow("local page, web media")
            << u"http://127.0.0.1:9/a.mp3"_s << u"jy/C1.htm"_s << true
            << u"http://127.0.0.1:9/a.mp3"_s << u"file:///prog/data/jy/C1.htm"_s;
        QTest::newRow("web page, local media")
            << u"media/lesson.ogg"_s << u"http://127.0.0.1:9/p.htm"_s << false
            << u"file:///prog/data/media/lesson.ogg"_s << u"http://127.0.0.1:9/p.htm"_s;
        QTest::newRow("empty page reads as none")
            << u"0"_s << QString() << true << QString() << u"file:///prog/data/ks_jy.htm"_s;
    }
    void lessonPlans()
    {
        QFETCH(QString, speaker);
        QFETCH(QString, url);
        QFETCH(bool, file);
        QFETCH(QString, media);
        QFETCH(QString, page);
        test::FixtureBank bank;
        const qint64 id = addLesson(bank, u"C1"_s, u"课"_s, speaker, url, file);
        const auto plan = content::lessonPlan(bank.db(), u"/prog"_s, id);
        QVERIFY(plan);
        // Media is present exactly when the row expects a player.
        QCOMPARE(plan->media.has_value(), !media.isEmpty());
        if (plan->media)
            QCOMPARE(plan->media->toString(), media);
        QCOMPARE(plan->page.toString(), page);
    }

    // The video is looked up under data/mpg by its stem with any extension; here 1.ogv answers for
    // stem "1", while stem "3" finds nothing.
    void demoVideosAreFoundByTheirStem()
    {
        test::FixtureBank bank;
        QVERIFY(!content::demoVideo(bank.folder(), u"1"_s));
        QDir(bank.folder()).mkpath(u"data/mpg"_s);
        QFile video(dataFile(bank, u"mpg/1.ogv"_s));
        QVERIFY(video.open(QIODevice::WriteOnly));
        video.close();
        QCOMPARE(content::demoVideo(bank.folder(), u"1"_s), QUrl::fromLocalFile(video.fileName()));
        QVERIFY(!content::demoVideo(bank.folder(), u"3"_s));
    }
};

CORVASSE_TEST_CLASS(ContentLogicTest)
#include "tst_content_logic.moc"
