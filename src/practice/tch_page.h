#pragma once

#include "platform/database.h"
#include "practice/practice_session.h"
#include "practice/scoring.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QTableWidget;
class QTextBrowser;
class QToolButton;

namespace corvasse::shell {
struct AppContext;
}

namespace corvasse::practice {

struct PracticeResult;

// What an opener hands the practice window.
struct PracticeOpening
{
    QString pageTitle;
    QString countdownText;  // Label24
    QString questions;      // Label27
    QString startTime;      // Label33, "hh:nn:ss"
    int switchSeconds = 0;
    bool countdownOn = false; // Timer1
    bool elapsedOn = true;    // Timer2
    int fontSize = 0;         // 0: 12
    QString viewQuery;
    platform::Params viewParams;
    bool answerPanelShown = false; // Panel5
    bool coverShown = true;        // Panel1 over the learner's answers
    bool showAnswerEnabled = true; // SpeedButton9
    QString badge;                 // picture of Image1, or empty
};

// The practice window: one question at a time from the view of tmp, with its
// options, answer and analysis, marks, the question chooser, the countdown
// and the elapsed time; ending it writes the page's summary.
class Tch_page : public QWidget
{
    Q_OBJECT

public:
    Tch_page(shell::AppContext &ctx, const PracticeOpening &opening, QWidget *parent = nullptr);
    ~Tch_page() override;

    PracticeSession &session() { return m_session; }
    bool exitDone() const { return m_exitDone; }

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
    void on_Timer1_timeout();
    void on_Timer2_timeout();
    void check_answer();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildQuestionArea();
    QWidget *buildSideBox();
    void buildChooser();
    void buildShortcuts();
    void showQuestion();
    void layoutOptions();
    void optionClicked(int index);
    void move(int step);
    void fillChooser();
    void setAnswerPanel(bool shown);
    Ticks ticks() const;
    void runGuarded(const std::function<void()> &work);
    QLabel *label(const QString &name) const;
    QToolButton *button(const QString &name) const;

    shell::AppContext &m_ctx;
    PracticeSession m_session;
    QString m_pageTitle;
    int m_fontSize;
    bool m_exitDone = false;
    bool m_showAnswerEnabled = true;
    QString m_currentAnswer;
    QuestionView m_view;
    int m_shownRow = -1; // the view row the boxes were loaded from
    ElapsedClock m_elapsed;
    Countdown m_countdown;
    QTimer m_timer1;
    QTimer m_timer2;

    QGroupBox *m_mainBox = nullptr;    // GroupBox3
    QTextBrowser *m_question = nullptr; // DBtext15
    QScrollArea *m_optionArea = nullptr; // ScrollBox1
    std::array<QCheckBox *, 6> m_boxes{};  // da1-df1
    std::array<QLabel *, 6> m_options{};   // Label59-Label64
    std::array<QWidget *, 6> m_optionRows{};
    QWidget *m_answerPanel = nullptr;   // Panel5
    QWidget *m_cover = nullptr;         // Panel1
    QTextBrowser *m_explanation = nullptr; // dbtext16
    QGroupBox *m_chooser = nullptr;     // gb99
    QTableWidget *m_grid = nullptr;     // DBGrid1
    QTextBrowser *m_chooserText = nullptr; // DBMemo1
};

} // namespace corvasse::practice
