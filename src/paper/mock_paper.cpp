/*
 * Builds a printable mock exam from the database. The fixed-paper and random-draw builders get
 * (p_id, p_score) rows from the exam code, and readQuestions turns them into questions with their
 * texts and points. mockPaperDocument then joins the HTML of up to three parts: the question
 * paper, the answer sheet and the key. Each part rebuilds the same type sections and numbers
 * questions by their position in the whole paper, so a question has one number in every part.
 */
#include "paper/mock_paper.h"

#include "exam/exam_builder.h"
#include "platform/database.h"
#include "store/bank.h"
#include "store/page_records.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace corvasse::paper {

namespace {

// Indexed by option position 0..5, so letters[o] labels option o even when earlier options are
// hidden.
const QString letters = u"ABCDEF"_s;

// The questions of the rows (p_id, p_score) in their order, with their texts.
QList<PaperQuestion> readQuestions(const platform::Database &db, const QList<QVariantList> &chosen)
{
    // Column 0 of each chosen row is the question id; all ids go into a single IN query rather
    // than one query per question.
    platform::Params ids;
    for (const QVariantList &row : chosen)
        ids.append(row[0]);
    // Keyed by id because the IN query returns rows in no order the code relies on; the second
    // loop restores the chosen order.
    QHash<QString, PaperQuestion> byId;
    const platform::RowSet rows = db.queryIn(u"select p_id, p_type, p_subject_name, p_a, p_b, p_c, "
                                             u"p_d, p_e, p_f, p_anwser, p_anwser_memo"
                                             " from ex_page_id where p_id in (%1)"_s,
                                             ids);
    for (const QVariantList &row : rows.rows()) {
        PaperQuestion q;
        q.id = row[0].toString();
        q.type = row[1].toString();
        q.stem = row[2].toString();
        // Columns 3..8 are p_a..p_f, one per option slot.
        for (int o = 0; o < 6; ++o)
            q.options[size_t(o)] = row[3 + o].toString();
        q.shown = store::shownOptions(q.type, q.options);
        q.answer = store::displayAnswer(q.type, row[9].toString());
        q.analysis = row[10].toString();
        byId.insert(q.id, q);
    }
    QList<PaperQuestion> questions;
    for (const QVariantList &row : chosen) {
        // A chosen id with no ex_page_id row is skipped, so the paper can hold fewer questions
        // than were chosen.
        auto found = byId.constFind(row[0].toString());
        if (found == byId.constEnd())
            continue;
        PaperQuestion q = *found;
        // Points come from the chosen row's score, not from the question table.
        q.points = row[1].toDouble();
        questions.append(q);
    }
    return questions;
}

// Runs of questions of one type, as the paper's sections.
struct Section
{
    QString type;
    // Index into the paper's question list of the section's first question.
    qsizetype first = 0;
    qsizetype count = 0;
    double points = 0;
    // Stays true only while every question in the run has the same points as the first.
    bool evenPoints = true;
};

// A section starts whenever the type changes, so a type that recurs later forms a second section.
// Example: types 1,1,2,1 give sections (1, first 0, count 2), (2, first 2, count 1) and (1, first
// 3, count 1).
QList<Section> sections(const QList<PaperQuestion> &questions)
{
    QList<Section> result;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const PaperQuestion &q = questions[i];
        if (result.isEmpty() || result.last().type != q.type)
            result.append({q.type, i});
        Section &s = result.last();
        // Compared against the section's first question; the count check skips that first question
        // itself.
        if (s.count > 0 && questions[s.first].points != q.points)
            s.evenPoints = false;
        ++s.count;
        s.points += q.points;
    }
    return result;
}

QString chineseNumber(qsizetype n)
{
    static const QString digits = u"一二三四五六七八九十"_s;
    // Only 1..10 get a Chinese numeral; 11 and above fall back to digits, e.g. "11".
    return n >= 1 && n <= 10 ? QString(digits[n - 1]) : QString::number(n);
}

QString sectionHead(const Section &s, qsizetype index, const QList<PaperQuestion> &questions)
{
    // Example: the first section holding 10 questions of 2 points each reads "一、<type name>(共 10
    // 题,计 20 分,每题 2 分)".
    QString head =
        u"%1、%2(共 %3 题,计 %4 分"_s.arg(chineseNumber(index + 1), store::typeName(s.type))
            .arg(s.count)
            .arg(store::scoreText(s.points));
    if (s.evenPoints)
        head += u",每题 %1 分"_s.arg(store::scoreText(questions[s.first].points));
    return head + u")"_s;
}

QString headLine(const MockPaper &paper)
{
    QStringList parts;
    // Only a random draw has a positive number, so a fixed paper shows no 试卷编号.
    if (paper.drawNumber > 0)
        parts.append(u"试卷编号 %1"_s.arg(paper.drawNumber));
    parts.append(u"共 %1 题,满分 %2 分"_s.arg(paper.questions.size())
                     .arg(store::scoreText(paper.fullScore())));
    if (paper.minutes > 0)
        parts.append(u"考试时间 %1 分钟"_s.arg(paper.minutes));
    // The result is already HTML-escaped, so callers append it without escaping it a second time.
    return htmlText(parts.join(u"  ·  "_s));
}

QString partTitle(const QString &text, bool breakBefore)
{
    // The page-break style makes a part start on a new page when another part precedes it.
    return u"<h1 align=\"center\"%1>%2</h1>"_s.arg(
        breakBefore ? u" style=\"page-break-before:always\""_s : QString(), htmlText(text));
}

QString questionPart(const MockPaper &paper, bool breakBefore)
{
    QString html = partTitle(paper.course + u" · "_s + paper.name, breakBefore);
    html += u"<p align=\"center\" class=\"meta\">%1</p>"_s.arg(headLine(paper));
    html +=
        u"<p align=\"center\">姓名: ____________ &nbsp;&nbsp; 日期: ____________ &nbsp;&nbsp; 得分: ________</p>"_s;
    const QList<Section> parts = sections(paper.questions);
    for (qsizetype s = 0; s < parts.size(); ++s) {
        const Section &section = parts[s];
        html += u"<h2>%1</h2>"_s.arg(htmlText(sectionHead(section, s, paper.questions)));
        for (qsizetype i = section.first; i < section.first + section.count; ++i) {
            const PaperQuestion &q = paper.questions[i];
            // i + 1 counts across the whole paper, not within the section, so the numbers match
            // the sheet and the key.
            QString stem = u"%1. %2"_s.arg(i + 1).arg(htmlText(q.stem));
            // Per-question points appear only in uneven sections; an even section's head already
            // states them.
            if (!section.evenPoints)
                stem += u" (%1 分)"_s.arg(store::scoreText(q.points));
            html += u"<p class=\"question\">%1</p>"_s.arg(stem);
            QStringList options;
            for (int o = 0; o < 6; ++o) {
                // Hidden options are left out but keep their own letters, so a hidden C gives "A",
                // "B", "D".
                if (q.shown[size_t(o)])
                    options.append(letters[o] + u". "_s + htmlText(q.options[size_t(o)]));
            }
            html += u"<p class=\"options\">%1</p>"_s.arg(options.join(u"<br>"_s));
        }
    }
    return html;
}

// The boxes of one question on the answer sheet: its option letters, or 对
// and 错 for a true/false question.
QString sheetBoxes(const PaperQuestion &q)
{
    // Judge questions always get the 对/错 boxes, whatever their shown flags say.
    if (q.type == store::type::judge)
        return u"[对] [错]"_s;
    QStringList boxes;
    for (int o = 0; o < 6; ++o) {
        if (q.shown[size_t(o)])
            boxes.append(u"[%1]"_s.arg(letters[o]));
    }
    return boxes.join(u' ');
}

QString sheetPart(const MockPaper &paper, bool breakBefore)
{
    QString html = partTitle(u"答题卡"_s, breakBefore);
    html += u"<p align=\"center\" class=\"meta\">%1</p>"_s.arg(
        htmlText(paper.course + u" · "_s + paper.name) + u"  ·  "_s + headLine(paper));
    html +=
        u"<p>姓名: ____________ &nbsp;&nbsp; 日期: ____________ &nbsp;&nbsp; 得分: ________</p>"_s;
    html += u"<p class=\"meta\">在所选答案的方框内涂黑或打勾;多选题须选出全部正确答案。</p>"_s;
    const QList<Section> parts = sections(paper.questions);
    for (qsizetype s = 0; s < parts.size(); ++s) {
        const Section &section = parts[s];
        // Four questions a row; three where one has five or six options.
        int perRow = 4;
        for (qsizetype i = section.first; i < section.first + section.count; ++i) {
            // Any question in the section that shows option E (index 4) switches the whole section
            // to three per row.
            if (paper.questions[i].shown[4])
                perRow = 3;
        }
        const QString width = perRow == 4 ? u"25%"_s : u"33%"_s;
        html += u"<h3>%1</h3>"_s.arg(htmlText(sectionHead(section, s, paper.questions)));
        html += u"<table class=\"grid\" width=\"100%\">"_s;
        // The last row is padded with empty cells so every column keeps its width. Example: 10
        // questions at 4 per row give rows of 4, 4, and 2 plus 2 empty cells.
        for (qsizetype i = 0; i < section.count; i += perRow) {
            html += u"<tr>"_s;
            for (qsizetype j = i; j < i + perRow; ++j) {
                if (j < section.count) {
                    // j counts within the section; n is the index in the whole paper, matching the
                    // question part's numbering.
                    const qsizetype n = section.first + j;
                    html += u"<td width=\"%1\"><b>%2.</b> %3</td>"_s.arg(width).arg(n + 1).arg(
                        sheetBoxes(paper.questions[n]));
                } else {
                    html += u"<td width=\"%1\"></td>"_s.arg(width);
                }
            }
            html += u"</tr>"_s;
        }
        html += u"</table>"_s;
    }
    return html;
}

QString keyPart(const MockPaper &paper, bool breakBefore)
{
    QString html = partTitle(u"答案与解析"_s, breakBefore);
    html += u"<p align=\"center\" class=\"meta\">%1</p>"_s.arg(
        htmlText(paper.course + u" · "_s + paper.name) + u"  ·  "_s + headLine(paper));
    // The answers at a glance, then each analysis.
    const int perRow = 5;
    html += u"<h2>答案</h2><table class=\"grid\" width=\"100%\">"_s;
    // Five answers per row at 20% each, padded the same way as the sheet.
    for (qsizetype i = 0; i < paper.questions.size(); i += perRow) {
        html += u"<tr>"_s;
        for (qsizetype j = i; j < i + perRow; ++j) {
            html += j < paper.questions.size()
                        ? u"<td width=\"20%\"><b>%1.</b> %2</td>"_s.arg(j + 1).arg(
                              htmlText(paper.questions[j].answer))
                        : u"<td width=\"20%\"></td>"_s;
        }
        html += u"</tr>"_s;
    }
    html += u"</table><h2>解析</h2>"_s;
    for (qsizetype i = 0; i < paper.questions.size(); ++i) {
        const PaperQuestion &q = paper.questions[i];
        html +=
            u"<p><b>%1.</b> <span class=\"right\">【答案】%2</span> &nbsp; <span class=\"meta\">%3 · %4 分</span></p>"_s
                .arg(i + 1)
                .arg(htmlText(q.answer), store::typeName(q.type), store::scoreText(q.points));
        // An analysis that is empty or only whitespace prints as 无解析.
        html += u"<p class=\"analysis\">%1</p>"_s.arg(
            q.analysis.trimmed().isEmpty() ? u"无解析"_s : htmlText(q.analysis));
    }
    return html;
}

} // namespace

// Sum of the chosen rows' points; 0 for a paper without questions.
double MockPaper::fullScore() const
{
    double sum = 0;
    for (const PaperQuestion &q : questions)
        sum += q.points;
    return sum;
}

MockPaper fixedMockPaper(const platform::Database &db, const QString &paperId, int minutes)
{
    MockPaper paper;
    // When no paper row joins to a course, name and course stay empty, but the questions are still
    // read.
    const platform::RowSet place = db.query(
        u"select b.c_name, a.m_name from cap_id b join ma_id a on a.m_id=b.m_id where b.c_id=?"_s,
        {paperId});
    if (!place.isEmpty()) {
        paper.name = place.text(0);
        paper.course = place.text(1);
    }
    paper.minutes = minutes;
    paper.questions = readQuestions(db, exam::fixedPaperQuestions(db, paperId));
    return paper;
}

MockPaper randomMockPaper(const platform::Database &db, const QString &courseId, int drawNumber,
                          int minutes)
{
    MockPaper paper;
    paper.course = db.scalar(u"select m_name from ma_id where m_id=?"_s, {courseId}).toString();
    paper.name = u"随机试卷"_s;
    paper.drawNumber = drawNumber;
    paper.minutes = minutes;
    paper.questions = readQuestions(db, exam::drawnQuestions(db, courseId, drawNumber));
    return paper;
}

int paperPartsOf(const QString &text)
{
    int parts = 0;
    // Names are split on commas, empty pieces are dropped and each piece is trimmed. One unknown
    // name makes the whole result 0, while repeats are harmless because of the OR. Example: "key,
    // questions" gives 5, and an empty text gives 0.
    for (const QString &name : text.split(u',', Qt::SkipEmptyParts)) {
        const QString n = name.trimmed();
        if (n == u"questions"_s)
            parts |= QuestionPart;
        else if (n == u"sheet"_s)
            parts |= SheetPart;
        else if (n == u"key"_s)
            parts |= KeyPart;
        else
            return 0;
    }
    return parts;
}

PaperDocument mockPaperDocument(const MockPaper &paper, int parts)
{
    PaperDocument doc;
    doc.title = paper.course + u" · "_s + paper.name;
    doc.titlePage = false;
    QString html;
    if (parts & QuestionPart)
        html += questionPart(paper, false);
    if (parts & SheetPart)
        html += sheetPart(paper, !html.isEmpty());
    if (parts & KeyPart)
        html += keyPart(paper, !html.isEmpty());
    doc.bodyHtml = html;
    return doc;
}

} // namespace corvasse::paper
