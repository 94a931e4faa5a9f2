#pragma once

#include "paper/paper_document.h"

#include <QList>
#include <QString>

#include <array>

namespace corvasse::platform {
class Database;
}

namespace corvasse::paper {

// A mock exam to sit away from the computer: the questions of a fixed paper,
// or of a random exam's draw (its 试卷编号 draws the same paper again in the
// program), printed as a question paper, an answer sheet and a separate key.

struct PaperQuestion
{
    QString id;
    QString type; // "1", "2", "3"
    QString stem;
    std::array<QString, 6> options;
    std::array<bool, 6> shown{}; // the options the question shows
    QString answer;              // as shown ("BD", "对")
    QString analysis;
    double points = 0;
};

struct MockPaper
{
    QString course;
    QString name;       // the paper's name, or "随机试卷"
    int drawNumber = 0; // of a random draw; 0 for a fixed paper
    int minutes = 0;    // the exam's time; 0: not said
    QList<PaperQuestion> questions; // in the order an exam takes them
    double fullScore() const;
};

// The questions of a paper (cap_id row of kind 2) as buildFixedExam takes them.
MockPaper fixedMockPaper(const platform::Database &db, const QString &paperId, int minutes);
// The questions of the course's random exam of that number, as
// buildRandomExam draws them; nothing is written to the bank.
MockPaper randomMockPaper(const platform::Database &db, const QString &courseId, int drawNumber, int minutes);

// The parts of the printed paper, each beginning on a page of its own.
enum PaperPart {
    QuestionPart = 1, // 试题: the questions by type, with their points
    SheetPart = 2,    // 答题卡: a box per option to tick, a name and a score line
    KeyPart = 4,      // 答案与解析: the right answers, then the analysis
    AllParts = QuestionPart | SheetPart | KeyPart,
};
// "questions,sheet,key" (any of them, in any order) as parts; 0 for a text
// that names something else.
int paperPartsOf(const QString &text);

// The paper as a document (no title page: the question paper's head names
// the course, the paper and the time).
PaperDocument mockPaperDocument(const MockPaper &paper, int parts);

} // namespace corvasse::paper
