/*
 * Gathers a learner's progress from the database into a ProgressReport, then turns that report
 * into a PaperDocument whose body HTML uses the paper style sheet's classes. progressReport reads
 * the page count, the curve, the pass percent and the confidence figures once. It then reads each
 * course's mastery grid and readiness projection, or those of the one course asked for.
 * progressReportDocument writes the curve section, the averages and the confidence line, then a
 * section per course with a coloured mastery table built by the helpers below.
 */
#include "paper/progress_report.h"

#include "plan/study_plan.h"
#include "platform/database.h"
#include "records/history.h"
#include "store/bank.h"
#include "store/catalog.h"
#include "store/review_schedule.h"

using namespace Qt::StringLiterals;

namespace corvasse::paper {

ProgressReport progressReport(const platform::Database &db, const QDate &today, const QString &course)
{
    ProgressReport report;
    report.today = today;
    report.pages = db.scalar(u"select count(*) from page_total"_s).toInt();
    report.curve = records::curvePoints(db);
    report.passPercent = store::newestCoursePassPercent(db);
    report.confidence = store::confidenceFigures(db);
    for (const store::Course &c : store::loadCourses(db)) {
        // An empty course keeps every course; otherwise only a course matching by name or by id is
        // kept, so a name matching none leaves courses empty.
        if (!course.isEmpty() && c.name != course && c.id != course)
            continue;
        CourseProgress p;
        p.id = c.id;
        p.name = c.name;
        p.grid = plan::masteryGrid(db, c.id);
        p.projection = plan::project(plan::examBlueprint(db, c.id), plan::readGoal(db, c.id).passPercent);
        report.courses.append(p);
    }
    return report;
}

namespace {

// The cell's tint by level (none, not started, weak, fair, good): light
// enough for black text, and named in words in the cell as well.
QString levelColour(int level)
{
    static const char16_t *colours[] = {u"#ffffff", u"#eeeeee", u"#f8d0d0", u"#fbecb8", u"#cdebd0"};
    // Levels outside 0..4 are clamped, so a level of 7 takes the green of level 4 and a negative
    // one the white of level 0.
    return QString::fromUtf16(colours[qBound(0, level, 4)]);
}

QString masteryCell(const plan::MasteryCell &cell, const QDate &today)
{
    const int level = plan::cellLevel(cell);
    // Narrow cells: the days on a line of their own.
    QString text = htmlText(plan::cellText(cell, today, u"\n"_s));
    // Level 0 (no questions) gets no word, so that cell shows only the dash cellText gives.
    if (level > 0)
        text += u"<br>"_s + htmlText(plan::levelName(level));
    return u"<td bgcolor=\"%1\">%2</td>"_s.arg(levelColour(level), text);
}

QString masteryTable(const CourseProgress &course, const QDate &today)
{
    QString html = u"<table class=\"grid\" width=\"100%\"><tr bgcolor=\"#eef2f7\"><th>章节/试卷</th>"
                   "<th>单选题</th><th>多选题</th><th>判断题</th><th>合计</th></tr>"_s;
    for (const plan::MasteryRow &row : course.grid) {
        html += u"<tr><td>%1</td>"_s.arg(htmlText(row.paper ? row.name + u" (试卷)"_s : row.name));
        for (const plan::MasteryCell &cell : row.types)
            html += masteryCell(cell, today);
        // The last cell of each row is the row's total over all types.
        html += masteryCell(row.all, today) + u"</tr>"_s;
    }
    return html + u"</table>"_s;
}

} // namespace

PaperDocument progressReportDocument(const ProgressReport &r, const QImage &curve)
{
    PaperDocument doc;
    doc.title = u"学习进度报告"_s;
    QStringList names;
    for (const CourseProgress &c : r.courses)
        names.append(c.name);
    doc.titleLines = {u"课程: "_s + (names.isEmpty() ? u"无"_s : names.join(u"、"_s)),
                      u"练习和考试: %1 次"_s.arg(r.pages), u"打印日期: "_s + r.today.toString(u"yyyy-MM-dd"_s)};
    QString html = u"<h2>学习曲线</h2>"_s;
    // No finished page means no curve at all; a curve with points but a null picture gets a line
    // saying it could not be drawn.
    if (r.curve.isEmpty()) {
        html += u"<p>还没有完成的练习或考试,没有学习曲线。</p>"_s;
    } else if (curve.isNull()) {
        html += u"<p>学习曲线无法绘制。</p>"_s;
    } else {
        const QString name = QString::fromUtf16(curveImageName);
        doc.images.append({name, curve});
        html += u"<p align=\"center\"><img src=\"%1\" width=\"600\"></p>"_s.arg(name);
        html += u"<p class=\"meta\">每次练习和考试的正确率,1 为最近一次;及格线 %1%。</p>"_s.arg(
            QString::number(r.passPercent, 'g', 4));
    }
    if (!r.curve.isEmpty()) {
        double sum = 0;
        for (const QPointF &p : r.curve)
            sum += p.y();
        // The curve's first points are the newest pages, so the first ten (or all, when fewer)
        // give the recent average; 14 points give recent = 10, averaged over points 1 to 10.
        const int recent = int(qMin<qsizetype>(10, r.curve.size()));
        double recentSum = 0;
        for (int i = 0; i < recent; ++i)
            recentSum += r.curve[i].y();
        html += u"<p>共 %1 次,平均正确率 %2%;最近 %3 次平均 %4%。</p>"_s.arg(r.curve.size())
                    .arg(QString::number(sum / double(r.curve.size()), 'f', 1))
                    .arg(recent)
                    .arg(QString::number(recentSum / recent, 'f', 1));
    }
    html += u"<p>"_s + htmlText(store::confidenceText(r.confidence)) + u"</p>"_s;
    for (const CourseProgress &c : r.courses) {
        // Each course after the first on a page of its own, its grid with it.
        const bool first = &c == &r.courses.first();
        html += u"<h2%1>%2</h2>"_s.arg(first ? QString() : u" style=\"page-break-before:always\""_s,
                                       htmlText(c.name));
        html += u"<h3>考试准备</h3><p>%1</p>"_s.arg(htmlText(plan::projectionText(c.projection)));
        html += u"<h3>掌握情况</h3>"_s;
        if (c.grid.isEmpty())
            html += u"<p>本课程没有章节和试卷。</p>"_s;
        else
            html += masteryTable(c, r.today);
    }
    // Reached when courses is empty, as when the course named to progressReport matched none.
    if (r.courses.isEmpty())
        html += u"<p>没有可以报告的课程。</p>"_s;
    doc.bodyHtml = html;
    return doc;
}

} // namespace corvasse::paper
