// The learner's repeated distractors: options picked wrongly in more than
// one answer, with their questions.

#include "platform/database.h"
#include "records/distractors.h"
#include "store/problem_reports.h"
#include "support/fixture_bank.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace corvasse;

namespace {

// "p_id:option×times" of every repeated distractor, in the order given.
QStringList found(const platform::Database &db)
{
    QStringList out;
    for (const records::RepeatedDistractor &d : records::repeatedDistractors(db))
        out.append(u"%1:%2×%3"_s.arg(d.pId, d.option).arg(d.times));
    return out;
}

} // namespace

class DistractorsTest : public QObject
{
    Q_OBJECT

private slots:
    void optionsPickedWronglyMoreThanOnce()
    {
        // q1 single (key A), q2 multiple (key BD), q3 true/false (key B), q4 single.
        test::FixtureBank bank;
        bank.fillChapter(u"1231"_s);
        const auto answer = [&](const QString &page, const QString &pId, const QString &given) {
            bank.addAnswer(page, pId, given, true, false, 0);
        };
        // q1: C twice, B once; an unanswered row holding C does not count.
        answer(u"20260301080000"_s, u"q1"_s, u"C"_s);
        answer(u"20260302080000"_s, u"q1"_s, u"C"_s);
        answer(u"20260303080000"_s, u"q1"_s, u"B"_s);
        bank.addAnswer(u"20260304080000"_s, u"q1"_s, u"C"_s, false, false, 0);
        // q2: A three times (with right letters beside it), C twice; the
        // right letters B and D never count.
        answer(u"20260301080000"_s, u"q2"_s, u"AB"_s);
        answer(u"20260302080000"_s, u"q2"_s, u"ABCD"_s);
        answer(u"20260303080000"_s, u"q2"_s, u"AC"_s);
        // q3 true/false is no distractor question.
        answer(u"20260301080000"_s, u"q3"_s, u"A"_s);
        answer(u"20260302080000"_s, u"q3"_s, u"A"_s);
        QCOMPARE(found(bank.db()), (QStringList{u"q2:A×3"_s, u"q1:C×2"_s, u"q2:C×2"_s}));

        const records::RepeatedDistractor first = records::repeatedDistractors(bank.db()).first();
        QCOMPARE(first.optionText, u"选项A"_s);
        QCOMPARE(first.typeName, u"多选题"_s);
        QCOMPARE(first.courseName, u"计算机基础"_s);

        // A question the learner left out of his statistics is left out here;
        // a report without that choice changes nothing.
        store::addReport(bank.db(), {u"q1"_s, u"错别字"_s, {}, {}, false}, QDateTime::currentDateTime());
        QCOMPARE(found(bank.db()).size(), 3);
        store::addReport(bank.db(), {u"q2"_s, u"答案有误"_s, {}, {}, true}, QDateTime::currentDateTime());
        QCOMPARE(found(bank.db()), (QStringList{u"q1:C×2"_s}));
    }
};

CORVASSE_TEST_CLASS(DistractorsTest)
#include "tst_distractors.moc"
