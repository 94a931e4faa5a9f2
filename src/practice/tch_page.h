#pragma once

#include "practice/practice_opening.h"
#include "practice/practice_session.h"
#include "practice/scoring.h"
#include "store/answer_layer.h"
#include "store/page_records.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace corvasse::shell {
class ShellApi;
}
namespace corvasse::ui {
class LearnerTools;
class QuestionList;
class QuestionView;
class UnsureToggle;
}

namespace corvasse::practice {

// The practice window: one question at a time from the view of tmp, with its
// options, answer and analysis, marks, the question chooser, the countdown
// and the elapsed time; ending it writes the page's summary.
class Tch_page : public QWidget
{
    Q_OBJECT

public:
    Tch_page(shell::ShellApi &shell, const PracticeOpening &opening, QWidget *parent = nullptr);

    PracticeSession &session() { return m_session; }
    // The program ends: the answer on screen is saved and the window closes
    // without its question; the page gets no result, as when it is left.
    void closeQuietly();
    // The window gives way to other work: quietly when saving (as the program
    // ends), else after its own question. True when it closed.
    bool giveWay(bool save);

signals:
    void practiceEnded(const corvasse::practice::PracticeResult &result);

public slots:
    void on_SpeedButton3_clicked(); // 下一题
    void on_SpeedButton2_clicked(); // 上一题
    void on_SpeedButton9_clicked(); // 显示答案 / 隐藏答案
    void on_SpeedButton6_clicked(); // 显示全部答案和解析
    void on_SpeedButton1_clicked(); // 标记本题
    void on_SpeedButton4_clicked(); // 设为精华题目
    void on_SpeedButton10_clicked(); // 选题
    void on_SpeedButton11_clicked(); // 返回 (from the chooser)
    void on_SpeedButton5_clicked(); // 退出练习
    void on_Timer1_timeout(); // the seconds left on the question, then the next one
    void on_Timer2_timeout(); // the time the practice has taken
    // Records the ticked answer in the view's row and the answer sheet and
    // shows the question again; false (the learner told) when not saved.
    bool check_answer();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildQuestionArea();
    QWidget *buildSideBox();
    void buildChooser();
    void showQuestion();
    void move(int step);
    void fillChooser();
    // Exam day: the learner's confidence and the time per question.
    QString shownId() const;
    void unsureToggled(bool unsure);
    // The stopwatch's times since they were last taken (none where times
    // are not kept); writeTimes writes them alone, an answer takes them
    // with it.
    QList<store::SpentTime> takeTimes(bool stop = false);
    void writeTimes(bool stop = false);

    shell::ShellApi &m_shell;
    PracticeSession m_session;
    QString m_pageId;
    QString m_pageTitle;
    bool m_exitDone = false;   // ended: the page has its result
    bool m_quietClose = false; // closed by the end of the program
    bool m_showAnswerEnabled = true;
    QString m_currentAnswer;
    QuestionView m_shown;
    int m_shownRow = -1; // the view row the boxes were loaded from
    store::ElapsedClock m_elapsed;
    Countdown m_countdown;
    QTimer m_timer1;
    QTimer m_timer2;
    QSet<QString> m_unsure; // the page's questions marked 没把握
    store::QuestionStopwatch m_stopwatch;
    bool m_timesKept = false; // a practice (not a review) keeps its questions' times
    ui::UnsureToggle *m_unsureBox = nullptr;
    QHBoxLayout *m_buttonRow = nullptr; // the question's buttons

    // The question area
    QGroupBox *m_mainBox = nullptr;        // GroupBox3
    QLabel *m_course = nullptr;            // DBText10
    QLabel *m_chapter = nullptr;           // DBText11
    QLabel *m_badge = nullptr;             // Image1
    QLabel *m_number = nullptr;            // Label39
    QLabel *m_typeName = nullptr;          // DBText8
    ui::QuestionView *m_view = nullptr;    // GroupBox8 (DBtext15, da1-df1), Panel5
    ui::LearnerTools *m_learner = nullptr; // the learner's note and problem reports
    QToolButton *m_showAnswer = nullptr;   // SpeedButton9
    QToolButton *m_mark = nullptr;         // SpeedButton1
    QToolButton *m_star = nullptr;         // SpeedButton4
    QToolButton *m_previous = nullptr;     // SpeedButton2
    QToolButton *m_next = nullptr;         // SpeedButton3
    QToolButton *m_choose = nullptr;       // SpeedButton10
    QLabel *m_changed = nullptr;           // the question changed since its answer

    // The side box
    QLabel *m_sideCourse = nullptr;   // DBText12
    QLabel *m_sideChapter = nullptr;  // DBText13
    QLabel *m_questions = nullptr;    // Label27
    std::array<QLabel *, 3> m_typeCounts{}; // Label56-Label58
    QLabel *m_type = nullptr;         // Label41
    QLabel *m_numberInType = nullptr; // Label28
    QLabel *m_startTime = nullptr;    // Label33
    QLabel *m_elapsedText = nullptr;  // Label43
    QLabel *m_marked = nullptr;       // Label45
    QLabel *m_starred = nullptr;      // Label47
    QLabel *m_countdownText = nullptr; // Label24
    QToolButton *m_showAll = nullptr; // SpeedButton6
    QToolButton *m_end = nullptr;     // SpeedButton5

    // The chooser
    QGroupBox *m_chooser = nullptr;        // gb99
    ui::QuestionList *m_list = nullptr;    // DBGrid1, DBMemo1, SpeedButton11
};

} // namespace corvasse::practice
