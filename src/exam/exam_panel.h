#pragma once

#include "exam/exam_review.h"
#include "exam/exam_scoring.h"
#include "paper/paper_document.h"
#include "shell/section.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedLayout;
class QToolButton;

namespace corvasse::shell {
class ShellApi;
struct AppContext;
} // namespace corvasse::shell

namespace corvasse::exam {

class Tex_page;
struct ExamOpening;

// The exam panel (Panel9): course list, paper buttons, the exam settings,
// the two starts (a fixed paper, a random exam) and the results box.
class ExamPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ExamPanel(shell::ShellApi &shell, QWidget *parent = nullptr);

    // Opening the panel: settings to their start state and the courses
    // loaded (the first one chosen).
    void open();
    // The exam window recorded as open, if any.
    Tex_page *examWindow() const;
    // Offers each exam page that ended without a result (a crash, a kill) to
    // be continued, submitted or left; one the learner put off is offered
    // again only at the next start.
    void offerResume();
    // The open exam window gives way (see shell::Section::release).
    bool release(shell::Section::Release how);
    bool holdsWork() const;

public slots:
    void on_ComboBox2_activated(int index);
    void paperClicked(const QString &paperId); // a paper button
    void on_SpeedButton32_clicked();           // 开始考试
    void on_SpeedButton33_clicked();           // 随机考试
    void showResults(const corvasse::exam::ExamResult &result);
    void on_SpeedButton37_clicked(); // 查看所有答案
    void on_SpeedButton35_clicked(); // 查看对题
    void on_SpeedButton34_clicked(); // 查看错题
    void on_SpeedButton38_clicked(); // 未做题目
    void on_SpeedButton36_clicked(); // 重新考试
    void printReport();      // 打印 of the results box: the exam report
    void printPaper();       // 打印 of the settings: the paper chosen, on paper
    void printRandomPaper(); // 打印随机试卷: a random exam's draw, on paper

public:
    // What those print: the report of the page the results box shows, the
    // paper chosen, a draw of the course chosen (the number typed, or a new
    // one of the way chosen, which the number field then shows). Empty
    // documents (no body) when there is nothing to print.
    paper::PaperDocument reportDocument();
    paper::PaperDocument paperDocument();
    paper::PaperDocument randomPaperDocument();
    // The draw number typed in, else a new one of the way chosen; none when
    // what is typed is not a number (said, and the field selected).
    std::optional<int> drawNumber();

private:
    QWidget *buildPaperBox();
    QWidget *buildSetupBox();
    QWidget *buildResultsBox();
    void clearPaperButtons();
    void setSetupCaption(bool random);
    bool closeOpenWindow();
    void openWindow(const ExamOpening &opening);
    void openReview(ExamReview review);
    // The exam's minutes with the extra time set on the panel.
    int withExtraTime(int minutes) const;
    void on_ComboBoxExtraTime_activated(int index);

    shell::ShellApi &m_shell;
    shell::AppContext &m_ctx;
    QString m_paperId;

    QComboBox *m_courses = nullptr;    // ComboBox2
    QWidget *m_paperButtons = nullptr; // inside ScrollBox2
    QStackedLayout *m_right = nullptr;
    QGroupBox *m_setupBox = nullptr;   // GroupBox20
    QGroupBox *m_resultsBox = nullptr; // GroupBox23
    QLabel *m_kind = nullptr;          // Label99
    QLabel *m_paperName = nullptr;     // Label106
    QLabel *m_total = nullptr;         // Label109
    QLabel *m_totalSuffix = nullptr;   // Label111
    std::array<QLabel *, 3> m_typeCounts{}; // Label118-Label120
    QLineEdit *m_minutes = nullptr;    // Edit11
    QCheckBox *m_timed = nullptr;      // CheckBox8
    QSpinBox *m_fontSize = nullptr;    // Edit10 with UpDown10
    QLabel *m_preview = nullptr;       // Label108
    QToolButton *m_start = nullptr;    // SpeedButton32
    QToolButton *m_printPaper = nullptr; // 打印 the paper chosen
    QComboBox *m_extraTime = nullptr;  // 延长时间: 1, 1.25 or 1.5 times the minutes
    QComboBox *m_drawMode = nullptr;   // 抽题方式 of 随机考试
    QLineEdit *m_drawNumber = nullptr; // 试卷编号 to draw again
    QLabel *m_resDraw = nullptr;       // the number of a random exam's draw
    QLabel *m_resLucky = nullptr;      // 蒙对
    QLabel *m_resTimes = nullptr;      // the time review

    QLabel *m_resCourse = nullptr;    // Label123
    QLabel *m_resPaper = nullptr;     // Label125
    QLabel *m_resQuestions = nullptr; // Label132
    QLabel *m_resElapsed = nullptr;   // Label133
    QLabel *m_resStart = nullptr;     // Label141
    QLabel *m_resDone = nullptr;      // Label134
    QLabel *m_resNotDone = nullptr;   // Label135
    QLabel *m_resRight = nullptr;     // Label136
    QLabel *m_resWrong = nullptr;     // Label137
    QLabel *m_resFull = nullptr;      // Label84
    QLabel *m_resScore = nullptr;     // Label156
    QLabel *m_resAccuracy = nullptr;  // Label158

    QString m_resultPage;  // the page the results box shows
    QString m_resultTitle;
    bool m_resultRandom = false; // that page is a random exam (also once retaken)
    QPointer<Tex_page> m_window;
    QStringList m_putOff; // pages whose offer was closed in this run
};

} // namespace corvasse::exam
