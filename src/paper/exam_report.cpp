/*
 * Reads one exam page's results from the database into an ExamReport and renders them as HTML for
 * a PaperDocument. examReport takes the page's kind and elapsed time, then each answer row joined
 * with its question, chapter, course and timing. From these it totals scores by question type "1"
 * to "3" and gathers every question not marked right with its options, ticks, answers, note and
 * time, plus time review lines. examReportDocument turns the report into a figures table, a
 * per-type table, the time lines and the wrong-question list. newestExamPage picks the greatest
 * page id among pages of the three exam kinds.
 */
#include "paper/exam_report.h"

#include "exam/exam_scoring.h"
#include "exam/exam_timing.h"
#include "platform/database.h"
#include "store/answer_layer.h"
#include "store/bank.h"
#include "store/notes.h"
#include "store/time_review.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace corvasse::paper {

namespace {

// The kinds of the pages an exam window writes.
const QStringList examKinds = {u"模拟考试"_s, u"随机考试"_s, u"重新考试"_s};

// One decimal place, so 45 of 60 gives 75.0%. A zero or negative whole gives a dash instead of
// dividing.
QString percentText(double part, double whole)
{
    return whole > 0 ? QString::number(part * 100 / whole, 'f', 1) + u'%' : u"—"_s;
}

} // namespace

QString newestExamPage(const platform::Database &db)
{
    return db
        .scalar(u"select max(page_id) from page_total where p_type in (?, ?, ?)"_s,
                {examKinds[0], examKinds[1], examKinds[2]})
        .toString();
}

ExamReport examReport(const platform::Database &db, const QString &pageId)
{
    ExamReport report;
    report.pageId = pageId;
    const platform::RowSet total =
        db.query(u"select p_type, p_time from page_total where page_id=?"_s, {pageId});
    // Without a page_total row, the report carries only its page id.
    if (total.isEmpty())
        return report;
    report.kind = total.text(0);
    report.elapsed = total.text(1);

    // Columns: 0 id, 1 type, 2 stem, 3–8 options, 9 right answer, 10 analysis, 11–16 ticks, 17
    // given answer, 18 done, 19 right, 20 points, 21 chapter, 22 course, 23 ms. The left joins
    // keep rows whose question left the bank; rowid order keeps the paper order.
    const platform::RowSet rows = db.query(
        u"select d.p_id, c.p_type, c.p_subject_name, c.p_a, c.p_b, c.p_c, c.p_d, c.p_e, c.p_f,"
        " c.p_anwser, c.p_anwser_memo, d.p_a, d.p_b, d.p_c, d.p_d, d.p_e, d.p_f, d.p_answer,"
        " d.p_do_yn, d.p_real_yn, d.p_score, b.c_name, a.m_name, coalesce(t.spent_ms, 0)"
        " from test_page d left join ex_page_id c on c.p_id=d.p_id left join cap_id b on b.c_id=c.c_id"
        " left join ma_id a on a.m_id=b.m_id"
        " left join question_time t on t.page_id=d.page_id and t.p_id=d.p_id"
        " where d.page_id=? order by d.rowid"_s,
        {pageId});
    if (rows.isEmpty())
        return report;
    report.found = true;
    report.figures = store::pageFigures(db, pageId);
    report.lucky = store::luckyCount(db, pageId);
    const std::optional<exam::ExamPlan> plan = exam::examPlan(db, pageId);
    report.drawNumber = plan ? plan->drawNumber : 0;
    // A drawn paper number or the random kind marks the paper as random, and its name is replaced.
    const bool random = report.drawNumber > 0 || report.kind == u"随机考试"_s;
    // The place of the first question the bank still holds.
    for (const QVariantList &row : rows.rows()) {
        // A null course name means the joins found no question, chapter or course for that row.
        if (!row[22].isNull()) {
            report.course = row[22].toString();
            report.paper = row[21].toString();
            break;
        }
    }
    if (random)
        report.paper = u"随机试卷"_s;

    const QSet<QString> unsure = store::unsureQuestions(db, pageId);
    std::array<TypeFigures, 3> types{TypeFigures{u"1"_s}, TypeFigures{u"2"_s}, TypeFigures{u"3"_s}};
    QStringList wrongIds;
    int number = 0;
    for (const QVariantList &row : rows.rows()) {
        ++number;
        const QString type = row[1].toString();
        const bool done = row[18].toBool();
        const bool right = row[19].toBool();
        const double points = row[20].toDouble();
        // Types outside "1".."3" are left out of the totals but still listed when wrong.
        const int t = type.toInt() - 1;
        if (t >= 0 && t < 3) {
            TypeFigures &f = types[size_t(t)];
            ++f.questions;
            // The booleans add 0 or 1.
            f.done += done;
            f.right += right;
            f.score += right ? points : 0;
            f.full += points;
        }
        // Right questions are skipped only after number is counted, so wrong questions keep their
        // place on the paper.
        if (right)
            continue;
        ReportQuestion q;
        q.number = number;
        q.id = row[0].toString();
        q.type = type;
        q.stem = row[2].toString();
        store::Ticks ticks{};
        for (int o = 0; o < 6; ++o) {
            q.options[size_t(o)] = row[3 + o].toString();
            ticks[size_t(o)] = row[11 + o].toBool();
        }
        q.shown = store::shownOptions(type, q.options);
        q.answered = done;
        q.given = done ? store::displayAnswer(type, row[17].toString()) : QString();
        q.right = store::displayAnswer(type, row[9].toString());
        // Per-option marks are computed only for answered multiple-choice questions.
        if (done && type == store::type::multiple)
            q.marks = store::optionMarks(row[9].toString(), ticks);
        q.analysis = row[10].toString();
        q.unsure = unsure.contains(q.id);
        q.ms = row[23].toLongLong();
        report.wrong.append(q);
        wrongIds.append(q.id);
    }
    for (const TypeFigures &f : types) {
        if (f.questions > 0)
            report.perType.append(f);
    }
    // Notes for all wrong questions come in one call; a question without one gets an empty string
    // from QHash::value.
    const QHash<QString, QString> notes = store::notesOf(db, wrongIds);
    for (ReportQuestion &q : report.wrong)
        q.note = notes.value(q.id);

    const store::TimeReview review =
        store::reviewTimes(store::pageQuestionTimes(db, pageId), plan ? plan->totalSeconds * 1000LL : 0);
    if (review.measured)
        report.timeLines = store::timeReviewLines(review);
    return report;
}

namespace {

QString optionLines(const ReportQuestion &q)
{
    static const QString letters = u"ABCDEF"_s;
    QStringList lines;
    for (int o = 0; o < 6; ++o) {
        if (!q.shown[size_t(o)])
            continue;
        // Only shown options get a line. A mark is green when the option's mark is Right and red
        // otherwise.
        QString line = letters[o] + u". "_s + htmlText(q.options[size_t(o)]);
        const QString mark = store::optionMarkText(q.marks[size_t(o)]);
        if (!mark.isEmpty()) {
            const char16_t *colour = q.marks[size_t(o)] == store::OptionMark::Right ? u"#2e7d32" : u"#c62828";
            line += u" <span style=\"color:%1\">【%2】</span>"_s.arg(QString::fromUtf16(colour), mark);
        }
        lines.append(line);
    }
    return lines.join(u"<br>"_s);
}

QString figuresTable(const ExamReport &r)
{
    const struct
    {
        QString caption;
        QString value;
    } rows[] = {
        {u"考试课程"_s, htmlText(r.course)},
        {u"考试试卷"_s, htmlText(r.paper)},
        {u"试卷编号"_s, r.drawNumber > 0 ? QString::number(r.drawNumber) : u"无"_s},
        {u"考试时间"_s, htmlText(store::pageDateText(r.pageId))},
        {u"用时"_s, htmlText(r.elapsed)},
        {u"试卷题目数"_s, u"%1 题"_s.arg(r.figures.done + r.figures.notDone)},
        {u"已做完题数"_s, u"%1 题"_s.arg(r.figures.done)},
        {u"未完成题数"_s, u"%1 题"_s.arg(r.figures.notDone)},
        {u"正确题数"_s, u"%1 题"_s.arg(r.figures.right)},
        {u"错误题数"_s, u"%1 题"_s.arg(r.figures.wrong)},
        {u"满分"_s, store::scoreText(r.figures.full) + u" 分"_s},
        {u"得分"_s, u"<b>%1 分</b>"_s.arg(store::scoreText(r.figures.score))},
        {u"正确率"_s, exam::examAccuracyText(r.figures.score, r.figures.full)},
        {u"没把握"_s, u"蒙对 %1 题"_s.arg(r.lucky)},
    };
    QString html = u"<table class=\"grid\" width=\"100%\">"_s;
    // The 14 caption–value pairs fill two per table row, giving 7 rows; the j bound also guards an
    // odd count.
    for (size_t i = 0; i < std::size(rows); i += 2) {
        html += u"<tr>"_s;
        for (size_t j = i; j < i + 2 && j < std::size(rows); ++j)
            html += u"<td width=\"18%\" bgcolor=\"#eef2f7\">%1</td><td width=\"32%\">%2</td>"_s.arg(
                rows[j].caption, rows[j].value);
        html += u"</tr>"_s;
    }
    return html + u"</table>"_s;
}

QString typeTable(const ExamReport &r)
{
    QString html = u"<table class=\"grid\" width=\"100%\">"
                   "<tr bgcolor=\"#eef2f7\"><th>题型</th><th>题数</th><th>已做</th><th>正确</th>"
                   "<th>得分</th><th>满分</th><th>得分率</th></tr>"_s;
    // One row per type that had questions, since perType holds only those.
    for (const TypeFigures &f : r.perType) {
        html += u"<tr><td>%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td>"
                "<td align=\"right\">%4</td><td align=\"right\">%5</td><td align=\"right\">%6</td>"
                "<td align=\"right\">%7</td></tr>"_s.arg(store::typeName(f.type))
                    .arg(f.questions)
                    .arg(f.done)
                    .arg(f.right)
                    .arg(store::scoreText(f.score), store::scoreText(f.full), percentText(f.score, f.full));
    }
    return html + u"</table>"_s;
}

} // namespace

PaperDocument examReportDocument(const ExamReport &r, const QDate &printed)
{
    PaperDocument doc;
    doc.title = u"考试成绩报告"_s;
    doc.titleLines = {u"课程: "_s + r.course, u"试卷: "_s + r.paper,
                      u"考试时间: "_s + store::pageDateText(r.pageId),
                      u"得分: %1 / %2 分"_s.arg(store::scoreText(r.figures.score), store::scoreText(r.figures.full)),
                      u"打印日期: "_s + printed.toString(u"yyyy-MM-dd"_s)};
    QString html = u"<h2>成绩</h2>"_s + figuresTable(r);
    html += u"<h2>各题型得分</h2>"_s + typeTable(r);
    html += u"<h2>用时分析</h2>"_s;
    // An empty timeLines list gives an explanatory paragraph instead of time lines.
    if (r.timeLines.isEmpty())
        html += u"<p>本次考试没有记录每题用时。</p>"_s;
    for (const QString &line : r.timeLines)
        html += u"<p>"_s + htmlText(line) + u"</p>"_s;
    html += u"<h2>错题与解析(共 %1 题)</h2>"_s.arg(r.wrong.size());
    // With no wrong questions, a single paragraph replaces the list.
    if (r.wrong.isEmpty())
        html += u"<p>本次考试没有做错或未做的题目。</p>"_s;
    for (const ReportQuestion &q : r.wrong) {
        QString meta = store::typeName(q.type);
        if (q.unsure)
            meta += u" · 没把握"_s;
        if (q.ms > 0)
            meta += u" · 用时 "_s + store::durationText(q.ms);
        html += u"<p class=\"question\">第%1题 %2</p>"_s.arg(q.number).arg(htmlText(q.stem));
        html += u"<p class=\"meta\">%1</p>"_s.arg(htmlText(meta));
        html += u"<p class=\"options\">%1</p>"_s.arg(optionLines(q));
        // An unanswered question shows a placeholder instead of the given answer.
        html += u"<p><span class=\"mine\">您的答案: %1</span> &nbsp;&nbsp; <span class=\"right\">正确答案: %2</span></p>"_s
                    .arg(q.answered ? htmlText(q.given) : u"未作答"_s, htmlText(q.right));
        // A blank analysis shows a placeholder; a blank note is left out entirely.
        html += u"<p class=\"analysis\">【解析】%1</p>"_s.arg(
            q.analysis.trimmed().isEmpty() ? u"无"_s : htmlText(q.analysis));
        if (!q.note.trimmed().isEmpty())
            html += u"<p class=\"note\">【我的笔记】%1</p>"_s.arg(htmlText(q.note));
    }
    doc.bodyHtml = html;
    return doc;
}

} // namespace corvasse::paper
