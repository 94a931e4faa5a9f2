#pragma once

#include "practice/practice_opening.h"
#include "shell/section.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace corvasse::shell {
class ShellApi;
struct AppContext;
} // namespace corvasse::shell
namespace corvasse::practice {
class Tch_page;
}

namespace corvasse::plan {

// The study plan (学习计划): the mastery grid of a course, whose cells start
// a targeted practice of their chapter and type; the reviews due today; the
// wrong-answer book; the readiness for the exam and the plan to the exam
// date. Its practices run in the practice window.
class PlanPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PlanPanel(shell::ShellApi &shell, QWidget *parent = nullptr);

    // Opening the panel: the courses loaded, the chosen one shown afresh.
    void open();
    void refresh();
    QString courseId() const;
    void chooseCourse(const QString &courseId);

    practice::Tch_page *practiceWindow() const;
    bool release(shell::Section::Release how);
    bool holdsWork() const;

    // The practices, each a page of its own kind in the practice window.
    void startTargeted(const QString &chapterId, const QString &type); // 薄弱练习 of a cell
    void startNewQuestions(const QString &courseId, int count);        // 薄弱练习 of the course
    void startDueReview(const QString &courseId);                      // 今日复习
    void startWrongBook();                                             // 错题本

signals:
    // A practice started here has ended (the welcome card shows anew).
    void practiceEnded();

public slots:
    void on_planCourse_activated(int index);
    void on_masteryGrid_cellActivated(int row, int column);
    void on_planDue_clicked();
    void on_wrongOrder_activated(int index);
    void on_wrongPractice_clicked();
    void on_wrongPrint_clicked();
    void on_savePass_clicked();
    void on_savePlan_clicked();
    void on_reviewWrong_clicked();
    void on_reviewAll_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildGridTab();
    QWidget *buildBookTab();
    QWidget *buildExamTab();
    void showGrid();
    void showBook();
    void showExam();
    bool makeRoom();
    void startPage(const QStringList &questionIds, const QString &kind);
    void openWindow(const practice::PracticeOpening &opening);
    void showResult(const practice::PracticeResult &result);
    void openReview(practice::PracticeMode mode);
    bool hasRecords() const;

    shell::ShellApi &m_shell;
    shell::AppContext &m_ctx;

    QComboBox *m_courses = nullptr;   // planCourse
    QSpinBox *m_count = nullptr;      // planCount: questions of a practice
    QToolButton *m_due = nullptr;     // planDue: 今日复习
    QLabel *m_notice = nullptr;       // planNotice: what to do first, or the last result
    QWidget *m_reviews = nullptr;     // reviewWrong, reviewAll
    QTabWidget *m_tabs = nullptr;     // planTabs

    QTableWidget *m_grid = nullptr;   // masteryGrid
    QStringList m_gridChapters;       // the grid's rows

    QComboBox *m_bookOrder = nullptr;   // wrongOrder
    QTableWidget *m_book = nullptr;     // wrongBookGrid
    QLabel *m_bookNote = nullptr;       // wrongBookNote
    QToolButton *m_bookGo = nullptr;    // wrongPractice
    QComboBox *m_printScope = nullptr;  // wrongPrintScope: 本课程, a chapter of it, 全部课程
    QToolButton *m_print = nullptr;     // wrongPrint: 打印
    QStringList m_bookIds;

    QLabel *m_readiness = nullptr;    // readinessText
    QSpinBox *m_passPercent = nullptr; // passPercent
    QDateEdit *m_examDate = nullptr;  // examDate
    QSpinBox *m_minutes = nullptr;    // minutesPerDay
    QLabel *m_planText = nullptr;     // planText

    practice::PracticeResult m_result; // of the last practice ended here
    QPointer<practice::Tch_page> m_window;
};

} // namespace corvasse::plan
