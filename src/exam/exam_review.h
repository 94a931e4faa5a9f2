#pragma once

#include "platform/database.h"

#include <QString>

namespace corvasse::exam {

// The reviews of a submitted exam page, as its results box opens them.
enum class ExamReview {
    AllAnswers,   // 查看所有答案
    RightAnswers, // 查看对题
    WrongAnswers, // 查看错题 (the unanswered too)
    Unanswered,   // 未做题目
    Retake,       // 重新考试
};

// What a review window shows and how it looks.
struct ExamReviewPlan
{
    QString refusal;       // the message when the review finds nothing; then nothing opens
    QString rowCondition;  // the rows of the page the window shows (empty: all)
    int questions = 0;
    double score = 0;      // the points of those rows
    QString badge;         // picture of Image3, or empty
    bool answerPanelShown = true;  // Panel5
    bool choiceEnabled = true;     // GroupBox1 (show or hide the answers)
};

// Prepares a review of the page; a retake first resets the page in one
// transaction and titles it "重新考试" (the caller keeps the title).
ExamReviewPlan prepareExamReview(const platform::Database &db, ExamReview review, const QString &pageId);

// The reset of a retake, one transaction: every row of the page back to
// unanswered (marks, stars, the first answer and the points are kept), and
// the page's result row, when it has one, says so: the figures of the wiped
// page under the title "重新考试", until the retake is submitted.
void resetExamPage(const platform::Database &db, const QString &pageId);

inline constexpr char16_t retakeTitle[] = u"重新考试";
inline constexpr char16_t retakeQuestion[] = u"重新考试将清除本次考试的全部答案,是否继续?";
inline constexpr char16_t noExamText[] = u"当前还没有可以查看的考试记录,请先进行考试....";

} // namespace corvasse::exam
