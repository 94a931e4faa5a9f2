#pragma once

#include "practice/practice_opening.h"
#include "practice/special_sets.h"
#include "shell/section.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QStackedLayout;
class QStackedWidget;
class QToolButton;

namespace corvasse::shell {
class ShellApi;
struct AppContext;
} // namespace corvasse::shell

namespace corvasse::practice {

class Tch_page;

// The chapter-practice panel (Panel6): course list, chapter buttons, bank
// information, practice settings, the start button and the results box; and
// the sets drawn from the learner's records (GroupBox12) with their options.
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
    // The open practice window gives way (see shell::Section::release).
    bool release(shell::Section::Release how);
    bool holdsWork() const;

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
    void on_SpeedButton23_clicked(); // 错题复习
    void on_SpeedButton52_clicked(); // 确定 of the wrong-answer options
    void on_SpeedButton53_clicked(); // 取消 of the wrong-answer options
    void on_SpeedButton22_clicked(); // 搜索试题
    void on_SpeedButton31_clicked(); // 确定 of the search
    void on_SpeedButton40_clicked(); // 取消 of the search
    void on_SpeedButton21_clicked(); // 精华试题
    void on_SpeedButton24_clicked(); // 开始练习 of a set
    void on_SpeedButton_notes_clicked(); // 我的笔记

private:
    QWidget *buildChapterBox();
    QWidget *buildBankBox();
    QWidget *buildResultsBox();
    QWidget *buildSpecialBox();
    QWidget *buildWrongOptions(QWidget *parent);
    QWidget *buildSearchBox(QWidget *parent);
    QWidget *buildSetSettings(QWidget *parent);
    void prepareSpecialBox(SpecialSet set);
    QString selectedCourse() const;
    // Computes the set and shows its size; zeroText for the type labels of
    // an empty set. True when it holds a question.
    bool computeAndShow(const SetRequest &request, const QString &zeroText);
    void clearChapterButtons();
    void setCounts(const std::array<int, 3> &counts, int total);
    bool makeRoom();
    void openWindow(const PracticeOpening &opening);
    void openReview(PracticeMode mode);
    // Opens the page of a set built from the rows of query, at startRow, or
    // at the question startId when one is given.
    void openSpecialPage(const SetQuery &query, SpecialSet kind, int count, int seconds, bool countdownOn,
                         int fontSize, int startRow, const QString &startId = {});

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

    // The special sets
    QGroupBox *m_specialBox = nullptr;  // GroupBox12
    QLabel *m_setHeading = nullptr;     // Label53
    QLabel *m_setName = nullptr;        // Label46
    QLabel *m_setBlurb = nullptr;       // Label47
    QLabel *m_setTotal = nullptr;       // Label57
    std::array<QLabel *, 3> m_setTypes{}; // Label88, Label87, Label86
    QStackedWidget *m_setLower = nullptr; // the settings, or one option box over them
    QWidget *m_setSettings = nullptr;
    QSpinBox *m_setCount = nullptr;     // Edit4
    QSpinBox *m_setStart = nullptr;     // Edit5
    QCheckBox *m_setSpeed = nullptr;    // CheckBox4
    QSpinBox *m_setSeconds = nullptr;   // Edit6
    QSpinBox *m_setFont = nullptr;      // Edit7
    QPushButton *m_setGo = nullptr;     // SpeedButton24
    QGroupBox *m_wrongOptions = nullptr; // gb89
    QLabel *m_wrongPicture = nullptr;    // Image20
    std::array<QRadioButton *, 4> m_periods{}; // RadioButton1-RadioButton4
    std::array<QLabel *, 3> m_periodDates{};   // Label160-Label162
    QGroupBox *m_searchBox = nullptr;    // gb19
    QLabel *m_searchPicture = nullptr;   // Image15
    QLineEdit *m_searchText = nullptr;   // Edit12
    QCheckBox *m_searchNotes = nullptr;  // 也搜索笔记
    SpecialSet m_setKind = SpecialSet::Starred; // of the set button clicked last
    SetQuery m_setQuery; // of the set computed last, run again at each start

    QLabel *m_resLucky = nullptr; // 蒙对
    QLabel *m_resTimes = nullptr; // the time review
    PracticeResult m_result; // of the page the results box shows
    QPointer<Tch_page> m_window;
};

} // namespace corvasse::practice
