#pragma once

#include "practice/scoring.h"

#include <QPointer>
#include <QWidget>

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

// What the practice window hands back when a practice ends.
struct PracticeResult
{
    QString courseName;
    QString chapterName;
    QString questions; // the window's question count
    QString elapsed;
    QString startTime;
    Figures figures;
};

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

private:
    QWidget *buildChapterBox();
    QWidget *buildBankBox();
    QWidget *buildResultsBox();
    void clearChapterButtons();
    void setCounts(const QList<int> &counts, int total);
    QSpinBox *countBox(int type) const;
    QCheckBox *typeBox(int type) const;

    shell::ShellApi &m_shell;
    shell::AppContext &m_ctx;

    QComboBox *m_courses = nullptr;
    QGroupBox *m_chapterList = nullptr; // gb3
    QScrollArea *m_scroll = nullptr;    // ScrollBox1
    QWidget *m_buttons = nullptr;
    QStackedLayout *m_right = nullptr;
    QWidget *m_bankBox = nullptr;    // GroupBox2
    QWidget *m_resultsBox = nullptr; // GroupBox3
    QPushButton *m_start = nullptr;  // sd1
    QPointer<Tch_page> m_window;
};

} // namespace corvasse::practice
