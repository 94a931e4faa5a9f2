#pragma once

#include <QString>

namespace corvasse::exam {

// What an opener hands the exam window.
struct ExamOpening
{
    QString pageId;
    QString pageTitle;   // "模拟考试" or "随机考试", stored with the result
    QString startTime;   // Label8
    QString scoreText;   // the total points as the progress line shows them
    int minutes = 120;   // the countdown's start, in whole minutes
    bool timed = true;   // Timer1 runs
    int fontSize = 12;
    // A review: the rows shown (empty: all of the page) and the look.
    QString rowCondition;
    QString badge;                 // Image3
    bool answerPanelShown = false; // Panel5
    bool answersCovered = true;    // Panel2 over the learner's answer
    bool choiceEnabled = true;     // GroupBox1
};

} // namespace corvasse::exam
