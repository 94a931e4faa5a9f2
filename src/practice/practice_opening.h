#pragma once

#include "platform/database.h"
#include "store/page_records.h"

#include <QString>

namespace corvasse::practice {

// The ways the practice window is opened: a chapter practice, a set drawn
// from the learner's records, or one of the reviews of a page that has ended.
enum class PracticeMode {
    Chapter,       // 开始练习
    SpecialSet,    // 错题复习, 搜索试题, 精华试题: the earlier answers shown
    WrongAnswers,  // 查看错题
    RightAnswers,  // 查看对题
    Unanswered,    // 未做题目
    AllAnswers,    // 查看所有答案
    PracticeAgain, // 重新练习
};

// How the window looks and runs in a mode.
struct ModeLook
{
    bool answerPanelShown = false; // Panel5
    bool showAnswerEnabled = true; // SpeedButton9
    bool coverShown = true;        // Panel1 over the learner's answers
    bool elapsedOn = true;         // Timer2
    QString badge;                 // picture of Image1, or empty
};
ModeLook modeLook(PracticeMode mode);

// What an opener hands the practice window.
struct PracticeOpening
{
    PracticeMode mode = PracticeMode::Chapter;
    QString pageId; // the answer page the window works on and ends
    QString pageTitle;
    QString caption;       // of the window; empty: the page title
    QString countdownText; // Label24
    QString questions;     // Label27
    QString startTime;     // Label33, "hh:nn:ss"
    int switchSeconds = 0;
    bool countdownOn = false; // Timer1
    int fontSize = 0;         // 0: 12
    QString viewQuery;
    platform::Params viewParams;
    int startRow = 0; // the view row (from 0) the practice opens at
};

// What the practice window hands back when a practice ends.
struct PracticeResult
{
    QString pageId;
    QString pageTitle;
    QString courseName;
    QString chapterName;
    QString questions; // the window's question count
    QString elapsed;
    QString startTime;
    store::Figures figures;
};

} // namespace corvasse::practice
