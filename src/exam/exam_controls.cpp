/*
 * Builds the two control strips of the exam window: the side column and the bar below the
 * question. The side column holds the candidate button, the exam information form, and 交卷 and 取消.
 * The bar holds the answer show/hide radio pair and five navigation buttons. Both constructors
 * only create and lay out widgets and store them in public pointer members. Nothing is connected
 * here, so the window must fill every value label and wire every button after construction.
 */
#include "exam/exam_controls.h"

#include "ui/controls.h"
#include "ui/skin.h"
#include "ui/style.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvasse::exam {

namespace {
// The least size of the window's buttons.
constexpr QSize buttonSize(88, 36);
} // namespace

ExamInfoColumn::ExamInfoColumn(const ui::Skin &skin, QWidget *parent) : QWidget(parent)
{
    setFixedWidth(240);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    candidate = ui::makeButton(u"SpeedButton2"_s, u"考生信息"_s, this, buttonSize);
    skin.setGlyph(candidate, u"man.bmp"_s);
    candidate->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(candidate);

    QGroupBox *info = ui::groupBox(u"GroupBox2"_s, u" 考试信息 "_s, this);
    QGridLayout *form = ui::infoForm(info, {12, 20, 12, 12}, 10);
    const std::pair<const char16_t *, const char16_t *> rows[] = {
        {u"考试科目:", u"DBText8"}, {u"试卷名称:", u"DBText10"}, {u"开考时间:", u"Label8"},
        {u"剩余时间:", u"Label9"},  {u"已用时间:", u"Label12"},  {u"是否标记:", u"Label14"}};
    // One counter indexes both this array and rows above, so the two must keep the same order and
    // the same number of entries.
    QLabel **values[] = {&course, &paper, &startTime, &remaining, &elapsed, &marked};
    int row = 0;
    for (const auto &[caption, name] : rows) {
        QLabel *value = ui::infoValue(form, row, QString::fromUtf16(caption), QString::fromUtf16(name));
        form->addWidget(value, row, 1);
        *values[row++] = value;
    }
    // Label14 starts as 未标记. The countdown label gets a larger bold font so it stands out from the
    // other values.
    marked->setText(u"未标记"_s);
    remaining->setFont(ui::sansFont(18, true));
    // The pace row continues from row 6, after the six loop rows. The warning then spans both
    // columns at row 7, and the stretch on row 8 keeps the form packed at the top.
    pace = ui::infoValue(form, row, u"答题进度:"_s, u"LabelPace"_s);
    pace->setWordWrap(true);
    form->addWidget(pace, row++, 1);
    warning = ui::namedLabel(u"LabelWarning"_s, QString(), info);
    warning->setWordWrap(true);
    warning->setFont(ui::sansFont(14, true));
    warning->setProperty("role", u"alert"_s);
    // The alert role property tags the label for styling. The label stays hidden until the window
    // has a time warning to show.
    warning->hide();
    form->addWidget(warning, row++, 0, 1, 2);
    form->setRowStretch(row, 1);
    form->setColumnStretch(1, 1);
    layout->addWidget(info, 1);

    auto *ending = new QHBoxLayout;
    submit = ui::makeButton(u"Button1"_s, u"交卷"_s, this, buttonSize);
    submit->setToolTip(u"交卷并查看成绩 (Ctrl+E)"_s);
    submit->setMinimumHeight(42);
    cancel = ui::makeButton(u"Button7"_s, u"取消"_s, this, buttonSize);
    cancel->setMinimumHeight(42);
    cancel->setToolTip(u"关闭考试窗口,不交卷 (已做的答案保留)"_s);
    ending->addWidget(submit);
    ending->addWidget(cancel);
    layout->addLayout(ending);
}

ExamButtonBar::ExamButtonBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"Panel1"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    choice = ui::groupBox(u"GroupBox1"_s, QString(), this);
    auto *choiceLayout = new QHBoxLayout(choice);
    choiceLayout->setContentsMargins(8, 2, 8, 2);
    hideAnswer = new QRadioButton(u"不显示答案"_s, choice);
    hideAnswer->setObjectName(u"RadioButton1"_s);
    // Both radio buttons have the same parent, so Qt's auto-exclusivity keeps exactly one checked;
    // hiding the answer is the starting state.
    hideAnswer->setChecked(true);
    showAnswer = new QRadioButton(u"显示答案"_s, choice);
    showAnswer->setObjectName(u"RadioButton2"_s);
    choiceLayout->addWidget(hideAnswer);
    choiceLayout->addWidget(showAnswer);
    layout->addWidget(choice);
    // Each entry pairs a button's object name, caption and tooltip with the member pointer it
    // fills. The loop can then assign mark, calculator, previous, choose and next in place. The
    // entry order is the left-to-right order on screen.
    const struct
    {
        const char16_t *name;
        const char16_t *text;
        const char16_t *tip;
        QToolButton *ExamButtonBar::*member;
    } buttons[] = {{u"Button2", u"标记本题", u"标记本题以便复查", &ExamButtonBar::mark},
                   {u"Button3", u"计算器", u"打开计算器", &ExamButtonBar::calculator},
                   {u"Button4", u"上一题", u"上一题 (←、P)", &ExamButtonBar::previous},
                   {u"Button5", u"选题", u"从列表中选择题目", &ExamButtonBar::choose},
                   {u"Button6", u"下一题", u"下一题 (→、N)", &ExamButtonBar::next}};
    for (const auto &b : buttons) {
        QToolButton *button = ui::makeButton(QString::fromUtf16(b.name), QString::fromUtf16(b.text), this, buttonSize);
        button->setToolTip(QString::fromUtf16(b.tip));
        layout->addWidget(button);
        // Writes through the pointer-to-member, so each public button member is null until this
        // loop has run.
        this->*b.member = button;
    }
    // The trailing stretch keeps the radio group and buttons packed at the left when the bar is
    // wider than they need.
    layout->addStretch(1);
}

} // namespace corvasse::exam
