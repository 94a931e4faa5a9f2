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
    int minuteTicks = 0; // seconds of the current minute already counted
    int elapsedSeconds = 0; // the elapsed clock's start
    bool timed = true;   // Timer1 runs
    int fontSize = 12;
    int drawNumber = 0;  // a random exam's 试卷编号 (0: none)
    // A review: the rows shown (empty: all of the page) and the look.
    QString rowCondition;
    QString badge;                 // Image3
    bool answerPanelShown = false; // Panel5
    bool answersCovered = true;    // Panel2 over the learner's answer
    bool choiceEnabled = true;     // GroupBox1
    // A new exam (or one continued) records its clock while it runs, so that
    // it can be continued after a crash; a review does not.
    bool resumable = false;
};

} // namespace corvasse::exam
