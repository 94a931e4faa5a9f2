#pragma once

#include "exam/exam_opening.h"
#include "exam/exam_scoring.h"
#include "exam/exam_session.h"
#include "shell/shell_api.h"
#include "exam/exam_timing.h"
#include "store/answer_layer.h"
#include "store/page_records.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace corvasse::ui {
class LearnerTools;
class QuestionList;
class QuestionView;
class Skin;
class UnsureToggle;
}

namespace corvasse::exam {

class CalculatorDialog;
class CandidateBox;
class ExamInfoColumn;

// The exam window: full screen, one question at a time from the answer page,
// the question list, the candidate box, the calculator, the countdown in
// minutes and the elapsed time; 交卷 scores the page and hands the result
// on. Closing it without 交卷 keeps every saved answer and writes no result.
class Tex_page : public QWidget
{
    Q_OBJECT

public:
    Tex_page(shell::ShellApi &shell, const ExamOpening &opening, QWidget *parent = nullptr);
    ~Tex_page() override;

    ExamSession &session() { return m_session; }
    // A running exam, whose page can be continued later (not a review).
    bool isResumable() const { return m_resumable; }
    // Ends the window for another start or the end of the program: the
    // answer on screen and the clock are saved, and a running exam stays
    // offered to be continued, as after a crash. False when the answer could
    // not be saved (the learner is told and the window stays), unless
    // always: then it closes all the same.
    bool keepForLater(bool always = false);

signals:
    void submitted(const corvasse::exam::ExamResult &result);

public slots:
    // Records the ticked answer in the page's row (an empty one writes
    // nothing); false (the learner told) when it was not saved.
    bool check_answer();
    void on_Button6_clicked(); // 下一题
    void on_Button4_clicked(); // 上一题
    void on_Button2_clicked(); // 标记本题
    void on_Button3_clicked(); // 计算器
    void on_Button5_clicked(); // 选题
    void on_SpeedButton1_clicked(); // closes the question list
    void on_SpeedButton2_clicked(); // 考生信息
    void on_Button8_clicked(); // closes the candidate box
    void on_Button1_clicked(); // 交卷
    void on_Button7_clicked(); // 取消
    void on_RadioButton1_clicked(); // 不显示答案
    void on_RadioButton2_clicked(); // 显示答案
    void on_Timer1_timeout(); // the minutes left; at none the paper is handed in
    void on_Timer2_timeout(); // the time taken, kept every half minute

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showQuestion();
    void goTo(int row);
    void fillQuestionList();
    // The parts of the window, made once.
    QWidget *buildQuestionArea();
    void buildQuestionList(const ui::Skin &skin);
    // The clocks: held behind messages, recorded for a continuation.
    bool clocksHeld() const;
    void recordClock();
    void stopClocks();
    void restartClocks(bool countdownRan, bool elapsedRan);
    // The ends: scored, or left without a result.
    bool submit(bool forced);
    // The first question of 交卷: true to go on to the confirmations; false
    // when the learner went back to the exam (to a question of the list).
    bool reviewPending(int &jumpTo);
    // Exam day: the learner's confidence, the time per question, the pace
    // and the time warnings.
    void unsureToggled(bool unsure);
    // The stopwatch's times since they were last taken (none where times
    // are not kept); writeTimes writes them alone, an answer takes them
    // with it.
    QList<store::SpentTime> takeTimes(bool stop = false);
    void writeTimes(bool stop = false);
    void showPace();
    void warnOfTime();
    void showTimeReview();
    bool confirmLeaving();
    bool leavePage();

    shell::ShellApi &m_shell;
    ExamSession m_session;
    QString m_pageTitle;
    QString m_scoreText;
    ExamQuestion m_shown;
    ExamCountdown m_countdown;
    store::ElapsedClock m_elapsed;
    bool m_submitting = false; // one submission at a time, at most one in all
    // How the window ended: not yet, scored, left with 取消 (not offered
    // again), or kept to be continued.
    enum class Ending { None, Submitted, Left, Kept };
    Ending m_ending = Ending::None;
    bool m_resumable = false;  // the clock is recorded while the exam runs
    bool m_timed = true;
    int m_fontSize = 12;
    QTimer m_timer1;
    QTimer m_timer2;
    QPointer<CalculatorDialog> m_calculator;
    QSet<QString> m_unsure;          // the page's questions marked 没把握
    store::QuestionStopwatch m_stopwatch;
    int m_totalSeconds = 0;          // the exam's whole time, extra time included
    TimeWarnings m_warnings{0};
    ui::UnsureToggle *m_unsureBox = nullptr;
    // A review of a submitted page: the time each question took, and the
    // whole review of the time.
    QHash<QString, store::SpentTime> m_reviewTimes;
    QLabel *m_questionTime = nullptr;

    QLabel *m_type = nullptr;            // Label1
    QLabel *m_progress = nullptr;        // Label3
    QLabel *m_badge = nullptr;           // Image3
    QLabel *m_changed = nullptr;         // the question changed since its answer
    ui::QuestionView *m_view = nullptr;  // Panel6 (DBMemo1), Label4 (cb2-cb7), Panel5
    ui::LearnerTools *m_learner = nullptr; // a review's note and problem reports
    QGroupBox *m_choice = nullptr;       // GroupBox1
    QRadioButton *m_hideAnswer = nullptr; // RadioButton1
    QRadioButton *m_showAnswer = nullptr; // RadioButton2
    ExamInfoColumn *m_side = nullptr;    // the side column: the exam's figures, 交卷, 取消
    QWidget *m_main = nullptr;           // the question column, where the boxes float
    QFrame *m_listBox = nullptr;         // Panel4
    ui::QuestionList *m_list = nullptr;  // DBGrid1, DBMemo3, SpeedButton1
    CandidateBox *m_candidate = nullptr; // gb88
    QToolButton *m_next = nullptr;       // Button6
};

} // namespace corvasse::exam
