#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace corvasse::ui {
class Skin;
}

namespace corvasse::exam {

// The side column of the exam window: 考生信息, the box 考试信息 with the
// exam's course, paper, start, time left, time taken and the mark of the
// question, then 交卷 and 取消. The window fills the values and answers the
// buttons.
class ExamInfoColumn : public QWidget
{
    Q_OBJECT

public:
    ExamInfoColumn(const ui::Skin &skin, QWidget *parent = nullptr);

    QLabel *course = nullptr;    // DBText8
    QLabel *paper = nullptr;     // DBText10
    QLabel *startTime = nullptr; // Label8
    QLabel *remaining = nullptr; // Label9
    QLabel *elapsed = nullptr;   // Label12
    QLabel *marked = nullptr;    // Label14
    QLabel *pace = nullptr;      // against an even budget per point (timed exams)
    QLabel *warning = nullptr;   // the time warnings, hidden until the first
    QToolButton *candidate = nullptr; // SpeedButton2
    QToolButton *submit = nullptr;    // Button1
    QToolButton *cancel = nullptr;    // Button7
};

// The row below the question (Panel1): whether the answer panel shows
// (不显示答案 / 显示答案), then 标记本题, 计算器, 上一题, 选题 and 下一题.
class ExamButtonBar : public QWidget
{
    Q_OBJECT

public:
    explicit ExamButtonBar(QWidget *parent = nullptr);

    QGroupBox *choice = nullptr;        // GroupBox1
    QRadioButton *hideAnswer = nullptr; // RadioButton1
    QRadioButton *showAnswer = nullptr; // RadioButton2
    QToolButton *mark = nullptr;        // Button2
    QToolButton *calculator = nullptr;  // Button3
    QToolButton *previous = nullptr;    // Button4
    QToolButton *choose = nullptr;      // Button5
    QToolButton *next = nullptr;        // Button6
};

} // namespace corvasse::exam
