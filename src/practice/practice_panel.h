#pragma once

#include "practice/practice_opening.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedLayout;
class QToolButton;

namespace corvasse::shell {
class ShellApi;
struct AppContext;
} // namespace corvasse::shell

namespace corvasse::practice {

class Tch_page;

// The chapter-practice panel (Panel6): course list, chapter buttons, bank
// information, practice settings, the start button and the results box.
class PracticePanel : public QWidget
{
    Q_OBJECT

public:
    explicit PracticePanel(shell::ShellApi &shell, QWidget *parent = nullptr);

    // Opening the panel: settings to their start state and the courses
    // loaded (the first one chosen).
    void open();
    // The practice window recorded as open, if any.
    Tch_page *practiceWindow() const;

public slots:
    void on_ComboBox1_activated(int index);
    void start_bClick(const QString &chapterId);
    void on_CheckBox9_toggled(bool checked);
    void on_sd1_clicked();
    void showResults(const PracticeResult &result);
    void on_SpeedButton13_clicked(); // 查看错题
    void on_SpeedButton14_clicked(); // 查看对题
    void on_SpeedButton17_clicked(); // 未做题目
    void on_SpeedButton16_clicked(); // 查看所有答案
    void on_SpeedButton15_clicked(); // 重新练习

private:
    QWidget *buildChapterBox();
    QWidget *buildBankBox();
    QWidget *buildResultsBox();
    void clearChapterButtons();
    void setCounts(const std::array<int, 3> &counts, int total);
    void openWindow(const PracticeOpening &opening);
    void openReview(PracticeMode mode);

    shell::ShellApi &m_shell;
    shell::AppContext &m_ctx;

    QComboBox *m_courses = nullptr;     // ComboBox1
    QGroupBox *m_chapterList = nullptr; // gb3
    QScrollArea *m_scroll = nullptr;    // ScrollBox1
    QWidget *m_buttons = nullptr;
    QStackedLayout *m_right = nullptr;
    QWidget *m_bankBox = nullptr;    // GroupBox2
    QWidget *m_resultsBox = nullptr; // GroupBox3
    QPushButton *m_start = nullptr;  // sd1

    // The bank information and settings
    QLabel *m_chapterName = nullptr;  // Label15
    QLabel *m_chapterTotal = nullptr; // Label12
    std::array<QLabel *, 3> m_typeTotals{}; // Label98, Label145, Label146
    std::array<QLabel *, 3> m_suffixes{};   // Label95-Label97
    QCheckBox *m_all = nullptr;             // CheckBox9
    std::array<QCheckBox *, 3> m_typeBoxes{};  // CheckBox5-CheckBox7
    std::array<QSpinBox *, 3> m_countBoxes{};  // Edit1, Edit2, Edit9
    QCheckBox *m_speed = nullptr;   // CheckBox1
    QSpinBox *m_seconds = nullptr;  // Edit3
    QCheckBox *m_shuffle = nullptr; // CheckBox2
    QSpinBox *m_fontSize = nullptr; // Edit8

    // The results
    QLabel *m_resCourse = nullptr;    // Label25
    QLabel *m_resChapter = nullptr;   // Label27
    QLabel *m_resStart = nullptr;     // Label43
    QLabel *m_resElapsed = nullptr;   // Label35
    QLabel *m_resQuestions = nullptr; // Label34
    QLabel *m_resDone = nullptr;      // Label36
    QLabel *m_resNotDone = nullptr;   // Label37
    QLabel *m_resRight = nullptr;     // Label38
    QLabel *m_resWrong = nullptr;     // Label39
    QLabel *m_resFull = nullptr;      // Label144
    QLabel *m_resScore = nullptr;     // Label151
    QLabel *m_resAccuracy = nullptr;  // Label154

    PracticeResult m_result; // of the page the results box shows
    QPointer<Tch_page> m_window;
};

} // namespace corvasse::practice
