/*
 * Estimates a course's mock-exam score from the learner's answers. examBlueprint reads, in one
 * grouped query, each chapter-or-paper and type's question count, points and schedule tallies,
 * then lays out the exam as the mean paper or, without papers, the random exam's limits. project
 * turns each type's smoothed accuracy into an expected score and a variance that treats every
 * question as an independent right-or-wrong, then derives a nine-in-ten band and a pass chance
 * from the normal curve. projectionText formats the result for the panel.
 */
#include "plan/readiness.h"

#include "exam/exam_builder.h"
#include "platform/database.h"
#include "store/bank.h"
#include "store/bank_update.h"
#include "store/problem_reports.h"
#include "store/page_records.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvasse::plan {

double ExamBlueprint::fullMarks() const
{
    double full = 0;
    // Sums count times points per type; e.g. 60×1 + 40×2 + 60×1 gives 200.
    for (const ExamType &t : types)
        full += t.count * t.points;
    return full;
}

ExamBlueprint examBlueprint(const platform::Database &db, const QString &courseId)
{
    // Per chapter or paper and type: its questions, their points and what
    // the schedule says of them; one pass over the course's questions. A
    // question the learner left out of his statistics still takes its place
    // in the exam, answered as one he has not seen.
    const platform::RowSet rows = db.query(
        u"select b.c_id, b.m_type, c.p_type, count(c.p_id), sum(c.p_score), count(s.p_id),"
        " coalesce(sum(s.last_right), 0)"
        " from cap_id b join ex_page_id c on c.c_id=b.c_id"
        " left join review_schedule s on s.p_id=c.p_id and "_s +
            store::countedCondition(u"c.p_id"_s) + u" where b.m_id=?"_s + store::drawableChapter(u"b.c_id"_s) +
            store::drawableQuestion(u"c.p_id"_s) + u" group by b.c_id, b.m_type, c.p_type"_s,
        {courseId});
    struct Pool
    {
        QList<Tally> cells;
        int questions = 0;
        double points = 0;
    };
    std::array<Pool, 3> papers;
    std::array<Pool, 3> chapters;
    std::array<Tally, 3> overall;
    QStringList paperIds;
    for (const QVariantList &row : rows.rows()) {
        // Question types 1..3 become indexes 0..2; any other type is skipped.
        const int t = row[2].toInt() - 1;
        if (t < 0 || t > 2)
            continue;
        const bool paper = row[1].toString() == store::kind::paper;
        // Columns: the group's question count, its count of schedule rows (seen), and the sum of
        // last_right (right).
        const Tally cell{row[3].toInt(), row[5].toInt(), row[6].toInt()};
        // The overall tally takes both paper and chapter rows, whichever pool the blueprint later
        // uses.
        Pool &pool = (paper ? papers : chapters)[size_t(t)];
        pool.cells.append(cell);
        pool.questions += cell.questions;
        pool.points += row[4].toDouble();
        overall[size_t(t)].questions += cell.questions;
        overall[size_t(t)].seen += cell.seen;
        overall[size_t(t)].right += cell.right;
        // Distinct paper ids; their number divides each type's question count into a mean paper.
        if (paper && !paperIds.contains(row[0].toString()))
            paperIds.append(row[0].toString());
    }
    ExamBlueprint blueprint;
    // A single paper row makes the whole blueprint paper-based, and the chapter pools are then
    // left unused.
    blueprint.fromPapers = !paperIds.isEmpty();
    for (size_t t = 0; t < 3; ++t) {
        const Pool &pool = blueprint.fromPapers ? papers[t] : chapters[t];
        ExamType &type = blueprint.types[t];
        type.cells = pool.cells;
        type.overall = overall[t];
        // The mean score per question in the pool; an empty pool gives 0 points and a count of 0.
        type.points = pool.questions > 0 ? pool.points / pool.questions : 0;
        // E.g. 100 single-choice questions over 3 papers: lround(33.3) = 33. Without papers the
        // limit is capped by the questions the chapters hold.
        type.count = blueprint.fromPapers ? int(std::lround(double(pool.questions) / paperIds.size()))
                                          : qMin(exam::randomLimits[t], pool.questions);
    }
    return blueprint;
}

double typeAccuracy(const Tally &overall, int typeIndex)
{
    // With nothing seen this is the guess rate; e.g. single choice, 15 right of 20: (15 + 10×0.25)
    // / 30 ≈ 0.583.
    return (overall.right + typePriorWeight * guessRates[size_t(typeIndex)]) / (overall.seen + typePriorWeight);
}

double cellAccuracy(const Tally &cell, double typeRate)
{
    // E.g. 3 of 3 right with a type rate of 0.6: (3 + 2.4) / 7 ≈ 0.771, so a few answers move it
    // only part way.
    return (cell.right + cellPriorWeight * typeRate) / (cell.seen + cellPriorWeight);
}

namespace {
// The standard normal distribution's lower tail.
double normalBelow(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}
// The band that holds nine in ten: 1.645 standard deviations either side.
constexpr double bandWidth = 1.6449;
} // namespace

Projection project(const ExamBlueprint &blueprint, double passPercent)
{
    Projection p;
    p.fullMarks = blueprint.fullMarks();
    // The lowest score in half points that reaches the share.
    p.passLine = std::ceil(p.fullMarks * passPercent / 100 * 2 - 1e-9) / 2;
    double variance = 0;
    for (int t = 0; t < 3; ++t) {
        const ExamType &type = blueprint.types[size_t(t)];
        // A type the exam does not hold adds nothing and does not count toward hasAnswers.
        if (type.count == 0)
            continue;
        p.hasAnswers = p.hasAnswers || type.overall.seen > 0;
        const double typeRate = typeAccuracy(type.overall, t);
        // The chance of a right answer to a question drawn from the pool.
        double expected = 0;
        int questions = 0;
        for (const Tally &cell : type.cells) {
            // Seen questions take their cell's accuracy; unseen ones take the type's rate.
            expected += cell.seen * cellAccuracy(cell, typeRate) + (cell.questions - cell.seen) * typeRate;
            questions += cell.questions;
        }
        const double rate = questions > 0 ? expected / questions : typeRate;
        p.mean += type.count * type.points * rate;
        // Each question scores points×rate on average with variance points²·rate·(1−rate);
        // independent questions add their variances.
        variance += type.count * type.points * type.points * rate * (1 - rate);
    }
    const double sd = std::sqrt(variance);
    // The band is clipped to 0..full marks.
    p.low = qMax(0.0, p.mean - bandWidth * sd);
    p.high = qMin(p.fullMarks, p.mean + bandWidth * sd);
    // A zero spread (every rate 0 or 1, or no questions) leaves only sure pass or sure fail.
    if (sd > 0)
        p.passChance = 1 - normalBelow((p.passLine - p.mean) / sd);
    else
        p.passChance = p.mean >= p.passLine ? 1 : 0;
    return p;
}

int chancePercent(double chance)
{
    // E.g. 0.996 rounds to 100 and is held at 99; 0.004 rounds to 0 and is raised to 1.
    return qBound(1, int(std::lround(chance * 100)), 99);
}

QString projectionText(const Projection &p)
{
    if (!p.hasAnswers)
        return QString::fromUtf16(noReadinessText);
    // Mean and band are rounded half to even; the pass line goes through store::scoreText so a
    // half point can show.
    const auto whole = [](double v) { return QString::number(exam::roundHalfEven(v)); };
    return u"预计得分 %1 分 (%2-%3),及格线 %4 分,通过可能性约 %5%"_s.arg(
        whole(p.mean), whole(p.low), whole(p.high), store::scoreText(p.passLine),
        QString::number(chancePercent(p.passChance)));
}

} // namespace corvasse::plan
