#pragma once

#include "paper/paper_document.h"
#include "store/option_marks.h"
#include "store/page_records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace corvasse::platform {
class Database;
}

namespace corvasse::paper {

// The report of one submitted exam page, as its results box shows it, with
// the questions answered wrong (or not at all) to revise on paper.

// The figures of one question type of the page.
struct TypeFigures
{
    QString type; // "1", "2", "3"
    int questions = 0;
    int done = 0;
    int right = 0;
    double score = 0;
    double full = 0;
};

// A question of the page not answered right.
struct ReportQuestion
{
    int number = 0; // on the page, from 1
    QString id;
    QString type;
    QString stem;
    std::array<QString, 6> options;
    std::array<bool, 6> shown{};                // the options the question shows
    std::array<store::OptionMark, 6> marks{};   // of a multiple-choice question answered
    bool answered = false;
    QString given;  // as shown ("AC", "对"); empty when not answered
    QString right;  // as shown
    QString analysis;
    QString note;   // the learner's own note, if any
    bool unsure = false; // marked 没把握
    qint64 ms = 0;       // time spent on it; 0 when never measured
};

struct ExamReport
{
    QString pageId;
    QString kind;       // page_total's p_type: 模拟考试, 随机考试, 重新考试
    QString course;
    QString paper;      // the paper's name, or "随机试卷"
    int drawNumber = 0; // of a random exam; 0 for a fixed paper
    QString elapsed;    // as stored ("12分5秒")
    store::Figures figures;
    int lucky = 0;      // right answers marked 没把握
    QList<TypeFigures> perType; // the types of the page, in type order
    QStringList timeLines;      // the time review; empty when nothing was measured
    QList<ReportQuestion> wrong; // in the page's order
    bool found = false; // the page has a result
};

// The report of the page; found stays false for a page without a result
// (page_total row) or without questions.
ExamReport examReport(const platform::Database &db, const QString &pageId);

// The newest exam page with a result (模拟考试, 随机考试 or 重新考试);
// empty when there is none.
QString newestExamPage(const platform::Database &db);

// The report as a document: a title page ("考试成绩报告", the course, the
// paper, the date of the exam and of the printing), then the figures, the
// figures per type, the time review and each question answered wrong with
// the learner's answer, the right one, the analysis and the note.
PaperDocument examReportDocument(const ExamReport &report, const QDate &printed);

} // namespace corvasse::paper
