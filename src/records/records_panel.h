#pragma once

#include "paper/paper_document.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QModelIndex;
class QStackedLayout;
class QTableView;
class QToolButton;

namespace corvasse::platform {
class Database;
}

namespace corvasse::shell {
class ShellApi;
struct AppContext;
} // namespace corvasse::shell

namespace corvasse::ui {
class PictureBand;
}

namespace corvasse::records {

class HistoryModel;
class Curve;

// The learning-progress panel (Panel8): the buttons on the left, and in
// front either the learning curve (GroupBox8) or the history grid with the
// course and chapter of the selected page (GroupBox9).
class RecordsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RecordsPanel(shell::ShellApi &shell, QWidget *parent = nullptr);

    // What the navigation button does: the panel's pictures, an empty curve,
    // then the learning curve as its button shows it.
    void open();

    Curve *curve() const { return m_curve; }
    QTableView *grid() const { return m_grid; }
    HistoryModel *model() const { return m_model; }

public slots:
    void on_SpeedButton18_clicked(); // 学习曲线
    void on_SpeedButton19_clicked(); // 历史记录
    void on_SpeedButton39_clicked(); // 清除记录
    void on_CheckBox3_toggled(bool checked);
    void exportWrongAnswers(); // 导出错题本
    void exportHistory();      // 导出历史记录
    void showDistractors();    // 易错选项
    void printProgress();      // 打印: the progress report

public:
    // What 打印 prints: the progress report of every course, its curve drawn
    // by the charts module.
    paper::PaperDocument progressDocument();

private:
    QWidget *buildSideBox();
    QGroupBox *buildCurveBox();
    QGroupBox *buildHistoryBox();
    // Opens the history again: the grid from its newest page, the curve of
    // every page, the course of the first row.
    void reopenHistory();
    void fillCurve();
    void showPlace(const QModelIndex &current);
    void loadVisibleRows();
    void exportTable(const QString &title, const QString &suggestedName,
                     QByteArray (*table)(const platform::Database &));

    shell::ShellApi &m_shell;
    shell::AppContext &m_ctx;

    QLabel *m_sidePicture = nullptr;     // Image16
    QToolButton *m_curveButton = nullptr;   // SpeedButton18
    QToolButton *m_historyButton = nullptr; // SpeedButton19
    QToolButton *m_clearButton = nullptr;   // SpeedButton39
    QToolButton *m_wrongBookButton = nullptr;
    QToolButton *m_exportHistoryButton = nullptr;
    QToolButton *m_distractorsButton = nullptr;
    QToolButton *m_printButton = nullptr;
    QStackedLayout *m_stack = nullptr;
    QGroupBox *m_curveBox = nullptr;     // GroupBox8
    QGroupBox *m_historyBox = nullptr;   // GroupBox9
    ui::PictureBand *m_strip = nullptr; // Image17
    QCheckBox *m_threeD = nullptr;       // CheckBox3
    Curve *m_curve = nullptr;            // Chart1, from the charts module
    QTableView *m_grid = nullptr;        // DBGrid1
    HistoryModel *m_model = nullptr;
    QLabel *m_course = nullptr;          // DBText1
    QLabel *m_chapter = nullptr;         // DBText2
    QLabel *m_confidence = nullptr;      // accuracy when sure and when unsure (没把握)
    // The bank and its answers as m_confidence shows them (store::answersVersion).
    const platform::Database *m_confidenceBank = nullptr;
    QString m_confidenceVersion;
};

} // namespace corvasse::records
