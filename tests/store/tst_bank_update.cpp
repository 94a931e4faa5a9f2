// Bank updates: the package a publisher writes and its application to a
// learner's bank, which keeps every record of his.

#include "exam/exam_builder.h"
#include "exam/exam_session.h"
#include "platform/database.h"
#include "practice/page_builder.h"
#include "practice/special_sets.h"
#include "store/bank_package.h"
#include "store/bank_update.h"
#include "store/catalog.h"
#include "store/records_check.h"
#include "store/schema.h"
#include "support/files.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"
#include "support/update_fixture.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;
namespace update = corvasse::test::update;

namespace {

// A fixed application time lets the tests compare the stamp that the update writes into
// question_changes against a known value instead of the clock.
const QDateTime appliedAt(QDate(2026, 2, 1), QTime(10, 0));
// appliedAt written as digits from year to second; the change-note assertions expect changed_at in
// exactly this form.
const QString appliedStamp = u"20260201100000"_s;

// A package of the second version of the bank, dated date, in folder.
QString versionTwoPackage(const QString &folder, const QString &date = u"2026-02-01"_s)
{
    // The master bank is filled with version-two content, and its marks and records are whatever
    // the fixture leaves there.
    test::FixtureBank master;
    update::fillVersionTwo(master);
    // The file name comes from store::packageFileName(date), so two packages with different dates
    // can share one folder, as the "older" refusal case needs.
    const QString path = folder + u"/"_s + store::packageFileName(date);
    store::writePackage(master.path(), path, date);
    return path;
}

} // namespace

class BankUpdateTest : public QObject
{
    Q_OBJECT

private slots:
    // A package must carry the publisher's content but none of the learner's marks, and
    // contentDigest must change with content but not with marks.
    void packageHoldsThePublishersContentWithoutMarks()
    {
        QTemporaryDir dir;
        test::FixtureBank master;
        update::fillVersionTwo(master);
        // Marking q2 in the master before writing puts something into the source that the package
        // has to drop.
        master.db().exec(u"update ex_page_id set p_mask=1, p_ok_mask=1 where p_id='q2'"_s);
        const QString path = dir.filePath(u"p.cvb"_s);
        const store::PackageManifest written = store::writePackage(master.path(), path, u"2026-02-01"_s);
        // One file that stands alone.
        QVERIFY(!QFileInfo::exists(path + u"-wal"_s));
        // The package is opened read-only as an ordinary database, so the manifest can be read
        // back from it.
        const platform::Database package = platform::Database::openReadOnly(path);
        const store::PackageManifest read = store::readManifest(package);
        QCOMPARE(read.date, u"2026-02-01"_s);
        QCOMPARE(read.bank, u"M1"_s);
        QCOMPARE(read.questions, 7);
        // The digest in the manifest matches both the value that writePackage returned and the
        // digest computed from the master itself.
        QCOMPARE(read.content, written.content);
        QCOMPARE(read.content, store::contentDigest(master.db()));
        // Questions keep the master's rowid order, not only the same set of ids.
        QCOMPARE(test::columnValues(package, u"select p_id from ex_page_id order by rowid"_s),
                 test::columnValues(master.db(), u"select p_id from ex_page_id order by rowid"_s));
        // The mark set on q2 above must be cleared in the copy.
        QCOMPARE(package.scalar(u"select count(*) from ex_page_id where p_mask=1 or p_ok_mask=1"_s).toInt(), 0);
        QCOMPARE(test::columnValues(package, u"select ks_name from ks_dg"_s), QStringList{u"新指南"_s});
        // The learner's marks are no content: the digest does not see them.
        master.db().exec(u"update ex_page_id set p_ok_mask=0 where p_id='q2'"_s);
        // The master was digested while q2 was marked; clearing the mark leaves the digest equal,
        // which shows marks are outside it.
        QCOMPARE(store::contentDigest(master.db()), written.content);
        // Changing a question's answer memo is a content change, so the digest must move.
        master.db().exec(u"update ex_page_id set p_anwser_memo='新解析' where p_id='q2'"_s);
        QVERIFY(store::contentDigest(master.db()) != written.content);
    }

    // An update list survives a write and parse, including a leading UTF-8 byte order mark that
    // the parser must skip.
    void updateListRoundTrip()
    {
        const store::UpdateList list{u"2026-02-01"_s, u"bank-2026-02-01.cvb"_s, 4096,
                                     u"ab12"_s, u"M1_M2"_s};
        const QByteArray text = store::updateListText(list);
        // The date is the first line of the text.
        QVERIFY(text.startsWith("2026-02-01\n"));
        // The BOM bytes are prepended to the written text to show that parsing tolerates them.
        const store::UpdateList read = store::parseUpdateList("\xEF\xBB\xBF" + text);
        QCOMPARE(read.date, list.date);
        QCOMPARE(read.package, list.package);
        QCOMPARE(read.size, list.size);
        QCOMPARE(read.sha256, list.sha256);
        QCOMPARE(read.bank, list.bank);
        // A list of the date alone, as older publishers write it.
        const store::UpdateList bare = store::parseUpdateList("2012-03-05 10:00:00\r\nsys.htm\r\n");
        // The whole first line, time included, is kept as the date, with its CRLF ending stripped.
        QCOMPARE(bare.date, u"2012-03-05 10:00:00"_s);
        // The second line here is not taken as a package name; with no package, the size reads as
        // -1.
        QVERIFY(bare.package.isEmpty());
        QCOMPARE(bare.size, -1);
    }

    // Applying version two to a version-one bank with history changes content only: record tables
    // stay byte-for-byte and marks survive.
    void updateKeepsTheLearnersHistory()
    {
        QTemporaryDir dir;
        const QString package = versionTwoPackage(dir.path());
        test::FixtureBank bank;
        update::fillVersionOne(bank);
        update::addHistory(bank);
        // A dump of the record tables taken before the update is the baseline for the equality
        // check that follows it.
        const QString records = test::tableDump(bank.db(), update::recordTables);
        // Keeping q1's rowid lets the test prove that the changed question is updated in place
        // rather than deleted and inserted again.
        const QString q1Rowid = bank.db().scalar(u"select rowid from ex_page_id where p_id='q1'"_s).toString();

        const store::UpdateSummary summary = store::applyPackage(bank.db(), package, appliedAt);
        QCOMPARE(summary.date, u"2026-02-01"_s);
        // The expected counts match the two fixture versions: one stem changed, two new questions,
        // e2 retired because it has answers, and q4 removed because it has none.
        QCOMPARE(summary.questionsChanged, 1);
        QCOMPARE(summary.questionsAdded, 2);
        QCOMPARE(summary.questionsRetired, 1);
        QCOMPARE(summary.questionsRemoved, 1);
        QCOMPARE(summary.chaptersAdded, 1);

        // Records: the same rows, the same order.
        QCOMPARE(test::tableDump(bank.db(), update::recordTables), records);
        // After the update the records must still pass their own consistency check, and the schema
        // must match what the store expects.
        QVERIFY(store::checkRecords(bank.db()).ok());
        QVERIFY(store::schemaMismatches(bank.db()).isEmpty());
        // The bank now reports the package's date as its last update, which the "older" refusal
        // case relies on.
        QCOMPARE(store::bankUpdateDate(bank.db()), u"2026-02-01"_s);

        // The changed question in place, its note's time, the star kept.
        QCOMPARE(bank.db().scalar(u"select rowid from ex_page_id where p_id='q1'"_s).toString(), q1Rowid);
        QCOMPARE(bank.db().scalar(u"select p_subject_name from ex_page_id where p_id='q1'"_s).toString(),
                 update::changedStem);
        // Only q1 gets a change note, stamped with the application time.
        QCOMPARE(test::columnValues(bank.db(), u"select p_id || ' ' || changed_at from question_changes"_s),
                 QStringList{u"q1 "_s + appliedStamp});
        // The package has no marks at all, yet q2's mark in the learner's bank stays set.
        QVERIFY(bank.db().scalar(u"select p_ok_mask from ex_page_id where p_id='q2'"_s).toBool());

        // Taken out: the answered one kept and retired, the other gone.
        QCOMPARE(test::columnValues(bank.db(), u"select kind || id from bank_retired"_s), QStringList{u"qe2"_s});
        QCOMPARE(bank.db().scalar(u"select count(*) from ex_page_id where p_id='q4'"_s).toInt(), 0);
        // e2 stays in its old position because it is retired, not deleted; the new questions n1
        // and n2 follow all existing rows.
        QCOMPARE(test::columnValues(bank.db(), u"select p_id from ex_page_id order by rowid"_s),
                 (QStringList{u"q1"_s, u"q2"_s, u"q3"_s, u"e1"_s, u"e2"_s, u"e3"_s, u"n1"_s, u"n2"_s}));

        // New: the chapter listed, the content replaced.
        QCOMPARE(store::loadChapters(bank.db(), u"M1"_s, store::kind::chapter).size(), 2);
        QCOMPARE(test::columnValues(bank.db(), u"select ks_name from ks_dg"_s), QStringList{u"新指南"_s});
        // Guide and welcome text are replaced wholesale by the package's rows.
        QCOMPARE(test::columnValues(bank.db(), u"select s_text from soft_text"_s), QStringList{u"欢迎使用第一版"_s});
    }

    // A retired question still shows up when old pages are reviewed, but no new exam, count or
    // special set picks it.
    void retiredQuestionsStayInHistoryButNeverInNewPages()
    {
        QTemporaryDir dir;
        const QString package = versionTwoPackage(dir.path());
        test::FixtureBank bank;
        update::fillVersionOne(bank);
        update::addHistory(bank);
        store::applyPackage(bank.db(), package, appliedAt);

        // The old exam page's review still shows e2 with its question.
        exam::ExamSession review(bank.db());
        review.open(update::examPage);
        QCOMPARE(review.rowCount(), 2);
        QCOMPARE(review.question(1).stem, u"题目 e2"_s);
        QCOMPARE(review.question(1).paperName, u"试卷 P1"_s);

        // New pages: the paper, a random exam, the paper's counts.
        const QDateTime later = appliedAt.addDays(1);
        // The fixed exam for paper P1 holds only the paper's remaining questions.
        const exam::ExamPage fixed = exam::buildFixedExam(bank.db(), u"P1"_s, later);
        QCOMPARE(test::columnValues(bank.db(), u"select p_id from test_page where page_id=? order by p_id"_s,
                                    {fixed.pageId}),
                 (QStringList{u"e1"_s, u"e3"_s}));
        // A fixed seed keeps the random draws reproducible across runs.
        QRandomGenerator random(3);
        const exam::ExamPage drawn = exam::buildRandomExam(bank.db(), u"M1"_s, later.addSecs(1), random);
        QCOMPARE(bank.db().scalar(u"select count(*) from test_page where page_id=? and p_id='e2'"_s,
                                  {drawn.pageId}).toInt(), 0);
        // Only e1 and e3 are left to draw, so the random exam has exactly two questions.
        QCOMPARE(drawn.questions, 2);
        // The numbered draws of the exam panel, in each of their modes.
        for (const exam::DrawMode mode : {exam::DrawMode::Uniform, exam::DrawMode::UnseenFirst, exam::DrawMode::Weak}) {
            // Each numbered draw uses a fresh number from the same seeded generator, and each page
            // gets its own time, one or more seconds after the earlier draw.
            const int number = exam::newDrawNumber(mode, random);
            const exam::ExamPage numbered =
                exam::buildRandomExam(bank.db(), u"M1"_s, later.addSecs(2 + int(mode)), number);
            QCOMPARE(test::columnValues(bank.db(), u"select p_id from test_page where page_id=? order by p_id"_s,
                                        {numbered.pageId}),
                     (QStringList{u"e1"_s, u"e3"_s}));
        }
        // P1's count falls from the three it has in version one to two.
        QCOMPARE(store::countChapter(bank.db(), u"P1"_s, store::kind::paper).total, 2);

        // The wrong-answer set no longer draws it (e2 was answered wrong).
        practice::SetRequest wrong{practice::SpecialSet::WrongAnswers, u"M1"_s, practice::DateWindow::All, {}, later};
        const practice::SetQuery query = practice::setQuery(wrong);
        practice::computeSet(bank.db(), query);
        // e2 is excluded even though its answer was wrong, which leaves q1 as the only member.
        QCOMPARE(test::columnValues(bank.db(), u"select p_id from tmp_id"_s), QStringList{u"q1"_s});
    }

    // Answers given before a question's content changed are flagged per page and question, and the
    // flag clears once the question is answered again.
    void answersGivenBeforeAChangeAreMarked()
    {
        QTemporaryDir dir;
        const QString package = versionTwoPackage(dir.path());
        test::FixtureBank bank;
        update::fillVersionOne(bank);
        update::addHistory(bank);
        store::applyPackage(bank.db(), package, appliedAt);

        // The old page: the changed question's answer, not the others.
        QVERIFY(store::answeredBeforeChange(bank.db(), update::practicePage, u"q1"_s));
        QVERIFY(!store::answeredBeforeChange(bank.db(), update::practicePage, u"q2"_s));
        QVERIFY(!store::answeredBeforeChange(bank.db(), update::practicePage, u"q3"_s));

        // The wrong answer is still in the wrong-answer set, and the set's
        // page carries it over with the note.
        const QDateTime later = appliedAt.addDays(1);
        practice::SetRequest wrong{practice::SpecialSet::WrongAnswers, u"M1"_s, practice::DateWindow::All, {}, later};
        const practice::SetQuery query = practice::setQuery(wrong);
        // The wrong-answer set still holds q1 after the change.
        QCOMPARE(practice::computeSet(bank.db(), query).total, 1);
        const practice::SpecialPage page =
            practice::buildSpecialPage(bank.db(), query, practice::SpecialSet::WrongAnswers, 1, later);
        QVERIFY(store::answeredBeforeChange(bank.db(), page.pageId, u"q1"_s));
        // Answered again after the change: no note.
        bank.db().exec(u"update test_page set p_do_yn=1, p_answer='A' where page_id=? and p_id='q1'"_s, {page.pageId});
        QVERIFY(!store::answeredBeforeChange(bank.db(), page.pageId, u"q1"_s));
        // A chapter page made after the change holds no earlier answer.
        QRandomGenerator random(1);
        const practice::BuildResult chapter = practice::buildChapterPage(
            bank.db(), {u"C1"_s, {u"2"_s, u"0"_s, u"0"_s}, false, later.addSecs(5)}, random);
        // A chapter page built after the update starts without answers, so nothing is flagged.
        QVERIFY(!store::answeredBeforeChange(bank.db(), chapter.pageId, u"q1"_s));
    }

    // Applying the same package twice makes no second change.
    void reapplyingChangesNothing()
    {
        QTemporaryDir dir;
        const QString package = versionTwoPackage(dir.path());
        test::FixtureBank bank;
        update::fillVersionOne(bank);
        update::addHistory(bank);
        store::applyPackage(bank.db(), package, appliedAt);
        QStringList tables = test::columnValues(bank.db(), u"select name from sqlite_master where type='table'"_s);
        // bank_updates is left out of the comparison, because each application may write to it.
        tables.removeAll(u"bank_updates"_s);
        const QString before = test::tableDump(bank.db(), tables);
        // The second application is stamped sixty seconds later, so any row it wrote with a
        // timestamp would differ in the dump.
        const store::UpdateSummary again = store::applyPackage(bank.db(), package, appliedAt.addSecs(60));
        QCOMPARE(again.questionsChanged + again.questionsAdded + again.questionsRetired + again.questionsRemoved, 0);
        QCOMPARE(test::tableDump(bank.db(), tables), before);
    }

    // A later package that restores a retired question takes it out of retirement, so it counts
    // and draws again.
    void questionComingBackIsDrawnAgain()
    {
        QTemporaryDir dir;
        test::FixtureBank bank;
        update::fillVersionOne(bank);
        update::addHistory(bank);
        store::applyPackage(bank.db(), versionTwoPackage(dir.path()), appliedAt);
        // The third version has e2 again.
        test::FixtureBank master;
        // The third version is built from version-one content, which contains e2, q4 and only the
        // original chapter.
        update::fillVersionOne(master);
        const QString third = dir.filePath(u"third.cvb"_s);
        store::writePackage(master.path(), third, u"2026-03-01"_s);
        const store::UpdateSummary summary = store::applyPackage(bank.db(), third, appliedAt.addDays(30));
        // e2 is back in the content, so nothing is retired and bank_retired is emptied.
        QCOMPARE(summary.questionsRetired, 0);
        QCOMPARE(bank.db().scalar(u"select count(*) from bank_retired"_s).toInt(), 0);
        // P1 counts e2 again, returning to three questions.
        QCOMPARE(store::countChapter(bank.db(), u"P1"_s, store::kind::paper).total, 3);
        // q4 came back as a new question; C2 (no answers) is gone again.
        QCOMPARE(summary.questionsAdded, 1);
        // C2 has no answers, so dropping it from the content removes it from the chapter list.
        QCOMPARE(store::loadChapters(bank.db(), u"M1"_s, store::kind::chapter).size(), 1);
    }

    void refusedPackagesLeaveTheBankAsItWas_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("not a database") << u"garbage"_s;
        QTest::newRow("a bank, not a package") << u"bank"_s;
        QTest::newRow("another bank's package") << u"other"_s;
        QTest::newRow("older than the last update") << u"older"_s;
        QTest::newRow("missing") << u"missing"_s;
    }
    // Every refused package raises PackageError and leaves every table of the bank exactly as it
    // was.
    void refusedPackagesLeaveTheBankAsItWas()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        test::FixtureBank bank;
        update::fillVersionOne(bank);
        update::addHistory(bank);
        QString package = dir.filePath(u"p.cvb"_s);
        if (what == u"garbage"_s) {
            // A file of 4096 'x' bytes is not a database.
            test::writeFile(package, QByteArray(4096, 'x'));
        } else if (what == u"bank"_s) {
            test::FixtureBank other;
            update::fillVersionTwo(other);
            // Folding the WAL into the main file before copying makes the copied bank hold all of
            // its data in one file.
            other.db().exec(u"pragma wal_checkpoint(truncate)"_s);
            QVERIFY(QFile::copy(other.path(), package));
        } else if (what == u"other"_s) {
            test::FixtureBank other;
            other.addCourse(u"X9"_s, u"另一门课"_s);
            other.addChapter(u"XC"_s, u"章"_s, u"X9"_s);
            other.addQuestion(u"XC"_s, u"x1"_s, u"1"_s, u"A"_s, 0.5);
            // This package is well formed but built from a bank with only course X9, so it does
            // not belong to this learner's bank.
            store::writePackage(other.path(), package, u"2026-02-01"_s);
        } else if (what == u"older"_s) {
            // Applying a later-dated package first makes the earlier-dated one that follows older
            // than the bank's last update.
            store::applyPackage(bank.db(), versionTwoPackage(dir.path(), u"2026-03-01"_s), appliedAt);
            package = versionTwoPackage(dir.path(), u"2026-02-01"_s);
        } else {
            package = dir.filePath(u"none.cvb"_s);
        }
        // A dump of all tables, not only the records, so a partly applied update would show up.
        const QString before = test::tableDump(bank.db());
        QVERIFY_THROWS_EXCEPTION(store::PackageError, store::applyPackage(bank.db(), package, appliedAt));
        QCOMPARE(test::tableDump(bank.db()), before);
        // Nothing is left attached to the bank's connection.
        QVERIFY(!test::columnValues(bank.db(), u"select name from pragma_database_list"_s).contains(u"pkg"_s));
    }
};

CORVASSE_TEST_CLASS(BankUpdateTest)
#include "tst_bank_update.moc"
